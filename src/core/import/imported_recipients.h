#pragma once

#include "store/store.h"

#include <functional>
#include <vector>

// What every import does with the recipients it has read.
namespace yp {

/// Hands the recipients over one by one.
using RecipientFeed = std::function<void(const std::function<void(const Recipient&)>& add)>;

/// Adds them as new rows without marks, in one transaction: like everyone the user has not searched for, they stand
/// outside the name list until a search brings them in, and no print takes them unseen. `expected` is about how many.
void addImportedRecipients(Store& store, int expected, const RecipientFeed& feed);

/// Whether every one of them is stored already, with the same names and dates, so that adding them would only
/// double them. False when there are none.
bool areAllStoredAlready(const Store& store, const std::vector<Recipient>& recipients);

} // namespace yp
