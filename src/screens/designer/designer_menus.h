#pragma once

#include "screens/designer/workbench.h"
#include "screens/menus/menu_bar.h"

class QToolBar;

namespace yp {

/// The designer's menu bar.
MenuBar rpt(const Workbench& bench, const std::vector<QToolBar*>& toolBars, const Form::Action& close);

/// What the right mouse button offers on the page.
void showObjectMenu(const Workbench& bench, QPoint onScreen);

} // namespace yp
