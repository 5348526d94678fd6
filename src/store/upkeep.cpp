/*
 * Brings the tables and indexes of the open database in line with the schema, and checks whether a
 * file can be used at all. Each table is compared with its definition and only what is missing or
 * different is changed, so a second run finds nothing to do. addMissingIndexes() is also what
 * restores indexes after a bulk load and before a rebuild.
 */
#include "store/upkeep.h"

#include "store/recipients.h"
#include "store/schema.h"
#include "store/sql.h"

namespace yp {
namespace {

/// The attached file that holds a table.
QString homeOf(const TableDefinition& table)
{
    return table.name == Recipient::table ? "recipients" : "main";
}

// SQLite adds a NOT NULL column to a table with rows only if it has a default, and that default is
// what the old rows then show. Initial text is put between the quotes as it is, so it must not
// contain one.
QString declaration(const Column& column)
{
    if (column.type == ColumnType::Number || column.type == ColumnType::Logical)
        return QString("%1 INTEGER NOT NULL DEFAULT %2").arg(quoted(column.name)).arg(column.initial.toInt());
    return QString("%1 TEXT NOT NULL DEFAULT '%2'").arg(quoted(column.name), column.initial.toString());
}

void addMissingColumns(Database& database, const TableDefinition& table)
{
    QStringList present;
    for (Query query(database, "SELECT name FROM pragma_table_info(?, ?)", {table.name, homeOf(table)}); query.next();)
        present << query.text(0);

    QStringList missing;
    for (const Column& column : table.columns) {
        if (!present.contains(column.name, Qt::CaseInsensitive))
            missing << declaration(column);
    }

    const QString name = homeOf(table) + '.' + quoted(table.name);
    // No columns means no table. Then `missing` holds the full set, and one CREATE TABLE does it
    // all.
    if (present.isEmpty()) {
        database.execute(QString("CREATE TABLE %1 (%2)").arg(name, missing.join(", ")));
        return;
    }
    for (const QString& column : missing)
        database.execute(QString("ALTER TABLE %1 ADD COLUMN %2").arg(name, column));
}

QString nameOf(const TableDefinition& table, const Index& index)
{
    return quoted(table.name + '_' + index.tag);
}

void addMissingIndexes(Database& database, const TableDefinition& table)
{
    const QString home = homeOf(table);
    for (const Index& index : table.indexes) {
        const QString name = nameOf(table, index);
        const QString definition = QString("%1 ON %2 (%3)").arg(name, quoted(table.name), index.expression);
        // SQLite keeps an index's text as it was written, but without the file's name before it.
        // Comparing the whole text therefore also finds an index whose expression has changed in
        // the schema, and that one is dropped and built anew.
        const QString isCurrent = QString("SELECT count(*) FROM %1.sqlite_schema WHERE sql = ?").arg(home);
        if (Query(database, isCurrent, {"CREATE INDEX " + definition}).scalar() == 0)
            database.execute(QString("DROP INDEX IF EXISTS %1.%2; CREATE INDEX %1.%3").arg(home, name, definition));
    }
}

} // namespace

void bringSchemaUpToDate(Database& database)
{
    database.transact([&] {
        for (const TableDefinition& table : schema())
            bringTableUpToDate(database, table);
    });
}

void bringTableUpToDate(Database& database, const TableDefinition& table)
{
    // Columns come first, since an index may use one that has only just been added.
    addMissingColumns(database, table);
    addMissingIndexes(database, table);
}

bool hasTable(const Database& database, const QString& table)
{
    return Query(database, "SELECT count(*) FROM pragma_table_info(?)", {table}).scalar() > 0;
}

void rebuildIndexes(Database& database, const TableDefinition& table)
{
    database.transact([&] {
        // REINDEX renews only indexes that exist, so absent ones are created before it.
        addMissingIndexes(database, table);
        database.execute(QString("REINDEX %1.%2").arg(homeOf(table), quoted(table.name)));
    });
}

void addInBulk(Database& database, const QString& table, int rows, const std::function<void()>& work)
{
    const TableDefinition& definition = knownTable(table);
    const qint64 present = Query(database, "SELECT count(*) FROM " + quoted(definition.name)).scalar();
    database.transact([&] {
        // Building indexes once at the end pays off when most rows are new: 5000 rows into 200
        // drop them, 10 rows into 5000 keep them. If `work` throws, the transaction brings the
        // dropped indexes back.
        if (rows > present) {
            for (const Index& index : definition.indexes)
                database.execute(
                    QString("DROP INDEX IF EXISTS %1.%2").arg(homeOf(definition), nameOf(definition, index)));
        }
        work();
        addMissingIndexes(database, definition);
    });
}

bool isSoundDatabase(const QString& file, const QString& table)
{
    try {
        const Database database(file, Database::Access::ReadWrite);
        if (!hasTable(database, table))
            return false;
        // The check stops at the first problem, and a sound file gives the single row "ok". Damage
        // may also show as an exception while opening or stepping, which the handler below turns
        // into false.
        Query check(database, "PRAGMA quick_check(1)");
        return check.next() && check.text(0) == "ok";
    } catch (const Error& error) {
        if (error.kind() != Error::Kind::General)
            throw; // locked, denied or out of room is not damaged
        return false;
    }
}

} // namespace yp
