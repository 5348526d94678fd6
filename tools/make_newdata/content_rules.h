#pragma once

#include "make_newdata/table_files.h"

#include <QStringList>

namespace yp {

class Store;

/// What is wrong with a table's rows, a line each: a missing or duplicate key, an unreadable price, a text that is
/// too long for its block.
QStringList faultsIn(const QString& table, const std::vector<WrittenRow>& rows);

/// The days on which the program, reading the stored tables, gives another animal than the lunar year of the day
/// has by these new-year dates, or which lie in a lunar year that no animal's years hold; and the years of the
/// animals, from the first new-year date on, that have no new-year date.
QStringList faultsInAnimalYears(Store& store, const std::vector<WrittenRow>& newYears);

} // namespace yp
