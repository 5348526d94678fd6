/*
 * Builds the Edit menu of a form together with the find window behind it. The find window keeps
 * track of the form's widget that last had the focus, and both the menu entries and the find
 * buttons ask it for the text box to act on at the moment they are used. Searches pass through
 * FindWindow::run(), which lets none start without a box and a text to look for.
 */
#include "screens/content_editors/edit_menu.h"

#include "screens/content_editors/text_target.h"
#include "screens/shell/form.h"
#include "screens/widgets/labels.h"
#include "screens/widgets/layouts.h"
#include "screens/widgets/text_boxes.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QMenuBar>

namespace yp {
namespace {

/// Floats over its form and remembers what is sought. It is no Form: closing one of those over an editor would
/// activate the editor, and so drop the very text being worked on.
class FindWindow : public QDialog {
public:
    using Search = void (FindWindow::*)(const TextTarget&);

    explicit FindWindow(Form& form);

    /// The form's box that has the focus, or had it before the menu bar took it.
    std::optional<TextTarget> target() const { return TextTarget::of(focused_); }
    bool canSearch() const { return target() && !sought_->text().isEmpty(); }

    void ask();

    /// Does one of the three below, if there is a box and something to look for.
    void run(Search search);
    void findAgain(const TextTarget& box);
    void replaceAndFindAgain(const TextTarget& box);
    void replaceAll(const TextTarget& box);

private:
    QPushButton* button(const QString& name, const QString& caption, Search search);
    Qt::CaseSensitivity sensitivity() const
    {
        return matchCase_->isChecked() ? Qt::CaseSensitive : Qt::CaseInsensitive;
    }
    void sayNotFound() const { form_.prompts().notice('"' + sought_->text() + "\" not found"); }

    Form& form_;
    // A QPointer, so that it turns null when the widget is deleted and does not dangle.
    QPointer<QWidget> focused_;
    TextBox* sought_ = new TextBox("txtLookFor");
    TextBox* replacement_ = new TextBox("txtReplaceWith");
    QCheckBox* matchCase_ = named("chkMatchCase", new QCheckBox("&Match case"));
};

FindWindow::FindWindow(Form& form) : QDialog(&form, Qt::Tool), form_(form)
{
    setObjectName("find");
    setWindowTitle("Find");
    // isAncestorOf() stops at the border of a window. The find window's own boxes therefore never
    // replace `focused_`, although the find window is a child of the form, and a search still goes
    // to the box the user came from. `now` is null when the application loses the focus, which
    // changes nothing either.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (form_.isAncestorOf(now) && !qobject_cast<QMenuBar*>(now))
            focused_ = now;
    });

    // As the default button, it is also pressed by Enter in either text box.
    QPushButton* find = button("cmdFindNext", "&Find Next", &FindWindow::findAgain);
    find->setDefault(true);
    auto* close = named("cmdFindClose", new QPushButton("Close"));
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    setLayout(column({captioned({{"Look for:", sought_}, {"Replace with:", replacement_}}), matchCase_,
                      row({find, button("cmdReplace", "&Replace", &FindWindow::replaceAndFindAgain),
                           button("cmdReplaceAll", "Replace A&ll", &FindWindow::replaceAll), close})},
                     12));
    layout()->setContentsMargins(windowMargin, windowMargin, windowMargin, windowMargin);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

QPushButton* FindWindow::button(const QString& name, const QString& caption, Search search)
{
    auto* result = named(name, new QPushButton(caption));
    // Clicks go through run(), so they meet the same conditions as the menu entries.
    connect(result, &QPushButton::clicked, this, [this, search] { run(search); });
    return result;
}

void FindWindow::ask()
{
    // A window that is already open stays where the user has moved it. A hidden one needs
    // adjustSize() first, as its width decides the position: with the form's right edge at x =
    // 1000 and a width of 300, its left edge goes to 700.
    if (!isVisible()) {
        // Over the form's top corner, where it hides none of the text.
        adjustSize();
        move(form_.geometry().topRight() - QPoint(width(), 0));
    }
    show();
    activateWindow();
    sought_->setFocus();
    sought_->selectAll();
}

void FindWindow::run(Search search)
{
    // The box is looked up once and passed on, so a search works on one box from start to end.
    if (const std::optional<TextTarget> box = target(); box && canSearch())
        (this->*search)(*box);
}

void FindWindow::findAgain(const TextTarget& box)
{
    if (!box.findNext(sought_->text(), sensitivity()))
        sayNotFound();
}

void FindWindow::replaceAndFindAgain(const TextTarget& box)
{
    // Replaces only when the selection is the sought text; otherwise it just finds the next match.
    // With "cat cat", looking for "cat" and replacing it with "dog", the first call selects a
    // "cat", the second turns it into "dog" and goes on to the other. Without Match case a
    // selected "Cat" counts too.
    if (box.selection().compare(sought_->text(), sensitivity()) != 0) {
        findAgain(box);
        return;
    }
    box.replaceSelection(replacement_->text());
    // The result is ignored on purpose of the sequence: a replacement has been made, so finding no
    // further match brings no notice.
    box.findNext(sought_->text(), sensitivity());
}

void FindWindow::replaceAll(const TextTarget& box)
{
    if (!box.replaceAll(sought_->text(), replacement_->text(), sensitivity()))
        sayNotFound();
}

} // namespace

