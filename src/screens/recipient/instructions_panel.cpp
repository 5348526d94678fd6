/*
 * Builds a floating help panel about picking a print template. The text is fixed and comes in two
 * versions: one on folders and imported designs for the Professional edition, one on a plain list
 * for the other editions. Two local functions return an unattached layout, and
 * makeInstructionsPanel hands one of them to a new FloatingPanel.
 */
#include "screens/recipient/instructions_panel.h"

#include "screens/widgets/labels.h"
#include "screens/widgets/layouts.h"

namespace yp {
namespace {

QLayout* folderInstructions()
{
    QFormLayout* folders =
        captioned({{"Birthday Folder:", paragraph("Contains birth date print templates.")},
                   {"Anniversary Folder:", paragraph("Contains Anniversary print templates.")},
                   {"General Purpose Folder:", paragraph("Contains universal print templates.")},
                   {"Custom Folder:", paragraph("Contains saved designs. This folder also holds imported designs.")}});
    return column({note("Instructions"), folders, Gap{4}, heading("Imported Designs Instructions"),
                   paragraph("For the user upgrading from an earlier version of Yesterpress or Falvoria, you might "
                             "have designs saved, and you want to import those designs. "),
                   paragraph("Click on the \"Edit Menu\" then click the drop-down menu option \"Utilities\". In the "
                             "utilities menu click \"Import Print Templates from an earlier version.\" "),
                   paragraph("After the import is complete, the imported designs are in the Custom folder.")});
}

QLayout* listInstructions()
{
    // The number of templates and the colour of the field are plain words here, not read from the
    // catalogue or the screen, so a change there has to be repeated in this text by hand.
    return column({note("Instructions"),
                   paragraph("Seven print templates are listed. Each template has a different layout and design. Place "
                             "the mouse pointer on the template name and double-click the left mouse button to select "
                             "it."),
                   paragraph("The name of the chosen template appears in the yellow field titled Print Template "
                             "Setting and a picture of a sample template appears in the main window.")});
}

} // namespace

FloatingPanel* makeInstructionsPanel(Form& form)
{
    auto* instructions = new FloatingPanel(form, "cntSelectTemplate", 470, Qt::AlignRight | Qt::AlignVCenter);
    // The test names Professional alone, so whatever is not Professional gets the list text. The
    // layout is built inside the chosen branch, so no second one is left over without an owner.
    if (form.session().gversion == Edition::Professional)
        instructions->setClosableContent("Select Print Template From Folders ", folderInstructions());
    else
        instructions->setClosableContent("Select Print Template From List", listInstructions());
    return instructions;
}

} // namespace yp
