#pragma once

#include "screens/recipient/controls.h"

namespace yp {

/// The panel `cntSelectTemplate`, which tells how a template is chosen.
FloatingPanel* makeInstructionsPanel(Form& form);

} // namespace yp
