#pragma once

#include "screens/shell/desktop.h"
#include "screens/widgets/labels.h"
#include "screens/widgets/layouts.h"

// What small dialogs have in common.
namespace yp {

/// The button that Enter and Esc both press.
QPushButton* dismissButton(Form& form, const QString& name, const QString& caption);

/// A picture button that asks for the help of a screen.
QAbstractButton* helpButton(Form& form, const QString& screen);

/// Texts to the right of one of the program's icons.
QLayout* besideSymbol(const QString& iconName, QLayout* texts);

/// Runs a modal window that is as large as its content needs.
void runFixed(Form& form, QLayout* content, QWidget* focus);

} // namespace yp
