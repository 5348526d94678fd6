/*
 * Builds the designer's menu bar and the menu that opens on the page, both of which lead to the
 * same command functions. The entries keep a reference to the Workbench, so it has to outlive the
 * menus. Conditions are stored as functions rather than values, because the bar is built once
 * while the document goes on changing.
 */
#include "screens/designer/designer_menus.h"

#include "core/designer/edits.h"
#include "core/ports/printing.h"
#include "screens/designer/commands.h"
#include "screens/designer/dialogs.h"

#include <QMenu>

namespace yp {
namespace {

// `command` is a plain function pointer that returns nothing. Commands with a result, such as
// saveDesign(), are therefore wrapped in a lambda without captures, which converts to such a
// pointer and drops the result.
MenuEntry entry(const Workbench& bench, const QString& prompt, void (*command)(const Workbench&), const QString& status,
                const QKeySequence& key = {}, std::function<bool()> enabled = {})
{
    return {.prompt = prompt,
            .action = [&bench, command] { command(bench); },
            .key = key,
            .status = status,
            .enabled = std::move(enabled)};
}

MenuEntry filePad(const Workbench& bench, const Form::Action& close)
{
    return submenu(
        "&File",
        {{.prompt = "&Close", .action = close, .status = "Close the frontmost file"},
         separator(),
         entry(
             bench, "&Save", [](auto& own) { saveDesign(own); }, "Save the current file", QKeySequence("Ctrl+S")),
         entry(
             bench, "Sa&ve As..", [](auto& own) { saveAsDialog(own); }, "Save the current file with a new name"),
         entry(bench, "&Revert", revertDesign, "Revert to last saved version of file", {},
               [&bench] { return bench.document.isModified(); }),
         separator(),
         entry(
             bench, "Pr&int Setup...",
             [](auto& own) {
                 own.form.session().ports.printers.pageSetup(own.document.design().page.size, "Print Setup");
             },
             "Specify printer and print options"),
         entry(bench, "&Print...", printDesign, "Print text file, contents of the Command window or clipboard"),
         entry(bench, "Print Pre&view", previewDesign, {})},
        "Save, print or close the template");
}

MenuEntry editPad(const Workbench& bench)
{
    // Shared by Cut and Copy. Paste goes without a condition, since it depends on the clipboard
    // and not on the selection.
    const auto hasSelection = [&bench] { return !bench.document.selection().isEmpty(); };
    return submenu(
        "&Edit",
        {entry(
             bench, "&Undo", [](auto& own) { own.document.history().undo(); }, "Reverse the most recent edit action",
             QKeySequence("Ctrl+Z"), [&bench] { return bench.document.history().canUndo(); }),
         entry(
             bench, "&Redo", [](auto& own) { own.document.history().redo(); },
             "Repeat the action previously reversed with Undo", QKeySequence("Ctrl+R"),
             [&bench] { return bench.document.history().canRedo(); }),
         separator(),
         entry(bench, "Cu&t", cutSelection, "Remove selection and put it on the clipboard", QKeySequence("Ctrl+X"),
               hasSelection),
         entry(bench, "&Copy", copySelection, "Copy selection and put it on the clipboard", QKeySequence("Ctrl+C"),
               hasSelection),
         entry(bench, "&Paste", pasteClipboard, "Paste contents of the clipboard at the insertion point",
               QKeySequence("Ctrl+V")),
         separator(),
         entry(bench, "Select &All", selectEverything, "Select all lines of text or objects in current window",
               QKeySequence("Ctrl+A"))},
        "Edit text or manipulate OLE objects");
}

} // namespace

MenuBar rpt(const Workbench& bench, const std::vector<QToolBar*>& toolBars, const Form::Action& close)
{
    // The list of bars is copied into the action, because the caller's vector may be gone when the
    // user picks the entry: the designer's window keeps its own only during construction. The bars
    // themselves are not owned.
    const MenuEntry toolBarsEntry{.prompt = "&Toolbars...",
                                  .action = [&bench, toolBars] { toolBarsDialog(bench.form.desktop(), toolBars); },
                                  .status = "Shows, hides, or customizes toolbars"};
    return {"rpt", {filePad(bench, close), editPad(bench), submenu("&View", {toolBarsEntry})}};
}

void showObjectMenu(const Workbench& bench, QPoint onScreen)
{
    // Lives on the stack for a single opening and takes its actions with it when the function
    // returns.
    QMenu menu(&bench.form);
    // `action` is copied into the connection, since the parameter ends with this call while the
    // slot runs later, inside exec(). The command then runs through the form's act().
    const auto add = [&](const QString& prompt, const Form::Action& action) {
        QAction* added = menu.addAction(prompt, &menu, [&bench, action] { bench.form.act(action); });
        // Set once is enough, because the menu is built anew each time and the selection is read
        // at that moment.
        added->setEnabled(!bench.document.selection().isEmpty());
        return added;
    };
    add("Cu&t", [&] { cutSelection(bench); });
    add("&Copy", [&] { copySelection(bench); });
    // Overrides the state that `add` has just set: pasting needs no selected object.
    add("&Paste", [&] { pasteClipboard(bench); })->setEnabled(true);
    // Uses the same step name and the same edit as the Delete key in the designer's window, so the
    // history shows no difference.
    add("&Delete", [&] { editSelection(bench, "Delete", removeObjects); });
    menu.addSeparator();
    add("Bring to &Front", [&] { editSelection(bench, "Bring to Front", bringToFront); });
    add("Send to &Back", [&] { editSelection(bench, "Send to Back", sendToBack); });
    // Blocks until the menu has closed, which keeps the locals that the actions refer to alive
    // while a command runs.
    menu.exec(onScreen);
}

} // namespace yp