MenuBar editMenuBar(Form& form)
{
    // The form is its parent and deletes it, so the entries below can keep the bare pointer for as
    // long as the form lives.
    auto* finder = new FindWindow(form);
    using Applies = bool (*)(const TextTarget&);
    // Lambdas without captures turn into plain function pointers, which lets all conditions share
    // the type `Applies`.
    const Applies always = [](const TextTarget&) { return true; };
    const Applies toSelection = [](const TextTarget& box) { return !box.selection().isEmpty(); };

    // Makes an entry that needs a text box. The box is sought afresh in both closures, since the
    // focus may have moved between the menu's building, its display and the command. They capture
    // by value because they outlive this function.
    const auto editing = [finder](const char* prompt, const char* key, const char* status, Applies applies,
                                  auto command) {
        return MenuEntry{.prompt = prompt,
                         .action =
                             [=] {
                                 if (const auto box = finder->target())
                                     box->apply(command);
                             },
                         .key = QKeySequence(key),
                         .status = status,
                         .enabled =
                             [=] {
                                 const auto box = finder->target();
                                 return box && applies(*box);
                             }};
    };
    // Makes an entry that repeats a search. It stays disabled until there is something in the
    // "Look for" box, whereas Find itself is made by `editing` and needs only a text box, as it is
    // the way to enter that text.
    const auto searching = [finder](const char* prompt, const char* key, const char* status,
                                    FindWindow::Search search) {
        return MenuEntry{.prompt = prompt,
                         .action = [=] { finder->run(search); },
                         .key = QKeySequence(key),
                         .status = status,
                         .enabled = [=] { return finder->canSearch(); }};
    };

    const std::vector<MenuEntry> entries{
        editing(
            "&Undo", "Ctrl+Z", "Reverse the most recent edit action",
            [](const TextTarget& box) { return box.canUndo(); }, [](auto* box) { box->undo(); }),
        editing(
            "&Redo", "Ctrl+R", "Repeat the action previously reversed with Undo",
            [](const TextTarget& box) { return box.canRedo(); }, [](auto* box) { box->redo(); }),
        separator(),
        editing("Cu&t", "Ctrl+X", "Remove selection and put it on the clipboard", toSelection,
                [](auto* box) { box->cut(); }),
        editing("&Copy", "Ctrl+C", "Copy selection and put it on the clipboard", toSelection,
                [](auto* box) { box->copy(); }),
        editing(
            "&Paste", "Ctrl+V", "Paste contents of the clipboard at the insertion point",
            [](const TextTarget&) { return !QApplication::clipboard()->text().isEmpty(); },
            [](auto* box) { box->paste(); }),
        editing("Select &All", "Ctrl+A", "Select all lines of text or objects in current window", always,
                [](auto* box) { box->selectAll(); }),
        separator(),
        editing("&Find...", "Ctrl+F", "Search for text", always, [finder](auto*) { finder->ask(); }),
        searching("Find A&gain", "Ctrl+G", "Repeat the last text search", &FindWindow::findAgain),
        searching("R&eplace And Find Again", "Ctrl+E", "Replace text and continue search",
                  &FindWindow::replaceAndFindAgain),
        searching("Replace All", "", "Replace all occurrences of the specified text", &FindWindow::replaceAll),
    };
    // The find window is a window of its own, so it is hidden explicitly when the form finishes.
    QObject::connect(&form, &QDialog::finished, finder, &QWidget::hide);
    return {"edit", {submenu("&Edit", entries, "Edit text or manipulate OLE objects")}};
}

} // namespace yp
