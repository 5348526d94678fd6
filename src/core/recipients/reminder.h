#pragma once

#include <QDate>

namespace yp {

class Store;

/// Adds to the name list the recipients whose birthday falls from today to `autodays` days ahead. A print date holds
/// a recipient back for that birthday only, and is cleared once it has passed.
void calcBdays(Store& store, QDate today, bool includelastprinted);

/// How many the name list would hold after calcBdays(), which this writes nothing to find out.
int countBdays(const Store& store, QDate today, bool includelastprinted);

/// The clean-up of calcBdays() alone: clears the print dates that belong to an earlier birthday.
void clearPastPrintDates(Store& store, QDate today);

} // namespace yp
