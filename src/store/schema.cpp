/*
 * Defines every table of the program and finds tables and columns by name. Tables that have a
 * record struct take their columns from its fields(), so struct and table cannot drift apart; the
 * others are plain lists of text columns. The definitions are built once, at the first call of
 * schema(), and stay unchanged from then on. The look-ups return pointers and references into
 * them, which callers may therefore keep.
 */
#include "store/schema.h"

#include "base/error.h"
#include "base/text.h"
#include "store/categories.h"
#include "store/chart_settings.h"
#include "store/recipients.h"
#include "store/settings.h"
#include "store/template_catalogue.h"

namespace yp {
namespace {

// A column's initial value is what a default-constructed record holds, so changing a member's
// default in the struct changes it here too. A mark such as `chosen` becomes a text column that
// starts empty, not a logical one.
template <typename Record>
TableDefinition recordTable(const QString& key, std::vector<Index> indexes)
{
    TableDefinition table{Record::table, key, {}, std::move(indexes)};
    for (const Field<Record>& field : Record::fields())
        table.columns.push_back({field.name, field.type(), field.get(Record{})});
    return table;
}

/// A table of texts whose first column is its key.
TableDefinition textTable(const QString& name, const QString& columnNames, const QString& secondIndex = {})
{
    // "poem_num poemcata poem" with the second index "poemcata" gives three text columns, the key
    // `poem_num`, and indexes on `poem_num` and `poemcata`. Names are split at single blanks, so a
    // doubled blank would make a column without a name.
    TableDefinition table{name, columnNames.section(' ', 0, 0), {}, {}};
    for (const QString& column : columnNames.split(' '))
        table.columns.push_back({column, ColumnType::Text, QString()});
    table.indexes.push_back({table.key, table.key});
    if (!secondIndex.isEmpty())
        table.indexes.push_back({secondIndex, secondIndex});
    return table;
}

// An empty key, as for the settings and the recipients, means that no column serves to find rows.
// The index expressions on the names and the birth date repeat the sort expressions of orderBy()
// in recipients.cpp; SQLite uses an index on an expression only where a statement has the same
// expression.
std::vector<TableDefinition> defineTables()
{
    return {
        recordTable<Settings>({}, {}),
        recordTable<Recipient>({}, {{"rcpt_name", "upper(rcpt_name)"},
                                    {"f_name", "upper(f_name)"},
                                    {"l_name", "upper(l_name)"},
                                    {"brth_date", "substr(brth_date, 6)"},
                                    {"chosen", "chosen"},
                                    {"picked", "picked"},
                                    {"mark", "rcpt_name"}}),
        recordTable<TemplateEntry>(
            "scrnname", {{"scrnname", "upper(scrnname)"}, {"report", "upper(report)"}, {"rptdesc", "rptdesc"}}),
        recordTable<Category>("db_num", {{"db_num", "db_num"}, {"dbfname", "dbfname"}, {"defaultdbf", "defaultdbf"}}),
        recordTable<ChartSettings>("creport", {{"creport", "upper(creport)"}}),

        // Description templates are filled in the order of the columns.
        textTable("event", "event_moyr event"),
        textTable("evntday", "monthday evntday"),
        textTable("birthday", "month_day person1 person2 person3 person4 person5"),
        textTable("costlive", "year car house milk gas bread income dow"),
        textTable("movies", "year bstmovie bstactor actrrole bstactrs actsrole"),
        textTable("songs", "year song1 song2 song3 song4 song5 song6 song7 song8 "
                           "artist1 artist2 artist3 artist4 artist5 artist6 artist7 artist8"),
        textTable("sports", "year sports"),
        textTable("science", "year science"),
        textTable("entrtain", "year entrtain"),
        textTable("dow", "year close"),
        textTable("stone", "month stone stonedesc"),
        textTable("zodiac", "start_date end_date sign sign_desc"),
        textTable("chzodiac", "year animal message"),
        textTable("newyear", "year newyear"),
        textTable("day", "day day_desc"),
        textTable("presvp", "yr_mo_day presveep memo"),
        textTable("presveep", "yr_mo_day presveep"),
        textTable("poem", "poem_num poemcata poem", "poemcata"),
        textTable("poemcata", "poemcata"),
        textTable("greeting", "greet_num gr_cata greeting", "gr_cata"),
        textTable("gr_cata", "gr_cata"),
        textTable("desc", "type desc"),

        textTable("message", "message"),
        textTable("cardhelp", "screen cardhelp"),
        textTable("usergraph", "year usrvalue"),
        textTable("custdesc", "field_desc field_name"),
        textTable("map", "gender rcpt_name f_name l_name addr1 addr2 addr3 city state zip country "
                         "w_phone w_ext h_phone fax brth_date anniv_date othr_date lastprint"),
    };
}

// Returns a pointer into `all`, which must outlive it and must not grow meanwhile. The first match
// wins, so names that differ only in letter case would hide one another.
template <typename Named>
const Named* findNamed(const std::vector<Named>& all, const QString& name)
{
    const auto found = std::ranges::find_if(all, [&](const Named& each) { return sameName(each.name, name); });
    return found == all.end() ? nullptr : &*found;
}

} // namespace

QStringList TableDefinition::columnNames() const
{
    QStringList names;
    for (const Column& each : columns)
        names << each.name;
    return names;
}

// The result points into this definition: for a copy of a table, it is valid only as long as that
// copy.
const Column* TableDefinition::column(const QString& columnName) const
{
    return findNamed(columns, columnName);
}

const std::vector<TableDefinition>& schema()
{
    // C++ runs this initialisation once even if several threads arrive together.
    static const std::vector<TableDefinition> tables = defineTables();
    return tables;
}

const TableDefinition* findTable(const QString& name)
{
    return findNamed(schema(), name);
}

// For callers that cannot go on without the table: they get a reference and need no test for null.
const TableDefinition& knownTable(const QString& name)
{
    const TableDefinition* table = findTable(name);
    if (!table)
        throw Error(QString("There is no table \"%1\".").arg(name.trimmed()));
    return *table;
}

} // namespace yp
