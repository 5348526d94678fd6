/*
 * Brings rows from a .dbf file or another database into the store's tables. Both kinds of source
 * are first read into a DbfTable, so the rest of the code need not know where the rows came from.
 * appendIf() does the copying for appendRows(), replaceRows() and mergeRows(): it matches columns
 * by name, converts each value to the column's type and inserts the rows that the caller wants.
 * The callers add their own steps in a transaction around it.
 */
#include "store/transfer.h"

#include "base/dates.h"
#include "base/text.h"
#include "store/schema.h"
#include "store/sql.h"

#include <QSet>

namespace yp {
namespace {

const QString deletionMark = "deleted";

DbfColumn::Type foreignType(ColumnType type)
{
    using enum DbfColumn::Type;
    // The type's number is the index, so this order must follow that of ColumnType.
    constexpr DbfColumn::Type byColumnType[] = {Text, Number, Logical, Date};
    return byColumnType[static_cast<int>(type)];
}

DbfTable readDatabaseTable(const QString& file, const TableDefinition& table)
{
    const Database database(file, Database::Access::ReadOnly);

    DbfTable result;
    QStringList names;
    std::vector<ColumnType> types;
    // The columns are those that both the file and the schema have. Ones unknown to the schema are
    // passed over, and ones that the file lacks are not asked for, as the SELECT would fail on
    // them.
    for (Query query(database, "SELECT name FROM pragma_table_info(?)", {table.name}); query.next();) {
        if (const Column* column = table.column(query.text(0))) {
            names << column->name;
            types.push_back(column->type);
            result.columns.push_back({column->name, foreignType(column->type)});
        }
    }
    // SQLite gives no columns for a table that does not exist, rather than an error.
    if (names.isEmpty())
        throw Error(QString("%1 holds no table \"%2\".").arg(file, table.name));

    for (Query query(database, selectStatement(table.name, names) + "ORDER BY rowid"); query.next();) {
        DbfRow& row = result.rows.emplace_back();
        row.values.reserve(names.size());
        for (int i = 0; i < names.size(); ++i)
            row.values << query.value(i + 1, types[i]);
        // Here the mark is an ordinary column. Copying it to the row's flag lets appendIf() pass
        // over such rows just as it does those of a .dbf file.
        row.deleted = result.value(row, deletionMark).toBool();
    }
    return result;
}

// A poem_num of 7 is stored as the text "007"; other columns simply take their own type.
QVariant storedValue(const Column& column, const QVariant& value)
{
    // Earlier versions keep these as numbers; slot codes name them with three digits.
    if (column.name == "poem_num" || column.name == "greet_num")
        return zeroPadded(value.toInt(), 3);
    return converted(value, column.type);
}

int appendIf(Database& database, const TableDefinition& table, const DbfTable& source,
             const std::function<bool(const DbfRow&)>& wanted)
{
    QStringList names;
    std::vector<std::pair<const Column*, int>> shared;
    // Names and positions are gathered in the same pass, so that each value later meets the "?" of
    // its own column.
    for (const Column& column : table.columns) {
        if (const int position = source.columnIndex(column.name); position >= 0) {
            names << column.name;
            shared.emplace_back(&column, position);
        }
    }
    if (shared.empty())
        throw Error(QString("The file has none of the columns of the table \"%1\".").arg(table.name));

    int added = 0;
    // One failing row undoes the whole append, so a table is never left with part of the source.
    database.transact([&] {
        Query insert(database, insertStatement(table.name, names));
        QVariantList values;
        for (const DbfRow& row : source.rows) {
            if (row.deleted || !wanted(row))
                continue;
            values.clear();
            for (const auto& [column, position] : shared)
                values << storedValue(*column, row.values[position]);
            insert.rebind(values);
            added += insert.run();
        }
    });
    return added;
}

} // namespace

DbfTable readForeignTable(const QString& file, const QString& table)
{
    // The table's name matters only for a .db file; a .dbf file is taken as the one table that it
    // is.
    return file.endsWith(".db", Qt::CaseInsensitive) ? readDatabaseTable(file, knownTable(table)) : readDbf(file);
}

QVariant converted(const QVariant& value, ColumnType type)
{
    switch (type) {
    case ColumnType::Number:
        return static_cast<int>(value.toLongLong());
    case ColumnType::Logical:
        return value.toBool();
    case ColumnType::Date:
        // A source may hold a date as a real date or as text; only the text has to be parsed.
        return value.typeId() == QMetaType::QDate ? value.toDate() : parseDate(value.toString());
    case ColumnType::Text:
        break;
    }
    return value.typeId() == QMetaType::QDate ? formatDate(value.toDate()) : value.toString();
}

int appendRows(Database& database, const QString& table, const DbfTable& source)
{
    return appendIf(database, knownTable(table), source, [](const DbfRow&) { return true; });
}

void replaceRows(Database& database, const QString& table, const DbfTable& source)
{
    // Emptying and filling share this transaction, so if the append fails the old rows are still
    // there.
    database.transact([&] {
        database.execute("DELETE FROM " + quoted(knownTable(table).name));
        appendRows(database, table, source);
    });
}

void mergeRows(Database& database, const QString& table, const QString& key, const DbfTable& source)
{
    const TableDefinition& definition = knownTable(table);
    const QString name = quoted(definition.name);
    const bool marksDeletion = definition.column(deletionMark) != nullptr;

    database.transact([&] {
        // Only live keys count as present, trimmed and in upper case, so " ab1" in the source
        // meets "AB1" here and is not added again.
        QSet<QString> present;
        const QString live = marksDeletion ? " WHERE NOT deleted" : "";
        for (Query query(database, QString("SELECT %1 FROM %2%3").arg(quoted(key), name, live)); query.next();)
            present << query.text(0).trimmed().toUpper();

        appendIf(database, definition, source, [&](const DbfRow& row) {
            return !present.contains(source.value(row, key).toString().trimmed().toUpper());
        });
        // This must follow the append. If "X" was marked deleted and the source brought a live
        // "X", the marked row goes now; a marked row without a live namesake stays.
        if (marksDeletion) {
            database.execute(QString("DELETE FROM %1 WHERE deleted AND %2 IN (SELECT %2 FROM %1 WHERE NOT deleted)")
                                 .arg(name, quoted(key)));
        }
    });
}

} // namespace yp
