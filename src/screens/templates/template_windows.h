#pragma once

#include "core/catalogue/synchronisation.h"

#include <QString>

#include <optional>

namespace yp {

class Desktop;

/// Brings the template catalogue in step with the report folder, asking for a new name for each file whose own the
/// catalogue cannot hold. The last file taken in that can be used becomes the current template as the adoption says,
/// and its key is returned. Throws when the folder cannot be listed.
std::optional<QString> new_rpts(Desktop& desktop, Adoption adoption = Adoption::ForTheRun);

/// The card insert chooser. True when an insert was chosen (`tab_ok`). It leaves the empty menu bar installed.
bool tab(Desktop& desktop);

/// The certificate style chooser. True when a style was chosen (`cert_ok`).
bool svd_dsgn(Desktop& desktop);

/// Restore Default Reports.
void dfltrpts(Desktop& desktop);

} // namespace yp
