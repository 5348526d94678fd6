#pragma once

#include "core/designer/design_document.h"
#include "core/session.h"

namespace yp {

/// Saves a design in the report folder under a name that the user typed, asking before it replaces a design of the
/// user's own. False when the name will not do, which it says, or the user keeps the other design. Throws when saving
/// fails.
bool saveDesignAs(const Session& session, DesignDocument& document, const QString& typedName);

} // namespace yp
