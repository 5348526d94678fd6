#include "core/shell/data_merge.h"

#include "base/files.h"
#include "store/database.h"
#include "store/recipients.h"
#include "store/schema.h"
#include "store/transfer.h"
#include "store/upkeep.h"

#include <QFileInfo>

namespace yp {
namespace {

struct MergeRule {
    const char* table;
    const char* key; ///< by which shipped rows are matched; null for a table that an upgrade replaces whole
};

/// A table that is not named here is left alone.
constexpr MergeRule mergeRules[] = {
    {"birthday", "month_day"},
    {"chzodiac", "animal"},
    {"costlive", nullptr},
    {"custdesc", "field_desc"},
    {"day", "day"},
    {"dbfs", nullptr},
    {"desc", "type"},
    {"dow", "year"},
    {"entrtain", "year"},
    {"event", "event_moyr"},
    {"evntday", "monthday"},
    {"graphdetails", "creport"},
    {"greeting", "greet_num"},
    {"movies", nullptr},
    {"newyear", nullptr}, // the program's own, which no window edits
    {"poem", "poem_num"},
    {"poemcata", "poemcata"},
    {"presveep", "yr_mo_day"},
    {"presvp", "yr_mo_day"},
    {"science", "year"},
    {"scrntabl", "scrnname"},
    {"songs", "year"},
    {"sports", "year"},
    {"stone", "month"},
    {"usergraph", "year"},
    {"zodiac", "sign"},
};

/// Brought in by an upgrade even where the user's data is older than it.
bool isProgramsOwn(const char* table)
{
    return QLatin1StringView(table) == "newyear";
}

void forEachRule(const Progress& progress, const std::function<void(const MergeRule&)>& apply)
{
    qsizetype number = 0;
    for (const MergeRule& rule : mergeRules) {
        progress(countedStep("Upgrading data...", ++number, std::ssize(mergeRules)));
        apply(rule);
    }
}

/// False when there is no such file.
bool replaceFromFile(Database& database, const QString& table, const QString& file)
{
    if (!QFileInfo::exists(file))
        return false;
    DbfTable source = readForeignTable(file, table);
    if (table == "custdesc" && source.columns.size() > 1)
        source.columns[1].name = "field_name"; // earlier versions know this column by its place alone
    if (const int password = source.columnIndex(u"cpassword"); password >= 0)
        source.columns[password].name.clear(); // left out: it is either in the clear or not ours to decrypt
    replaceRows(database, table, source);
    return true;
}

} // namespace

void mergeShippedTables(Database& database, const QString& shippedFile, const Progress& progress)
{
    database.transact([&] {
        forEachRule(progress, [&](const MergeRule& rule) {
            if (!hasTable(database, rule.table) && !isProgramsOwn(rule.table))
                return;
            bringTableUpToDate(database, knownTable(rule.table));
            const DbfTable shipped = readForeignTable(shippedFile, rule.table);
            if (rule.key)
                mergeRows(database, rule.table, rule.key, shipped);
            else
                replaceRows(database, rule.table, shipped);
        });
    });
}

void takeOverOlderTables(Database& database, const QString& olderDbfs, const QString& shippedFile,
                         const Progress& progress)
{
    database.transact([&] {
        replaceFromFile(database, Recipient::table, fileOfTable(olderDbfs, Recipient::table));
        forEachRule(progress, [&](const MergeRule& rule) {
            if (rule.key && replaceFromFile(database, rule.table, fileOfTable(olderDbfs, rule.table)))
                mergeRows(database, rule.table, rule.key, readForeignTable(shippedFile, rule.table));
        });
    });
}

void readInEarlierTables(Database& database, const QString& dbfs)
{
    database.transact([&] {
        for (const TableDefinition& table : schema())
            replaceFromFile(database, table.name, pathIn(dbfs, table.name + ".dbf"));
    });
}

QString fileOfTable(const QString& dbfs, const QString& table)
{
    const QString database = pathIn(dbfs, table == Recipient::table ? recipientsFileName : databaseFileName);
    return QFileInfo::exists(database) ? database : pathIn(dbfs, table + ".dbf");
}

} // namespace yp
