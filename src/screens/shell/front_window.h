#pragma once

class QWidget;

namespace yp {

/// The window that the user is working in, over which prompts appear. Null while there is none.
QWidget* frontWindow();

} // namespace yp
