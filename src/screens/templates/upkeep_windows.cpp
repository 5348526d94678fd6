/*
 * Keeps the template files and the catalogue in order. new_rpts() has the user rename each
 * misnamed file in a window of its own, one after another, and then synchronises the catalogue
 * with the folder. dfltrpts() is a separate window that offers to put the shipped templates back.
 */
#include "base/error.h"
#include "core/catalogue/restore.h"
#include "core/catalogue/synchronisation.h"
#include "core/catalogue/template_names.h"
#include "screens/shell/desktop.h"
#include "screens/templates/template_windows.h"
#include "screens/widgets/labels.h"
#include "screens/widgets/layouts.h"
#include "screens/widgets/text_boxes.h"

#include <QScopeGuard>

namespace yp {
namespace {

// Asks for a new name for one template. `oldName` comes without its extension, which the heading
// adds, and is the first text in the box.
void rptfilename(Desktop& desktop, const QString& folder, const QString& oldName)
{
    Form form(desktop, "rptfilename", "Error in File Name !");
    auto* name = new TextBox("txtRpt_name", longestTemplateName);
    name->keepFocusWhenFull();
    name->showText(oldName);
    QPushButton* ok = form.button("cmdOk", "OK", [&] {
        const QString newName = name->text().trimmed();
        // A name that is objected to leaves the window open with the text selected, so that typing
        // replaces it.
        if (const std::optional<Message> objection = objectionToName(folder, newName)) {
            form.prompts().show(*objection);
            name->setFocus();
            name->selectAll();
            return;
        }
        // Where files cannot be renamed no other name would do either, and there is no other way out.
        const auto closing = qScopeGuard(form.closer());
        // The guard above closes the window when this scope ends, whether the rename succeeds or
        // throws.
        renameTemplate(folder, oldName, newName);
    });
    ok->setDefault(true);

    QLabel* rule = note("File Name Should not contain any spaces and should be maximum 8 characters long");
    // The layout fixes the window's size, so the user cannot widen it; this width keeps the
    // wrapped rule from becoming a narrow column.
    rule->setMinimumWidth(300);
    QLayout* entry = column({heading(oldName + ".FRX"), captioned({{"File Name", name}}), rule});
    form.setContent(column({row({symbol("caution", 48), entry}, 16), row({stretch, ok})}, 14));
    form.layout()->setSizeConstraint(QLayout::SetFixedSize);
    name->setFocus();
    form.runModal();
}

} // namespace

std::optional<QString> new_rpts(Desktop& desktop, Adoption adoption)
{
    const QString folder = desktop.session().reportFolder();
    // All names are asked for before synchronising, so that the catalogue takes in the files under
    // their new names. With no misnamed file no window opens.
    for (const QString& name : misnamedTemplates(folder))
        rptfilename(desktop, folder, name);
    return synchroniseCatalogue(desktop.session(), adoption);
}

void dfltrpts(Desktop& desktop)
{
    Form form(desktop, "dfltrpts", "Restore Default Reports");
    // The templates are replaced on this click, with no further question from this handler.
    QPushButton* restore = form.button("Command2", "Restore", [&] { restoreShippedTemplates(form.session()); });
    QPushButton* cancel = form.button("cmdA_nope", "&Cancel", form.closer());
    form.setCancelButton(cancel);

    QLabel* offer = paragraph("If you are having problems with a print template, clicking restore you will replace "
                              "your print templates with the original designs. ");
    offer->setMinimumWidth(400);
    QLayout* advice =
        column({offer,
                paragraph("If you modified one or more of the original designs, you will need to re-create those "
                          "changes after clicking restore."),
                paragraph("If you are having a problem with a renamed print template, restoring reports will not "
                          "correct the problem. That report should be deleted and re-created.")},
               12);
    form.setContent(
        column({row({column({symbol("restore", 48), stretch}), advice}, 16), row({stretch, restore, cancel})}, 18));
    form.layout()->setSizeConstraint(QLayout::SetFixedSize);
    // Focus starts on Cancel, so that pressing the space bar at once does not replace the
    // templates.
    cancel->setFocus();
    form.runModal();
}

} // namespace yp
