#pragma once

#include "core/session.h"

namespace yp {

/// Takes in the report folder's new templates, each modelled on the current one; recalls the rows whose files are back,
/// and hides those whose files have gone. A misnamed file is passed over.
///
/// The last new template that can be used becomes current, and the occasion's own as a pick in the tree would make it:
/// its key is returned. A file that does not read as a template is taken in all the same, so that the tree can show it
/// as damaged. Throws, with nothing changed, when the folder cannot be listed.
std::optional<QString> synchroniseCatalogue(const Session& session);

} // namespace yp
