/*
 * Moves whole records between structs and their tables, with statements built from the struct's
 * own field list. Reading goes through visitRecords(), on which the functions that return one or
 * many records are built. Names and values are both listed in the order of fields(), and that
 * shared order is all that ties a value to its column. The id is not among the fields and is
 * handled separately.
 */
#pragma once

#include "store/sql.h"

#include <QStringList>

#include <vector>

// Reading and writing whole records: any struct with an `id`, a `table` name and `fields()`.
namespace yp {

template <typename Record>
QStringList columnNames()
{
    QStringList names;
    for (const Field<Record>& field : Record::fields())
        names << field.name;
    return names;
}

template <typename Record>
QVariantList valuesOf(const Record& record)
{
    QVariantList values;
    // The extra place is for the id that updateRecord() appends.
    values.reserve(static_cast<qsizetype>(Record::fields().size()) + 1);
    for (const Field<Record>& field : Record::fields())
        values << field.get(record);
    return values;
}

/// Hands over, one by one, the records that a WHERE or ORDER BY clause selects.
template <typename Record, typename Visitor>
void visitRecords(const Database& database, const QString& clause, const QVariantList& values, Visitor visit)
{
    // Each record type has its own copy, built at the first use.
    static const QString select = selectStatement(Record::table, columnNames<Record>());
    for (Query query(database, select + clause, values); query.next();) {
        Record record;
        record.id = query.number(0);
        // Column 0 is the id, so the fields start at 1.
        int column = 1;
        for (const Field<Record>& field : Record::fields())
            field.set(record, query.value(column++, field.type()));
        visit(std::move(record));
    }
}

template <typename Record>
std::vector<Record> selectRecords(const Database& database, const QString& clause, const QVariantList& values = {})
{
    std::vector<Record> records;
    visitRecords<Record>(database, clause, values, [&](Record&& record) { records.push_back(std::move(record)); });
    return records;
}

// Under a ReadMemory the result is kept, and that includes finding nothing. LIMIT 1 is appended to
// the clause, which therefore must not bring a LIMIT of its own.
template <typename Record>
std::optional<Record> selectRecord(const Database& database, const QString& clause, const QVariantList& values = {})
{
    return remembered(database, Record::table, clause, values, [&] {
        std::optional<Record> first;
        visitRecords<Record>(database, clause + " LIMIT 1", values,
                             [&](Record&& record) { first = std::move(record); });
        return first;
    });
}

// Leaves out `record.id` and returns the id of the new row; the caller's record keeps the old one.
template <typename Record>
RowId insertRecord(Database& database, const Record& record)
{
    static const QString insert = insertStatement(Record::table, columnNames<Record>());
    Query query(database, insert, valuesOf(record));
    query.run();
    return query.insertedId();
}

template <typename Record>
void updateRecord(Database& database, const Record& record)
{
    static const QString update = updateStatement(Record::table, columnNames<Record>());
    // The id comes last, after the values of all fields. No row changed means that none has this
    // id, for SQLite also counts rows whose values stay the same.
    if (Query(database, update, valuesOf(record) << record.id).run() == 0)
        throw Error("The record is no longer there.");
}

} // namespace yp
