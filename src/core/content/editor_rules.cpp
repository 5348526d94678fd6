/*
 * Holds the rules of the content tables that have an editor, and looks them up by table name. An
 * entry states only where it departs from the defaults in EditorRules. ContentEditor reads the
 * result at its various steps, so a change to an entry changes opening, searching, activating or
 * saving without touching a class. The list is built anew for each lookup, and the caller gets a
 * copy.
 */
#include "core/content/editor_rules.h"

#include "base/error.h"
#include "base/text.h"

#include <vector>

namespace yp {
namespace {

using enum EditorRules::Activation;

const QString noYear = "Year is not in database";
const QString noInformation = "Information not in database";
const QString noDate = "Cannot find data with this date";

// Counts from 1: numbered("song", 8) gives song1 to song8.
QStringList numbered(const QString& column, int count)
{
    QStringList columns;
    for (int number = 1; number <= count; ++number)
        columns << column + QString::number(number);
    return columns;
}

// For tables whose one edited column bears the table's own name: sports is edited in the column
// sports.
EditorRules textOfTheYear(const QString& table)
{
    return {
        .table = table, .key = {srchyr}, .edited = {table}, .adds = true, .printsAsTyped = true, .notFound = noYear};
}

std::vector<EditorRules> allRules()
{
    // The designated fields must follow the order in which EditorRules declares them. The order
    // inside .key matters too, as keys are joined and split in it: srchmo before srchday makes
    // 0321 of 21 March. Where .printsAsTyped is set, the text must come first in .edited, because
    // save() measures that column. Without .adds, save() refuses when no row is current.
    return {
        {.table = "event",
         .key = {srchyr, srchmo},
         .edited = {"event"},
         .adds = true,
         .printsAsTyped = true,
         .notFound = noYear},
        textOfTheYear("sports"),
        textOfTheYear("science"),
        textOfTheYear("entrtain"),
        {.table = "movies",
         .key = {srchyr},
         .edited = {"bstmovie", "bstactor", "actrrole", "bstactrs", "actsrole"},
         .trims = true,
         .adds = true,
         .limitsYear = true,
         .notFound = noYear},
        {.table = "songs",
         .key = {srchyr},
         .edited = numbered("song", 8) + numbered("artist", 8),
         .adds = true,
         .limitsYear = true,
         .notFound = noYear,
         .notFoundAtOpening = false},
        {.table = "costlive",
         .key = {srchyr},
         .edited = {"car", "house", "milk", "gas", "bread", "income", "dow"},
         .trims = true,
         .adds = true,
         .notFound = noYear},
        {.table = "dow",
         .key = {srchyr},
         .edited = {"close"},
         .adds = true,
         .activation = KeepsTyping,
         .limitsYear = true,
         .notFoundBySearch = "There is no Dow Jones for this year."},
        {.table = "birthday",
         .key = {srchmo, srchday},
         .edited = numbered("person", 5),
         .adds = true,
         .incompleteKey = "You must include a month and a day in the top fields."},
        {.table = "evntday",
         .key = {srchmo, srchday},
         .edited = {"evntday"},
         .printsAsTyped = true,
         .activation = KeepsTyping,
         .notFoundBySearch = noInformation},
        {.table = "stone",
         .key = {srchmo},
         .edited = {"stone"},
         .activation = ReloadsRowAndKey,
         .notFoundBySearch = noInformation},
        {.table = "zodiac",
         .key = {srchmo, srchday},
         .edited = {"sign", "start_date", "end_date", "sign_desc"},
         .activation = SearchesAgain,
         .notFound = noDate},
        {.table = "presvp",
         .key = {srchyr, srchmo, srchday},
         .edited = {"presveep", "memo", "yr_mo_day"},
         .activation = ReloadsRowAndKey,
         .limitsYear = true,
         .notFoundAtOpening = false},
        {.table = "day",
         .key = {srchyr, srchmo, srchday},
         .edited = {"day_desc"},
         .activation = SearchesAgain,
         .limitsYear = true,
         .notFound = noDate,
         .notFoundAtOpening = false,
         .notFoundBySearch = noDate},
        {.table = "chzodiac",
         .key = {srchyr},
         .edited = {"animal", "message"},
         .activation = KeepsTyping,
         .leastYear = firstYear - 1,
         .limitsYear = true},
    };
}

} // namespace

EditorRules editorRules(const QString& table)
{
    for (const EditorRules& rules : allRules()) {
        // The copy returned carries the name as spelled in the list, not as it was passed in, and
        // makeContentEditor() compares that spelling with ==.
        if (sameName(rules.table, table))
            return rules;
    }
    throw Error(QString("There is no editor for the table \"%1\".").arg(table.trimmed()));
}

} // namespace yp
