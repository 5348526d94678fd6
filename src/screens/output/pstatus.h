#pragma once

#include "core/output/batch.h"

namespace yp {

class Desktop;

/// Lets a run show its progress in the window `pstatus`, where Cancel, Enter and Esc stop it. So does the end of the
/// program.
OpenPrintStatus pstatus(Desktop& desktop);

} // namespace yp
