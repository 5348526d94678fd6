/*
 * Runs a modal window in which recipients are browsed, added, saved and deleted one at a time.
 * editor_ keeps the place and the current recipient, while fields_ shows a copy; each action goes
 * to the editor, and refresh() then loads the boxes and sets the buttons. What was typed reaches
 * the editor only through save(), so moving to another record loads the boxes anew without it.
 */
#include "core/recipients/record_editor.h"
#include "screens/search/record_fields.h"
#include "screens/search/search_windows.h"
#include "screens/shell/small_windows.h"
#include "screens/widgets/buttons.h"
#include "screens/widgets/layouts.h"

namespace yp {
namespace {

class RecordWindow : public Form {
public:
    explicit RecordWindow(Desktop& desktop);

    void opened() override { fields_->focusName(); }

private:
    QWidget* browseButton(const QString& name, const QString& icon, const QString& caption, const QString& toolTip,
                          void (RecordEditor::*move)());
    void refresh();
    void save();
    void add();
    void remove();

    RecordEditor editor_{session()};
    RecordFields* fields_ = new RecordFields(*this);
    QWidget* cmdNew_rec_ = pictureButton(
        "cmdNew_rec", "new", "New", [this] { add(); }, "New Recipient");
    QWidget* cmdDel_ = pictureButton(
        "cmdDel", "delete", "Delete", [this] { remove(); }, "Delete Record");
    std::vector<QWidget*> browseButtons_;
};

RecordWindow::RecordWindow(Desktop& desktop) : Form(desktop, "scrn1101", "Client date and address information")
{
    auto* cmdCancl = pictureButton("cmdCancl", "close", "Close", closer(), "Return to the Recipient Window");
    setCancelButton(cmdCancl);
    setContent(
        column({{fields_, 1},
                Gap{2},
                row({pictureButton(
                         "cmdSve", "save", "Save", [this] { save(); }, "Save Record"),
                     cmdNew_rec_, cmdDel_, stretch,
                     browseButton("cmdTo_top", "first", "First Record", "First record", &RecordEditor::first),
                     browseButton("cmdPrev", "previous", "Previous", "Previous record", &RecordEditor::previous),
                     browseButton("cmdNxt", "next", "Next", "Next record", &RecordEditor::next),
                     browseButton("cmdTo_bott", "last", "Last Record", "Last record", &RecordEditor::last), stretch,
                     pictureButton("cmdHlp", "help", {}, helpRequest("scrn1101"), "Help"), cmdCancl})}));
    // Needs the finished content, since browseButtons_ is filled while the row of buttons is
    // built.
    refresh();
}

QWidget* RecordWindow::browseButton(const QString& name, const QString& icon, const QString& caption,
                                    const QString& toolTip, void (RecordEditor::*move)())
{
    // The pointer to member says which way to go, so four buttons share one handler. refresh()
    // follows even if the editor could not move.
    const auto browse = [this, move] {
        (editor_.*move)();
        refresh();
    };
    return browseButtons_.emplace_back(pictureButton(name, icon, caption, browse, toolTip));
}

void RecordWindow::refresh()
{
    // With no stored row and nothing being added, the boxes, Delete and the browse buttons are
    // off, but New stays on as the way to begin.
    const bool stored = editor_.isOnStoredRow();
    fields_->load(editor_.current());
    fields_->setEnabled(stored || editor_.isAdding()); // with no recipient left, typing would go nowhere
    cmdNew_rec_->setEnabled(!editor_.isAdding());
    cmdDel_->setEnabled(stored);
    for (QWidget* button : browseButtons_)
        button->setEnabled(stored);
}

void RecordWindow::save()
{
    // The editor's recipient is the base, so whatever has no box is kept. If the save is refused,
    // the typed texts stay for correction and only the gender goes back to the editor's.
    if (editor_.save(fields_->appliedTo(editor_.current())))
        refresh();
    else
        fields_->showGender(editor_.current().gender);
    fields_->focusName();
}

void RecordWindow::add()
{
    editor_.add();
    refresh();
    fields_->focusName();
}

void RecordWindow::remove()
{
    if (scrn9901(desktop()))
        editor_.remove();
    // Done after a "no" as well, which loads the boxes anew from the editor's recipient.
    refresh();
    fields_->focusName();
}

} // namespace

void scrn1101(Desktop& desktop)
{
    // The temporary window lives until the end of this statement, so it is destroyed once
    // runModal() returns.
    RecordWindow(desktop).runModal();
}

} // namespace yp
