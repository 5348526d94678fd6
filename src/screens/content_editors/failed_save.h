#pragma once

#include <functional>

namespace yp {

class Form;

/// Closing a window whose last save failed, so that what it was to store is only in the window: asks whether to
/// save it first. `saveAgain` gives whether it stored it. False when the window must stay open.
bool mayCloseAfterFailedSave(Form& form, const std::function<bool()>& saveAgain);

} // namespace yp
