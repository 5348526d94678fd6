#pragma once

#include "core/session.h"

namespace yp {

/// The text of the first row of `cardhelp` whose key begins with the screen's.
std::optional<QString> helpText(Store& store, const QString& screen);

/// Prints the rows whose key begins with the screen's, in any letter case. Nothing for an empty key.
void printHelp(const Session& session, const QString& screen);

} // namespace yp
