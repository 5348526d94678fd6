#pragma once

namespace yp {

class Form;

/// What the user is about to do to a window whose last save failed.
enum class AfterFailedSave {
    Close,
    Replace, ///< put other information, or the stored one again, into its boxes
};

/// The last save failed, so what it was to store is only in the window, and the step would lose it: asks whether to
/// go on all the same. The harmless answer, to keep it, is the default. False when the step must not be taken.
bool mayLoseFailedSave(Form& form, AfterFailedSave step);

} // namespace yp
