#pragma once

#include <QDate>

namespace yp {

class Store;

/// Adds to the name list the recipients whose birthday falls from today to `autodays` days ahead. A print date holds
/// a recipient back for that birthday only, and is cleared once it has passed.
void calcBdays(Store& store, QDate today, bool includelastprinted);

} // namespace yp
