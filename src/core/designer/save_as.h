#pragma once

#include "core/designer/design_document.h"
#include "core/session.h"

namespace yp {

/// Saves a design in the report folder under a name that the user typed, asking before it replaces another template.
/// False when the name will not do, which it says, or the user keeps the other template. Throws when saving fails.
///
/// A name that is too long or holds a blank is let through: the catalogue asks for another when it takes the file in.
bool saveDesignAs(const Session& session, DesignDocument& document, const QString& typedName);

} // namespace yp
