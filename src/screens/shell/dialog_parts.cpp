/*
 * Builds the parts that small dialogs share on top of Form, and runs such a dialog modally.
 */
#include "screens/shell/dialog_parts.h"

#include "screens/widgets/buttons.h"

namespace yp {

QPushButton* dismissButton(Form& form, const QString& name, const QString& caption)
{
    QPushButton* button = form.button(name, caption, form.closer());
    // Form::keyPressEvent() looks for this default button when Enter is pressed.
    button->setDefault(true);
    form.setCancelButton(button);
    return button;
}

QAbstractButton* helpButton(Form& form, const QString& screen)
{
    return form.pictureButton("cmdHelp", "help", {}, form.helpRequest(screen), "Help");
}

QLayout* besideSymbol(const QString& iconName, QLayout* texts)
{
    return row({column({symbol(iconName, 40), stretch}), {texts, 1}}, 16);
}

void runFixed(Form& form, QLayout* content, QWidget* focus)
{
    form.setContent(content);
    form.layout()->setSizeConstraint(QLayout::SetFixedSize);
    // The focus is chosen before the window is shown, as runModal() returns only after it has
    // closed.
    focus->setFocus();
    form.runModal();
}

} // namespace yp
