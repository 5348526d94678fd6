/*
 * Picks the row of a content table that belongs to a date. rowForDate goes by the table's name: a
 * few tables have a search of their own, and the rest are sought by a key that keyFor cuts from
 * the date. Days are compared as text, which works because month and day have two digits each. The
 * searches for animals and prices walk backwards from the last row and fall back on the first.
 */
#include "core/fill/content_lookup.h"

#include "base/dates.h"
#include "base/text.h"

namespace yp {
namespace {

bool covers(const TextRow& sign, const QString& monthDay)
{
    const QString& start = sign["start_date"];
    const QString& end = sign["end_date"];
    if (monthDay >= start && monthDay <= end)
        return true;
    // A range such as 1222 to 0119 starts after it ends, so no day passes the test above. The day
    // 0105 passes here, as it lies between 0101 and 0119.
    return sign["sign"].trimmed().startsWith("Capricorn") && start > end &&
           ((monthDay >= start && monthDay <= "1231") || (monthDay >= "0101" && monthDay <= end));
}

std::optional<TextRow> lastWhereElseFirst(const TextTable& table, const std::function<bool(const TextRow&)>& qualifies)
{
    std::optional<TextRow> row = table.last();
    while (row && !qualifies(*row))
        row = table.before(*row); // NOLINT(bugprone-unchecked-optional-access): the loop's condition checks it
    return row ? row : table.first();
}

QString keyFor(const QString& table, QDate date)
{
    if (table == "event")
        return yearMonthKey(date);
    if (table == "evntday" || table == "birthday")
        return monthDayKey(date);
    if (table == "stone")
        return monthKey(date);
    return table == "day" ? weekdayName(date) : yearKey(date);
}

} // namespace

std::optional<TextRow> rowForDate(const TextTable& table, QDate date)
{
    if (!date.isValid())
        return {};
    const QString& name = table.name();
    if (name == "zodiac")
        return signFor(table, monthDayKey(date));
    if (name == "chzodiac")
        return animalFor(table, animalYear(table.sibling("newyear"), date));
    if (name == "presvp" || name == "presveep")
        return termFor(table, yearMonthDayKey(date));
    return table.seek(keyFor(name, date));
}

std::optional<TextRow> signFor(const TextTable& zodiac, const QString& monthDay)
{
    for (TextRow& sign : zodiac.rows()) {
        if (covers(sign, monthDay))
            return std::move(sign);
    }
    return {};
}

std::optional<TextRow> termFor(const TextTable& terms, const QString& yearMonthDay)
{
    std::optional<TextRow> term = terms.lastUpTo(yearMonthDay);
    return term ? term : terms.first();
}

std::optional<TextRow> animalFor(const TextTable& chzodiac, const QString& year)
{
    // Every text contains the empty one, so without the isEmpty test an empty year would match the
    // last animal. With it, the first row is the answer.
    return lastWhereElseFirst(chzodiac,
                              [&](const TextRow& animal) { return !year.isEmpty() && animal["year"].contains(year); });
}

QString animalYear(const TextTable& newyear, QDate date)
{
    if (!date.isValid())
        return {};
    const std::optional<TextRow> start = newyear.find(yearKey(date));
    // If the stored start for 1990 is 0127, 20 January counts as 1989 and 27 January as 1990.
    const bool beforeItsStart = start && monthDayKey(date) < (*start)["newyear"];
    return yearKey(beforeItsStart ? date.addYears(-1) : date);
}

std::optional<TextRow> latestCompletePrices(const TextTable& costlive)
{
    return lastWhereElseFirst(costlive, [](const TextRow& prices) {
        const auto columns = {"milk", "bread", "car", "gas", "house", "income"};
        return std::ranges::all_of(columns, [&](const char* column) { return leadingNumber(prices[column]) > 0; });
    });
}

} // namespace yp
