#pragma once

#include "base/program_folder.h"
#include "core/ports/ports.h"

namespace yp {

/// Copies sound recipients to the folder `autobackup`, or offers to bring that copy back when they are missing or
/// damaged. A good copy is never replaced by a bad one, and a repair keeps the damaged file aside.
void autobackup(const ProgramFolder& folder, Prompts& prompts, const Clock& clock);

} // namespace yp
