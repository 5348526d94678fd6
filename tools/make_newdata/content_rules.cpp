/*
 * Checks the written rows of the content tables and returns a sentence for each fault, so that one
 * run can tell them all; an empty list means that none was found. One check holds a table against
 * its entry in a map of rules, which names the keys that must exist and the longest text of each
 * required field, and adds special checks for three tables. The other compares two tables with
 * each other: it looks up animals in the store around every new-year date and expects them to
 * change on that very day.
 */
#include "make_newdata/content_rules.h"

#include "base/dates.h"
#include "base/text.h"
#include "core/fill/content_lookup.h"
#include "store/store.h"

#include <QRegularExpression>
#include <QSet>

namespace yp {
namespace {

/// The last year of the almanac. Raising it makes the build ask for that year's rows.
constexpr int lastYear = 2025;

/// Before this year some have no film to name.
constexpr int firstFullFilmYear = 1890;

/// A month's block looks bare with fewer.
constexpr int fewestEvents = 3;

QStringList years(int first = firstYear)
{
    QStringList keys;
    for (int year = first; year <= lastYear; ++year)
        keys << QString::number(year);
    return keys;
}

// Walks day by day with both ends included. A key that stands for more than a day, such as a
// month's, comes up many times and is kept once, in the order of its first day.
QStringList keysOfDays(QDate first, QDate last, QString (*keyOf)(QDate))
{
    QStringList keys;
    for (QDate day = first; day <= last; day = day.addDays(1))
        keys << keyOf(day);
    keys.removeDuplicates();
    return keys;
}

// The year 2000 has a 29 February, so keys made of month and day include it, 366 in all. For
// weekdays the same walk leaves seven keys.
QStringList keysOfALeapYear(QString (*keyOf)(QDate))
{
    return keysOfDays({2000, 1, 1}, {2000, 12, 31}, keyOf);
}

struct TableRules {
    QStringList keys;           ///< that must have a row
    QMap<QString, int> longest; ///< of each field that must be filled
    // Holds for all the fields listed in longest, each of which must then pass isPrice.
    bool holdsPrices = false;
};

QMap<QString, int> each(const QString& fields, int longest)
{
    QMap<QString, int> limits;
    for (const QString& field : fields.split(' '))
        limits[field] = longest;
    return limits;
}

// An unknown table gets empty rules: no key is demanded and no field is checked, though duplicate
// keys are still found.
TableRules rulesOf(const QString& table)
{
    // An empty list of keys means that no particular row must exist; the rows that do exist are
    // still checked. A field that is not named here may be empty or of any length. For the monthly
    // events, ending on 1 December is enough to bring in the last month's key.
    static const QMap<QString, TableRules> rules{
        {"event", {keysOfDays({firstYear, 1, 1}, {lastYear, 12, 1}, yearMonthKey), {{"event", 1000}}}},
        {"evntday", {keysOfALeapYear(monthDayKey), {{"evntday", 1000}}}},
        {"birthday", {keysOfALeapYear(monthDayKey), each("person1 person2 person3 person4 person5", 52)}},
        {"sports", {years(), {{"sports", 560}}}},
        {"entrtain", {years(), {{"entrtain", 560}}}},
        {"science", {years(), {{"science", 265}}}},
        {"songs", {years(), each("song1 song2 song3 song4 song5 song6 song7 song8", 66)}},
        {"movies", {years(firstFullFilmYear), {{"bstmovie", 50}}}},
        {"costlive", {years(), each("car house milk gas bread income dow", 11), true}},
        {"dow", {years(), {{"close", 11}}, true}},
        {"presvp", {{}, {{"presveep", 80}, {"memo", 500}}}},
        {"presveep", {{}, {{"presveep", 80}}}},
        {"stone", {keysOfALeapYear(monthKey), {{"stone", 15}, {"stonedesc", 240}}}},
        {"zodiac", {{}, {{"end_date", 4}, {"sign", 15}, {"sign_desc", 480}}}},
        {"chzodiac", {{}, {{"animal", 15}, {"message", 480}}}},
        {"newyear", {{}, {{"newyear", 4}}}},
        {"day", {keysOfALeapYear(weekdayName), {{"day_desc", 240}}}},
        {"greeting", {{}, {{"gr_cata", 40}, {"greeting", 240}}}},
        {"poem", {{}, {{"poemcata", 40}, {"poem", 1000}}}},
    };
    return rules.value(table);
}

/// The characters that count against a field's limit: a song shares its line with its artist.
qsizetype printedLength(const WrittenRow& row, const QString& field)
{
    // The last character links the two fields: song3 goes with artist3. A title of 40 characters
    // and an artist of 20 count as 60 against the limit of 66. A missing artist adds nothing, and
    // a ~ in the field itself is not counted.
    const QString artist = field.startsWith("song") ? row.fields.value("artist" + field.last(1)) : QString();
    return QString(row.fields.value(field)).remove('~').size() + artist.size();
}

/// The events of a day are printed as written, so each must carry its year, and the oldest comes first.
QStringList faultsInDaysEvents(const WrittenRow& row)
{
    // Three or four digits, a colon, one blank and then text, so "1912: A ship sails" passes and
    // "79: A mountain erupts" does not.
    static const QRegularExpression yearFirst(R"(^(\d{3,4}): \S)");
    QStringList faults;
    int previous = 0;
    for (const QString& line : row.fields.value("evntday").split('\n', Qt::SkipEmptyParts)) {
        const auto match = yearFirst.match(line);
        if (!match.hasMatch()) {
            faults << QString("%1: \"%2\" does not begin with its year.").arg(row.place, line);
            continue;
        }
        // A year out of order does not replace the one compared with, so 1900, 1850, 1870 gives
        // two faults, both against 1900. Equal years are in order.
        if (const int year = match.captured(1).toInt(); year < previous)
            faults << QString("%1: %2 comes after %3.").arg(row.place).arg(year).arg(previous);
        else
            previous = year;
    }
    return faults;
}

QStringList faultsInMonthsEvents(const WrittenRow& row)
{
    // Each line that is not empty counts as one event.
    const qsizetype events = row.fields.value("event").split('\n', Qt::SkipEmptyParts).size();
    if (events >= fewestEvents)
        return {};
    return {QString("%1: %2 has only %3 of the %4 events that a month needs.")
                .arg(row.place, row.key)
                .arg(events)
                .arg(fewestEvents)};
}

/// The Lunar New Year falls between 21 January and 20 February.
QStringList faultsInNewYear(const WrittenRow& row)
{
    const QString monthDay = row.fields.value("newyear");
    // With two digits each for month and day, comparing the texts compares the dates. The range
    // alone would let "0145" through, which is why the date itself must be valid too.
    if (dateFromKey(row.key + monthDay).isValid() && monthDay >= "0121" && monthDay <= "0220")
        return {};
    return {QString("%1: %2 is no Lunar New Year of %3.").arg(row.place, monthDay, row.key)};
}

bool isPrice(const QString& text)
{
    // Takes "N/A", "950", "~$25" and "$1,234.56". Thousands need their comma, so "1234" is
    // refused, and so is ".05", which lacks a digit before the point.
    static const QRegularExpression price(R"(^(N/A|~?\$?\d{1,3}(,\d{3})*(\.\d\d)?)$)");
    return price.match(text).hasMatch();
}

} // namespace

QStringList faultsIn(const QString& table, const std::vector<WrittenRow>& rows)
{
    const TableRules rules = rulesOf(table);
    QStringList faults;
    QSet<QString> keys;
    for (const WrittenRow& row : rows) {
        // A repeated key is told at each row after its first, and that row's fields are checked
        // all the same.
        if (keys.contains(row.key))
            faults << QString("%1: the key %2 is there twice.").arg(row.place, row.key);
        keys << row.key;

        // A field gets one fault at most, as the tests exclude each other. Emptiness comes first,
        // so a blank field is not also called a bad price. A field that the row lacks reads as
        // empty.
        for (const auto& [field, longest] : rules.longest.asKeyValueRange()) {
            const QString text = row.fields.value(field);
            if (isBlank(text))
                faults << QString("%1: %2 is empty.").arg(row.place, field);
            else if (printedLength(row, field) > longest)
                faults << QString("%1: %2 is longer than %3 characters.").arg(row.place, field).arg(longest);
            else if (rules.holdsPrices && !isPrice(text))
                faults << QString("%1: %2 is no price: %3").arg(row.place, field, text);
        }
        if (table == "evntday")
            faults << faultsInDaysEvents(row);
        if (table == "event")
            faults << faultsInMonthsEvents(row);
        if (table == "newyear")
            faults << faultsInNewYear(row);
    }
    // Can only run after all rows have added their keys. Keys beyond the required ones are no
    // fault.
    for (const QString& key : rules.keys) {
        if (!keys.contains(key))
            faults << QString("%1 has no row %2.").arg(table, key);
    }
    return faults;
}

QStringList faultsInAnimalYears(Store& store, const std::vector<WrittenRow>& newYears)
{
    const TextTable chzodiac = store.table("chzodiac");
    QMap<int, QString> animalOf;
    for (const TextRow& animal : chzodiac.rows()) {
        // The field holds several years with blanks between them. If two animals claim the same
        // year, the row read later wins.
        for (const QString& year : animal["year"].split(' ', Qt::SkipEmptyParts))
            animalOf[year.toInt()] = animal["animal"];
    }
    QMap<int, QDate> firstDayOf;
    for (const WrittenRow& row : newYears)
        firstDayOf[row.key.toInt()] = dateFromKey(row.key + row.fields.value("newyear"));

    QStringList faults;
    // A year before the first date known is in the lists only for the days of January before that date.
    const int firstKnown = firstDayOf.isEmpty() ? 0 : firstDayOf.firstKey();
    for (const auto& [year, animal] : animalOf.asKeyValueRange()) {
        if (year >= firstKnown && !firstDayOf.contains(year))
            faults << QString("newyear has no row %1, a year of the %2.").arg(year).arg(animal);
    }
    for (const auto& [year, firstDay] : firstDayOf.asKeyValueRange()) {
        if (!firstDay.isValid())
            continue; // told by the row's own check
        // The day before belongs to the lunar year before, which the lists must hold too.
        for (const QDate day : {firstDay.addDays(-1), firstDay}) {
            const int lunarYear = day < firstDay ? year - 1 : year;
            const QString expected = animalOf.value(lunarYear);
            // Uses the lookup by date on the stored table and not the lists of years, so a wrong
            // range of dates shows up here. If no row is found, the printed name is empty and
            // differs from the expected one.
            const std::optional<TextRow> found = rowForDate(chzodiac, day);
            const QString printed = found ? (*found)["animal"] : QString();
            // Comes first because without an expected animal there is nothing to compare.
            if (expected.isEmpty())
                faults << QString("chzodiac: %1 lies in the lunar year that began in %2, which no animal's years hold.")
                              .arg(formatDate(day))
                              .arg(lunarYear);
            else if (printed != expected)
                faults << QString("chzodiac: %1 gets the %2, though it lies in the lunar year of the %3.")
                              .arg(formatDate(day), printed, expected);
        }
    }
    return faults;
}

} // namespace yp
