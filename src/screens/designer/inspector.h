#pragma once

#include "screens/designer/workbench.h"

namespace yp {

/// The properties of what is selected, or of the page when nothing is. Every change shows on the page at once.
QWidget* inspector(const Workbench& bench);

// Its sections, each of which shows itself when it applies.
QWidget* wordingSection(const Workbench& bench);
QWidget* typeSection(const Workbench& bench);
QWidget* headingSection(const Workbench& bench);
QWidget* pageSection(const Workbench& bench);

/// The name of the box in which the selected text is edited.
inline constexpr auto wordingBoxName = "edtText";

} // namespace yp
