#pragma once

#include "screens/shell/form.h"

namespace yp {

class TemplatePanel;

/// The buttons under the templates: those that change what prints and, at their end, preview and print.
QLayout* makeActionBar(Form& form, TemplatePanel& templates);

} // namespace yp
