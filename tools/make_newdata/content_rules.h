#pragma once

#include "make_newdata/table_files.h"

#include <QStringList>

namespace yp {

/// What is wrong with a table's rows, a line each: a missing or duplicate key, an unreadable price, a text that is
/// too long for its block.
QStringList faultsIn(const QString& table, const std::vector<WrittenRow>& rows);

} // namespace yp
