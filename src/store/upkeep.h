#pragma once

#include <QString>

#include <functional>

namespace yp {

class Database;
struct TableDefinition;

/// Adds the tables, columns and indexes that a data folder's database lacks, and rebuilds an index whose key has
/// changed. Writes nothing to one that is current.
void bringSchemaUpToDate(Database& database);

/// The same for one table.
void bringTableUpToDate(Database& database, const TableDefinition& table);

bool hasTable(const Database& database, const QString& table);

void rebuildIndexes(Database& database, const TableDefinition& table);

/// Runs work that adds about so many rows to a table, as one transaction. When they outnumber the rows that it has,
/// the indexes are sorted afresh at the end, which is much faster than keeping them up row by row.
void addInBulk(Database& database, const QString& table, int rows, const std::function<void()>& work);

/// Whether a file is a whole, readable database that holds the table. Rolls back what a killed run left half done.
bool isSoundDatabase(const QString& file, const QString& table);

} // namespace yp
