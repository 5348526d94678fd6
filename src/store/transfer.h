#pragma once

#include "store/dbf_reader.h"
#include "store/field.h"

// Moving rows in from outside: shipped data, another installation, the tables of an earlier version.
// Columns are matched by name; one that the source lacks keeps its initial value.
namespace yp {

class Database;

/// Reads a table from a .dbf file, or the named table from another installation's .db file. Never writes there.
DbfTable readForeignTable(const QString& file, const QString& table);

/// A foreign value as a column of that type holds it.
QVariant converted(const QVariant& value, ColumnType type);

/// Copies a foreign row's values over those of a record.
template <typename Record>
void copyFields(const DbfTable& source, const DbfRow& row, Record& record)
{
    for (const Field<Record>& field : Record::fields()) {
        if (const QVariant value = source.value(row, QString(field.name)); value.isValid())
            field.set(record, converted(value, field.type()));
    }
}

// Each of these is one transaction and passes over the source's deleted rows.

/// Gives the number of rows added.
int appendRows(Database& database, const QString& table, const DbfTable& source);

void replaceRows(Database& database, const QString& table, const DbfTable& source);

/// Appends the rows whose key the table lacks. A row that is marked deleted gives way to the source's.
void mergeRows(Database& database, const QString& table, const QString& key, const DbfTable& source);

} // namespace yp
