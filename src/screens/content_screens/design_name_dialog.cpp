/*
 * Asks for a name under which to save a modified design and returns it, or nothing if the user
 * gives up. The confirm step cleans and checks the name, and may keep the dialog open for another
 * try; runModal() returns once the form is released or closed.
 */
#include "core/catalogue/template_names.h"
#include "screens/content_screens/card_dialogs.h"
#include "screens/shell/form.h"
#include "screens/widgets/buttons.h"
#include "screens/widgets/labels.h"
#include "screens/widgets/layouts.h"
#include "screens/widgets/text_boxes.h"

namespace yp {

std::optional<QString> rptname(Desktop& desktop)
{
    Form form(desktop, "rptname", "Save design ?");
    auto* box = new TextBox("txtRpt_name", longestTemplateName);
    box->keepFocusWhenFull();

    std::optional<QString> rpt_name;
    const auto confirm = [&] {
        // The cleaned name is written back first, so the user sees, and the check and the result
        // use, the same text.
        box->showText(cleanedDesignName(box->text()));
        const NameVerdict verdict = checkreport(form.session(), box->text());
        if (verdict == NameVerdict::ChooseAnother) {
            box->setFocus();
            box->selectAll();
            return;
        }
        // A verdict that is neither ChooseAnother nor Keep also closes the dialog, but leaves the
        // result empty, just as Cancel does.
        if (verdict == NameVerdict::Keep)
            rpt_name = box->text();
        form.release();
    };
    QPushButton* ok = form.button("cmdOk", "OK", confirm);
    QPushButton* cancel = form.button("cmdCncl", "Cancel", form.closer());
    PictureButton* help = form.pictureButton("cmdHelp", "help", {}, form.helpRequest("rptname"), "Help");
    ok->setDefault(true);
    form.setCancelButton(cancel);

    QLayout* question = row({symbol("card", 40), label("Modified Design\nWould you like to save this design?")}, 14);
    form.setContent(column({question, captioned({{"Enter Name", box}}), row({help, stretch, ok, cancel})}, 16));
    form.layout()->setSizeConstraint(QLayout::SetFixedSize);
    setTabChain({box, ok, cancel, help});
    box->setFocus();
    form.runModal();
    return rpt_name;
}

} // namespace yp
