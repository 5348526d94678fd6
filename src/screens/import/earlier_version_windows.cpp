/*
 * Shows the first-run notice and the two windows that bring in recipients and templates from an
 * earlier version. Each window is a Form on the stack: its function builds the widgets, and
 * runWith() lays them out and blocks until the form is released. Button handlers may therefore
 * refer to the function's locals. The notice records that it has been answered before it opens the
 * recipients window. The import buttons release their window only when the importer returns true.
 */
#include "core/import/earlier_version.h"
#include "screens/import/import_windows.h"
#include "screens/shell/desktop.h"
#include "screens/widgets/buttons.h"
#include "screens/widgets/labels.h"
#include "screens/widgets/layouts.h"
#include "screens/widgets/text_boxes.h"

#include <QScopeGuard>

namespace yp {
namespace {

// Shared by the notice and the recipients window, which carry the same title.
constexpr auto importingData = "Importing data from earlier version";

/// A path box with the button that fills it from a chooser.
QLayout* pathLine(Form& form, const QString& caption, TextBox* box, const QString& buttonName,
                  const std::function<QString()>& choose)
{
    // Whatever `choose` returns replaces the text in the box. The function object is copied into
    // the handler, but what it refers to must last as long as the form.
    QPushButton* browse = form.button(buttonName, "...", [box, choose] { box->setText(choose()); });
    // The dots tell a screen reader nothing, so the button gets a spoken name.
    browse->setAccessibleName("Browse");
    // The width follows the height at three to two, so it grows with the font: a height of 28
    // gives 42.
    browse->setFixedWidth(browse->sizeHint().height() * 3 / 2);
    box->setAccessibleName(caption);
    // Wide enough for about 44 average characters; in the row the box also takes the spare width.
    box->setMinimumWidth(box->fontMetrics().averageCharWidth() * 44);
    return row({label(caption), {box, 1}, browse});
}

// Content goes in first, because widgets created without a parent join the window only then, and
// the focus can be set once they belong to it. The call returns after the window has closed.
void runWith(Form& form, QLayout* content, QWidget* focus)
{
    form.setContent(content);
    // Holds the window at the size its content asks for, so the user cannot resize it.
    form.layout()->setSizeConstraint(QLayout::SetFixedSize);
    focus->setFocus();
    form.runModal();
}

} // namespace

void frstscrn(Desktop& desktop)
{
    Form form(desktop, "frstscrn", importingData);
    // Makes the handler for either button. `importNow` is copied because it is a parameter of this
    // outer lambda and is gone by the time of the click; the form and the desktop outlast
    // runModal().
    const auto answer = [&](bool importNow) {
        return [&, importNow] {
            // An answer that cannot be kept, as on a full disk, closes the notice too: it comes again next time.
            const auto close = qScopeGuard([&] { form.release(); });
            // Written before the import window opens, so cancelling there does not bring the
            // notice back. The guard runs when the handler ends, which keeps the notice open
            // behind imp_data() until that returns. If the write throws, the import is skipped.
            form.store().sysinfo.change([](Settings& settings) { settings.frsttime = false; });
            if (importNow)
                imp_data(desktop);
        };
    };
    QPushButton* cmdOk = form.button("cmdOk", "&Ok", answer(true));
    QPushButton* cmdNope = form.button("cmdNope", "&Cancel", answer(false));
    // Enter starts the import, since OK is also the button given the focus below.
    cmdOk->setDefault(true);
    form.setCancelButton(cmdNope);

    // The basic edition's bar has no Utilities: there the notice is the one way to import.
    const QString later = form.session().gversion == Edition::Basic
                              ? "Click Cancel if you have none. This notice shows only once,\n"
                                "and this edition has no other way to import."
                              : "You can click Cancel and import later. At the main menu click Edit\n"
                                "and click Utilities to import.";
    auto* text = column({title("Upgrade Notice"), label("If you have names to import from Yesterpress\n"
                                                        "or Falvoria, click the OK button\n"
                                                        "\n" +
                                                        later)});
    runWith(form,
            column({row({column({symbol("import", 44), stretch}), Gap{}, text}), Gap{},
                    row({form.button("Command8", "Help", form.helpRequest("frstscrn")), stretch, cmdOk, cmdNope})}),
            cmdOk);
}

// Finding the file and importing it are separate steps: the chooser only fills the box, and the
// importer reads the box when Import is clicked. A path typed or pasted by hand works the same
// way.
void imp_data(Desktop& desktop)
{
    Form form(desktop, "imp_data", importingData);
    auto* txtFileName = new TextBox("txtFileName");
    QLayout* path = pathLine(form, "Find Cust.dbf:", txtFileName, "Command2",
                             [&] { return form.prompts().openFile("CUST.DBF", "Tables (*.dbf *.db)", "Select"); });
    // On a false result the window stays open with the path still in the box, so the user can
    // correct it and try again.
    QPushButton* cmdOk = form.button("cmdOk", "&Import", [&] {
        if (importEarlierRecipients(form.session(), txtFileName->text()))
            form.release();
    });
    QPushButton* cancel = form.button("Command1", "&Cancel", form.closer());
    cmdOk->setDefault(true);
    form.setCancelButton(cancel);

    auto* steps =
        column({label("STEP 1: Locate the old programs DBFS folder. To quickly find its location,\n"
                      "right-click on the desktop icon and click Properties. In the Shortcut tab look at Target."),
                label("STEP 2: Double-click on the Dbfs folder opening that folder, and double-click on\n"
                      "the file named Cust.dbf inserting its path into the field below. Click the Import button."),
                note("* If importing from Falvoria, the DBFS folder should be at c:\\VFalvoria2007\\DBFS\n"
                     "* If you are importing from Yesterpress Professional, the DBFS folder \n"
                     "should be locate at c:\\VYestPro\\DBFS")});
    // The path box gets the focus, ready for typing, while Enter still triggers Import as the
    // default button.
    runWith(
        form,
        column(
            {heading("Importing client data from Falvoria or Yesterpress Professional"), panel({}, steps), Gap{2}, path,
             Gap{},
             row({{note("If you do not have data to import, or you want\nto import at a later time, click Cancel."), 1},
                  cmdOk,
                  cancel})}),
        txtFileName);
}

void imp_rpts(Desktop& desktop)
{
    Form form(desktop, "imp_rpts", "Importing Reports from earlier version");
    auto* txtFileName = new TextBox("txtFileName");
    // A folder from the chooser goes through asStoredFolder() before it is shown. One typed by
    // hand reaches the importer just as it was typed.
    QLayout* path = pathLine(form, "Select Report (RPTS) Folder", txtFileName, "Command4",
                             [&] { return asStoredFolder(form.prompts().chooseFolder("Navigate to RPTS folder")); });
    // As with recipients, a false result leaves the window open for another try.
    QWidget* importNow = form.pictureButton("Command2", "import", "Import Now", [&] {
        if (importEarlierTemplates(form.session(), txtFileName->text()))
            form.release();
    });
    PictureButton* close = form.pictureButton("Command3", "close", "Close", form.closer());
    form.setCancelButton(close);

    auto* steps = column({label("(1) Locate the folder named RPTS (example c:\\vyest\\rpts)  "),
                          label("(2) Double click the mouse pointer on the Rpts folder.")});
    // Import Now is the one button here that imports. OK and Close both just close the window, and
    // there is no default button.
    runWith(form,
            column({heading("Import Report templates from an earlier version"), panel({}, steps), Gap{2}, path, Gap{},
                    row({importNow, close, stretch, form.button("cmdOk", "&OK", form.closer())})}),
            txtFileName);
}

} // namespace yp
