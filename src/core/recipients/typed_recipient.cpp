/*
 * Takes the entries for a new recipient into the session's `typed` state one at a time, then saves
 * them together. takeBirthDate() and takeOccasionDate() check and keep the dates, and
 * saveTypedRecipient() asks for a name and a date, adds the record and empties the entry for the
 * next one. Birth dates go through setBirthDate(), which keeps the date and its no-year flag in
 * step.
 */
#include "core/recipients/typed_recipient.h"

#include "base/dates.h"
#include "base/text.h"

namespace yp {
namespace {

// Covers "03/15" of "03/15/1950"; the year starts one position later, after the second slash.
constexpr int monthAndDayLength = 5;

void setBirthDate(State& state, QDate date, bool withoutYear)
{
    state.typed.m_brth_date = date;
    // The flag needs a valid date, so an emptied or refused entry never counts as a date without a
    // year.
    state.typed.glnoyearbdate = withoutYear && date.isValid();

    // The years assumed for a date without its year show nowhere, so they must not move the next date.
    if (!state.typed.glnoyearbdate && state.occasion.m_milestne == dayOfBirth)
        state.occasion.m_milebrth = 0;
}

} // namespace

bool takeBirthDate(const Session& session, const QString& positions)
{
    // A box that holds nothing but its slashes is empty, which is allowed and clears the date.
    if (isBlank(QString(positions).remove('/'))) {
        setBirthDate(session.state, {}, false);
        return true;
    }

    const QString monthAndDay = positions.left(monthAndDayLength);
    const bool withoutYear = isBlank(positions.mid(monthAndDayLength + 1));
    // In 2024, "03/15" with a blank year is read as 03/15/2024; the flag set below remembers that
    // this year was not typed.
    const QDate date = parseDate(withoutYear ? monthAndDay + '/' + yearKey(session.today()) : positions);
    // Stored before the checks, so a refused entry also replaces the date taken earlier.
    setBirthDate(session.state, date, withoutYear);
    session.state.page.the_date = date;

    // A blank in any of the first five positions counts as incomplete, so " 3/15/1950" is refused
    // and March must be typed as 03. Tested first, to give its own message ahead of "Invalid
    // Date".
    if (monthAndDay.contains(' ')) {
        session.prompts().notice("You must enter at least day and month");
        return false;
    }
    if (!date.isValid()) {
        session.prompts().notice("Invalid Date");
        return false;
    }
    return true;
}

QString birthDateText(const TypedRecipient& typed)
{
    const QString text = formatDate(typed.m_brth_date);
    return typed.glnoyearbdate ? text.left(monthAndDayLength) : text;
}

bool takeOccasionDate(const Session& session, Occasion occasion, QDate date)
{
    const bool isOwnDate = occasion == Occasion::OwnDate;
    // No date at all passes and clears the field. A date next year is accepted for an anniversary
    // but refused for an own date.
    if (date.isValid() && (date.year() < firstYear || (isOwnDate && date > session.today()))) {
        session.prompts().beep();
        session.prompts().notice("Range must be from '01/01/1880' to '" + formatDate(session.today()) + "'.");
        return false;
    }
    TypedRecipient& typed = session.state.typed;
    (isOwnDate ? typed.m_othr_date : typed.m_anniv_date) = date;
    return true;
}

bool saveTypedRecipient(const Session& session, bool birthDateInFull)
{
    TypedRecipient& typed = session.state.typed;
    // Cleared even when the entry is then refused.
    session.state.occasion.glbirthdateprinting = false;

    const bool hasDate =
        (typed.m_brth_date.isValid() && birthDateInFull) || typed.m_anniv_date.isValid() || typed.m_othr_date.isValid();
    if (isBlank(typed.save_person) || !hasDate) {
        session.prompts().inform(session.gversion == Edition::Card ? "Please enter a name and date"
                                                                   : "Please enter name and date");
        return false;
    }

    const auto [m_fname, m_lname] = splitName(typed.save_person);
    session.store.cust.add({.rcpt_name = typed.save_person.trimmed(),
                            .f_name = m_fname,
                            .l_name = m_lname,
                            .brth_date = typed.m_brth_date,
                            .anniv_date = typed.m_anniv_date,
                            .usr_def_de = typed.m_usr_def_de.trimmed(),
                            .othr_date = typed.m_othr_date,
                            .addr1 = typed.email.trimmed(),
                            .chosen = true});
    typed = {};
    // The line above has already emptied the date; this call also resets `m_milebrth` when the
    // milestone is the day of birth.
    setBirthDate(session.state, {}, false);
    return true;
}

} // namespace yp
