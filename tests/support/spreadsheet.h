#pragma once

#include <QString>

namespace yp::test {

/// Saves a delimited file again as a spreadsheet saves CSV: the columns that no line fills are left out at the end, and
/// a value is quoted only where it must be. Written by Python's csv module.
void saveAgainAsASpreadsheetDoes(const QString& file);

/// Every recipient of a recipients file, every column, in an order that does not depend on the rows' numbers, as
/// Python's sqlite3 module reads them.
QString recipientRows(const QString& database);

} // namespace yp::test
