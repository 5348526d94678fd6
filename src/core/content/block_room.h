#pragma once

#include "core/session.h"

namespace yp {

/// Whether a table's text, printed as it stands, ends in an ellipsis even in the largest block of any template that
/// prints that table. Templates that cannot be read are passed over.
bool cutEvenInTheLargestBlock(const Session& session, const QString& table, const QString& text);

} // namespace yp
