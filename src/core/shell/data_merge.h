#pragma once

#include "core/shell/progress.h"

namespace yp {

class Database;

/// Brings shipped content into the user's tables, in one transaction. The user's rows stay, except in the tables
/// that are replaced whole.
void mergeShippedTables(Database& database, const QString& shippedFile, const Progress& progress);

/// Puts an older installation's recipients and content into a fresh copy of the shipped data, in one transaction.
void takeOverOlderTables(Database& database, const QString& olderDbfs, const QString& shippedFile,
                         const Progress& progress);

/// Replaces every table for which the folder holds a .dbf file, in one transaction.
void readInEarlierTables(Database& database, const QString& dbfs);

/// The file in which an installation's data folder holds a table: its database, else the table's .dbf file.
QString fileOfTable(const QString& dbfs, const QString& table);

} // namespace yp
