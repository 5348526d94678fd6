/*
 * Builds the small modal windows for welcome, ordering, the user guide and confirming a deletion,
 * and runs the rebuilding of the indexes behind a progress window. Each modal window is a local
 * Form that gets its buttons and content and is then handed to runFixed() with one of its buttons.
 * The guide's button and openHelpFile() share openGuide(), which differs between them only in the
 * folder.
 */
#include "screens/shell/small_windows.h"

#include "core/ports/opener.h"
#include "core/shell/maker.h"
#include "core/shell/upkeep.h"
#include "screens/look/look.h"
#include "screens/shell/dialog_parts.h"
#include "screens/shell/work_window.h"
#include "screens/widgets/buttons.h"
#include "screens/widgets/labels.h"
#include "screens/widgets/layouts.h"

#include <QTimer>

namespace yp {
namespace {

using namespace std::chrono_literals;

// The Card edition has its name in capitals; the others show it as it is.
QLabel* editionTitle(const Form& form)
{
    const QString name = editionName(form.session().gversion);
    return named("lblEdition", title(form.session().gversion == Edition::Card ? name.toUpper() : name));
}

QLabel* pictureOf(const Form& form, const QString& file, int width)
{
    return picture(pathIn(form.session().folder.bmpp(), file), width);
}

// The line between the two parts holds a single space and separates them visibly within one label.
QString versionBlock()
{
    return QString(versionLine) + "\n \n" + publisherBlock;
}

QLayout* supportLine(Form& form)
{
    return row({label("For software support, please visit"), form.link("lblSupport", "/support.htm"), stretch}, 4);
}

// The result is kept until the "Loading...." notice is over, so the message about a missing reader
// comes after it and not together with it.
void openGuide(const Session& session, const QString& folder)
{
    const Opener::Result result = session.ports.opener.openDocument(pathIn(folder, manualfile));
    session.prompts().noticeAndWait("Loading....", 1s);
    if (result == Opener::Result::NoProgramForIt)
        session.prompts().show(
            {"Please install a PDF reader like Adobe PDF to open the manual", {}, Message::Icon::None});
}

} // namespace

void scrn0101(Desktop& desktop)
{
    Form form(desktop, "scrn0101", "Welcome");
    // The form is the timer's context object: if the user closes the window within the three
    // seconds, the form is destroyed and the timer no longer fires on it.
    QTimer::singleShot(3s, &form, form.closer());
    QPushButton* ok = dismissButton(form, "cmdOk", "&OK");
    runFixed(form,
             column({pictureOf(form, "timemach.bmp", 520), Gap{4}, editionTitle(form), label(versionBlock()),
                     row({form.link("lblHome", {}), stretch, ok})}),
             ok);
}

// Unlike scrn0101() this sets no timer, so the window stays until the user closes it.
void scrn0102(Desktop& desktop)
{
    Form form(desktop, "scrn0102", "Welcome");
    QPushButton* ok = dismissButton(form, "cmdOk", "&OK");
    QLayout* facts = column({editionTitle(form), label(versionBlock() + '\n' + webAddress), stretch});
    runFixed(
        form,
        column({row({pictureOf(form, "imemach.bmp", 200), facts, stretch}, 22), row({supportLine(form), Gap{16}, ok})},
               18),
        ok);
}

void scrn0202(Desktop& desktop)
{
    Form form(desktop, "scrn0202", QString("Order at ") + webAddress);
    QPushButton* close = form.button("cmdClose", "&Close", form.closer());
    form.setCancelButton(close); // Esc closes it, as it does every window that only informs
    QLayout* offer = column({stretch, title("Paper inserts for\n5-by-7-inch greeting\ncards."),
                             heading("100 Inserts - $7.95"), form.link("lblPaper", "/paper.htm"), stretch},
                            12);
    runFixed(form, column({row({pictureOf(form, "products3.bmp", 260), offer}, 22), row({stretch, close})}, 14), close);
}

void manual(Desktop& desktop)
{
    Form form(desktop, "manual", "Welcome");
    const Session& session = desktop.session();
    // The action does not release the form, so the window stays open behind the guide and the
    // guide can be opened again.
    QPushButton* guide =
        form.button("cmdmanual", "Program User Guide", [&] { openGuide(session, session.folder.root()); });
    guide->setIcon(icon("guide"));
    guide->setIconSize({28, 28});
    guide->setMinimumHeight(56);
    QPushButton* close = dismissButton(form, "cmdClose", "&Close");
    runFixed(form, column({guide, label(publisherBlock), supportLine(form), row({stretch, close})}, 16), close);
}

// Asks before a deletion and deletes nothing itself; the caller acts on the result. An empty
// `what` or `warning` leaves out its line.
bool scrn9901(Desktop& desktop, const QString& what, const QString& warning)
{
    Form form(desktop, "scrn9901", {});
    // Only the OK action changes this, so a window closed in another way counts as a refusal.
    bool del_rec = false;
    const auto confirm = [&] {
        del_rec = true;
        form.release();
    };
    QPushButton* ok = form.button("cmdOk", "&OK", confirm, "Delete the selected information?");
    QPushButton* cancel =
        form.button("cmdCancel", "&Cancel", form.closer(), "Return to the Recipient Window - No Changes");
    QBoxLayout* caution = column({title("Caution"), label("You are about to delete\nimportant information")}, 4);
    if (!what.isEmpty()) {
        QLabel* whatLine = named("lblWhat", label(what));
        setBold(whatLine, true);
        caution->addSpacing(4);
        caution->addWidget(whatLine);
    }
    if (!warning.isEmpty()) {
        QLabel* lasting = named("lblWarning", paragraph(warning));
        // Limits the warning to about 48 average characters, so it follows the font: at 7 pixels
        // each that is 336. Without the limit a long warning could stretch the window.
        lasting->setMaximumWidth(lasting->fontMetrics().averageCharWidth() * 48);
        caution->addWidget(lasting);
    }
    runFixed(form, column({row({symbol("caution", 48), caution, Gap{40}}, 16), row({stretch, ok, cancel})}, 18),
             cancel);
    return del_rec;
}

void reindexWithWindow(Desktop& desktop)
{
    {
        // The inner block removes the progress window before the notice appears. If reindex()
        // throws, the window goes as well and the notice is skipped.
        WorkWindow window("reindex", "REINDEX", {}, WorkWindow::Lines::Many);
        reindex(desktop.session().store, window.progress());
    }
    desktop.session().prompts().notice("Indexing completed");
}

// Opens the same file name as manual() does, but from the help folder instead of the program's
// root.
void openHelpFile(Desktop& desktop)
{
    openGuide(desktop.session(), desktop.session().folder.help());
}

} // namespace yp
