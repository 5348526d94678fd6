#pragma once

#include "core/session.h"

namespace yp {

/// Takes in the report folder's new templates, each modelled on the current one and then current itself; recalls the
/// rows whose files are back, and hides those whose files have gone. A misnamed file is passed over.
/// Throws, with nothing changed, when the folder cannot be listed.
void synchroniseCatalogue(const Session& session);

} // namespace yp
