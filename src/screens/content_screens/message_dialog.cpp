/*
 * Shows the stored personal message for editing and writes it back only on Save. The return value
 * tells the caller whether to read the message again; Cancel leaves the store and the flag
 * untouched.
 */
#include "core/fill/fill.h"
#include "screens/content_screens/content_screens.h"
#include "screens/shell/form.h"
#include "screens/widgets/buttons.h"
#include "screens/widgets/labels.h"
#include "screens/widgets/layouts.h"
#include "screens/widgets/text_boxes.h"

namespace yp {

bool scrn0890(Desktop& desktop)
{
    Form form(desktop, "scrn0890", "Personal message entry form");
    QLabel* prompt = heading("Enter Personal Message:");
    auto* the_messag = new MemoBox("edtThe_messag");
    the_messag->setAccessibleName(prompt->text());
    the_messag->setPlainText(storedMessage(form.store()));
    the_messag->setSelectsOnEntry(true);
    the_messag->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    the_messag->setHeightInLines(8);
    the_messag->setMinimumWidth(440);

    bool put_mssge = false;
    // The handler refers to locals of this function, which is sound because runModal() returns
    // before they go out of scope.
    const auto store = [&] {
        storeMessage(form.store(), the_messag->toPlainText());
        // Set only after the message has been stored and before the form is released, so true
        // always means that the store call has returned.
        put_mssge = true;
        form.release();
    };
    PictureButton* save = form.pictureButton("cmdSave", "save", "Save", store, "Save Message");
    PictureButton* cancel = form.pictureButton("cmdCancel", "cancel", "Cancel", form.closer(), "Cancel - No Changes");
    PictureButton* help = form.pictureButton("cmdHelp", "help", "Help", form.helpRequest("scrn0890"), "Help");
    for (PictureButton* button : {save, cancel, help})
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);

    form.setCancelButton(cancel);
    form.setContent(column({prompt, {the_messag, 1}, Gap{4}, row({help, stretch, save, cancel})}));
    setTabChain({the_messag, save, cancel, help});
    the_messag->setFocus();
    // The old message starts out selected, so typing replaces it at once.
    the_messag->selectAll();
    form.runModal();
    return put_mssge;
}

} // namespace yp
