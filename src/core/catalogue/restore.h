#pragma once

#include "core/session.h"

namespace yp {

/// After a warning, copies the shipped templates and their pictures over those in the report folder. A file that
/// cannot be copied is passed over, and named at the end.
void restoreShippedTemplates(const Session& session);

} // namespace yp
