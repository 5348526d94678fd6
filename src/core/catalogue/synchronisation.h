#pragma once

#include "core/session.h"

namespace yp {

/// What a template that the catalogue takes in becomes: current until another is chosen, or also the occasion's own
/// in the settings, as a design saved under a new name in the designer is.
enum class Adoption { ForTheRun, ForTheOccasion };

/// Takes in the report folder's new templates; recalls the rows whose files are back, and hides those whose files have
/// gone. A misnamed file is passed over.
///
/// A new template prints what the catalogued template of which it is a copy prints, and otherwise what the current one
/// prints. The last new template that can be used becomes current as the adoption says: its key is returned. A file
/// that does not read as a template is taken in all the same, so that the tree can show it as damaged. Throws, with
/// nothing changed, when the folder cannot be listed.
std::optional<QString> synchroniseCatalogue(const Session& session, Adoption adoption = Adoption::ForTheRun);

} // namespace yp
