#pragma once

#include "screens/shell/form.h"

namespace yp {

/// What the basic edition shows in the place of the name list: the offer of the professional edition.
QWidget* makeUpgradePanel(Form& form);

} // namespace yp
