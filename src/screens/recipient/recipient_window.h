#pragma once

#include <memory>

namespace yp {

class Desktop;
class Form;

/// The edition's main screen: `scrn1001`, `crad1001` or `falv1001`.
std::unique_ptr<Form> makeRecipientWindow(Desktop& desktop);

} // namespace yp
