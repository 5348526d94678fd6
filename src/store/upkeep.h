#pragma once

#include <QString>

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

/// Whether a file is a whole, readable database that holds the table. Rolls back what a killed run left half done.
bool isSoundDatabase(const QString& file, const QString& table);

} // namespace yp
