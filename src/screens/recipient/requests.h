#pragma once

#include "screens/shell/form.h"

// What the output buttons of the Recipient window do: check the request, prepare its page and hand it on.
namespace yp {

/// Opens Print Options; the basic edition prints its one page at once.
void requestPrint(Form& window);

void requestPreview(Form& window);

/// Leaves the window for the content editor screen of the current template.
void requestContentEditor(Form& window);

/// Opens the designer, and afterwards takes into the catalogue what was saved there. Gives the key of a design saved
/// under a new name, which is then the current template.
std::optional<QString> requestDesign(Form& window);

/// The action with the window's own error handling: a printer or file that cannot be used is named as such, and any
/// other error offers to quit, to run the action again or to go on.
Form::Action withErrorChoices(Form& window, Form::Action action);

} // namespace yp
