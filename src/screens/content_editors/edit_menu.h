#pragma once

#include "screens/menus/menu_bar.h"

namespace yp {

class Form;

/// The bar `edit`, for the form to carry. Its entries act on the form's text box that has the focus.
MenuBar editMenuBar(Form& form);

} // namespace yp
