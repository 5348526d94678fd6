/*
 * Checks the entries of a search, turns them into one filter and makes those who match the name
 * list. searchRecipients() runs the steps: acceptEntries() may refuse before anything is written,
 * then listDuplicates() or listMatches() changes the list inside one transaction, and the
 * session's state follows last. usesEntries() decides both whether entries are checked and whether
 * a range notice is due, so a search for duplicates or for missing data ignores what was typed.
 */
#include "core/recipients/search.h"

#include "base/text.h"
#include "core/recipients/reminder.h"
#include "store/recipient_filter.h"

namespace yp {
namespace {

using Entry = CriterionTraits::Entry;

constexpr auto rangeNotice = "Valid search must include month/day to month/day or month/day/year to month/day/year";

// Without years, both dates carry the year 2000 and only their month and day count.
struct DateRange {
    QDate first;
    QDate last;
    bool withYears = false;
};

/// None when a month or a day is missing. An end that is no calendar date is no date.
std::optional<DateRange> rangeOf(const Search& search)
{
    const RangeEnd& from = search.srch1;
    const RangeEnd& to = search.srch2;
    if (!from.month || !from.day || !to.month || !to.day)
        return std::nullopt;

    // A leap year, so that 02/29 typed without a year is a valid date; in 2001 it would be
    // refused.
    constexpr int leapYear = 2000;
    // Years count only when both ends have one: 03/01/1950 to 04/01 is searched as 03/01 to 04/01
    // of any year.
    const bool withYears = from.year && to.year;
    const auto date = [&](const RangeEnd& end) { return QDate(withYears ? end.year : leapYear, end.month, end.day); };
    return DateRange{date(from), date(to), withYears};
}

/// As it was typed: 02/30/1950, or 02/30 without the year.
QString writtenEnd(const RangeEnd& end, bool withYear)
{
    const QString monthDay = zeroPadded(end.month, 2) + '/' + zeroPadded(end.day, 2);
    return withYear ? monthDay + '/' + QString::number(end.year) : monthDay;
}

bool seeksMissingData(const Search& search)
{
    // The reminder and the search for all have no column, so the box for missing data has no
    // effect on them.
    return search.no_bdate && traitsOf(search.srchradio).column;
}

/// Whether the search goes by the text, range or boxes of its criterion.
bool usesEntries(const Search& search)
{
    return !search.finddupe && !seeksMissingData(search);
}

// Refuses an empty range, a partial one and one with an impossible day. Only a birth date range
// may be left wholly empty.
bool acceptRange(Prompts& prompts, const Search& search)
{
    const RangeEnd& from = search.srch1;
    const RangeEnd& to = search.srch2;
    const bool typed = from.month || from.day || to.month || to.day;
    if (!typed && search.srchradio != Criterion::BirthDate) {
        prompts.inform("Please enter from date and to date");
        return false;
    }
    // A range typed in part is a slip to point out while the window stays open, not a search for every date.
    const std::optional<DateRange> range = rangeOf(search);
    // Catches 03/15 with no second date, and also a birth date range in which nothing but a year
    // was typed.
    if (!range && (typed || from.year || to.year)) {
        prompts.notice(rangeNotice);
        return false;
    }
    // Only the empty birth date range gets this far without a range; rangeFilter() then takes
    // everyone who has a birth date.
    if (!range)
        return true;
    // The range is whole as typed; what is wrong is a day that its month lacks.
    for (const auto& [end, date] : {std::pair{&from, range->first}, std::pair{&to, range->last}}) {
        // 02/30 to 03/15 passes the checks above, since no part is missing, and stops here with
        // "02/30 is not a date".
        if (!date.isValid()) {
            prompts.notice(writtenEnd(*end, range->withYears) + " is not a date");
            return false;
        }
    }
    return true;
}

bool acceptEntries(Prompts& prompts, const Search& search)
{
    const CriterionTraits& criterion = traitsOf(search.srchradio);
    if (criterion.takesText() && isBlank(search.s_srchstr)) {
        prompts.inform("Please enter search text");
        return false;
    }
    if (criterion.entry == Entry::Gender && !search.malechk && !search.femalechk) {
        prompts.inform("Select 1 of the choices between Male/Female");
        return false;
    }
    // Criteria without a range are accepted here; a range still has to pass its own checks.
    return criterion.entry != Entry::Range || acceptRange(prompts, search);
}

RecipientFilter rangeFilter(const QString& column, const Search& search)
{
    const std::optional<DateRange> range = rangeOf(search);
    if (!range)
        return RecipientFilter::filled(column);
    // betweenDaysOfYear() is given dates in 2000, so the choice must follow `withYears`: between()
    // would look for people born in that year.
    const RecipientFilter inRange = range->withYears
                                        ? RecipientFilter::between(column, range->first, range->last)
                                        : RecipientFilter::betweenDaysOfYear(column, range->first, range->last);
    return search.withEmailOnly ? inRange && RecipientFilter::filled("addr1") : inRange;
}

// Expects entries that acceptEntries() has passed, or a search for missing data, which is settled
// before the kind of entry matters.
RecipientFilter filterFor(const Search& search)
{
    const CriterionTraits& criterion = traitsOf(search.srchradio);
    const QString column = criterion.column;
    if (seeksMissingData(search))
        return RecipientFilter::blank(column);

    switch (criterion.entry) {
    case Entry::PartOfText:
        return RecipientFilter::containing(column, search.s_srchstr.trimmed());
    case Entry::StartOfText:
        return RecipientFilter::beginningWith(column, search.s_srchstr.trimmed(), Qt::CaseInsensitive);
    case Entry::Range:
        return rangeFilter(column, search);
    case Entry::Gender:
        // Both boxes together ask for any recorded gender, so those without one stay out.
        if (search.malechk && search.femalechk)
            return RecipientFilter::filled(column);
        return RecipientFilter::beginningWith(column, search.malechk ? "Male" : "Female", Qt::CaseSensitive);
    // Reached for the search for all; listMatches() handles the reminder without a filter.
    default:
        return RecipientFilter::everyone();
    }
}

int listDuplicates(Store& store)
{
    RecipientFilter::duplicated("rcpt_name").replaceNameList(store.database);
    // Counted before the last names are added, as the sum needs the full names alone. Two records
    // of Ann Lee give 2 here and 2 more by last name, so the result is 4.
    const int fullNames = store.cust.count(RecipientSet::Listed);
    return fullNames + RecipientFilter::duplicated("l_name").addToNameList(store.database);
}

int listMatches(Store& store, QDate today, const Search& search)
{
    if (search.srchradio == Criterion::Reminder) {
        // calcBdays() only adds to the list, so the earlier list must be cleared first;
        // replaceNameList() in the other branch needs no such step.
        store.cust.clearMarks();
        calcBdays(store, today, !search.excludePrinted);
    } else {
        filterFor(search).replaceNameList(store.database);
    }
    return store.cust.count(RecipientSet::Listed);
}

} // namespace

std::optional<int> searchRecipients(const Session& session, const Search& search)
{
    Prompts& prompts = session.prompts();
    Store& store = session.store;
    const CriterionTraits& criterion = traitsOf(search.srchradio);
    if (usesEntries(search) && !acceptEntries(prompts, search))
        return std::nullopt;

    prompts.notice("Searching...");
    // Other incomplete ranges have been refused by now, so this concerns the empty birth date
    // range, and the search still goes on.
    if (usesEntries(search) && criterion.entry == Entry::Range && !rangeOf(search))
        prompts.notice(rangeNotice);
    // Only a message: the search for duplicates still runs afterwards.
    if (search.finddupe && store.cust.count(RecipientSet::All) == 0)
        prompts.noticeAndWait("There are no records in the Customer file.");

    int reccnt = 0;
    store.transact(
        [&] { reccnt = search.finddupe ? listDuplicates(store) : listMatches(store, session.today(), search); });

    // Set after the transaction has returned, so the window's title does not run ahead of the
    // list.
    session.state.window.srchtxt = search.finddupe ? "Duplicate Names" : criterion.srchtxt;
    session.state.occasion.glbirthdateprinting = search.srchradio == Criterion::Reminder;
    prompts.clearNotice();
    return reccnt;
}

} // namespace yp
