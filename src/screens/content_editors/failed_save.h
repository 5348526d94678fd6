#pragma once

namespace yp {

class Form;

/// Closing a window whose last save failed, so that what it was to store is only in the window: asks whether to
/// close all the same. The harmless answer, to stay, is the default. False when the window must stay open.
bool mayCloseAfterFailedSave(Form& form);

} // namespace yp
