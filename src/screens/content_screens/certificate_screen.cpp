/*
 * Builds the shared body of the certificate preview pages and runs their choose-then-edit cycle. A
 * page's constructor first makes its blocks, message box and edit button, then calls setPage(),
 * which reads the stored pointers to lay out the page and its Tab order. Entering a block's box
 * goes to choose(), which remembers the block for editData() and marks its heading. The two are
 * kept apart: chosen_ says what will be edited, marked_ says what looks selected. Each of these
 * steps ends in refresh(), which is virtual, so a derived page can add its own part.
 */
#include "screens/content_screens/certificate_screen.h"

#include "base/dates.h"
#include "base/text.h"
#include "core/fill/fill.h"
#include "core/fill/slot_walk.h"
#include "screens/content_editors/content_editors.h"
#include "screens/content_screens/content_screens.h"
#include "screens/menus/cardinfo_menu.h"
#include "screens/shell/desktop.h"
#include "screens/widgets/buttons.h"
#include "screens/widgets/labels.h"
#include "screens/widgets/layouts.h"

namespace yp {

void CertificateScreen::addBlock(const Block& block)
{
    // The handler holds its own copy of the block, because the argument may be a temporary and the
    // box is entered long after this call.
    onEnter(block.box, [this, block] { choose(block); });
    blocks_.push_back(block);
}

QLayout* CertificateScreen::headedBlock(const QString& variable, const QString& boxName, const QString& usualKey,
                                        const QString& lineCaptions)
{
    const QString& title = *variables().find(headingVariableOf(variable));
    // The heading's name comes from the variable's by replacing its first three letters:
    // "txt340_2" gives "340_2" and so "txtTitl340_2". The variable's name must therefore begin
    // with a three-letter prefix.
    PaperText* heading = lineShowing(title, "txtTitl" + variable.mid(3), headingType);
    PaperText* box = boxEditing(*variables().find(variable), boxName, blockType);
    addBlock({.box = box,
              .heading = heading,
              .edit = [this, variable, usualKey] { editorOf(variable, usualKey); },
              .isLowerHalf = variable == "txt340_2" || variable == "txt340_3"});
    // Without captions the box takes the whole width; otherwise captions and box share it 1 to 4.
    if (lineCaptions.isEmpty())
        return column({heading, {box, 1}}, 0);

    auto* captions = new PaperText({}, blockType);
    captions->showText(lineCaptions);
    captions->standLevelWith({box});
    return column({heading, {row({{captions, 1}, {box, 4}}, 2), 1}}, 0);
}

void CertificateScreen::editorOf(const QString& variable, const QString& usualKey, const QString& year)
{
    // The usual key is only the starting value. The loop does not stop at a match, so if several
    // slots name the variable, the last one decides. A matching slot with an empty key also
    // replaces the usual one, and then no editor opens.
    QString whichdbf = usualKey;
    for (const Slot& slot : slotsOfCurrentTemplate(session())) {
        if (sameName(slot.code.variable, variable))
            whichdbf = slot.category.defaultdbf;
    }
    if (!whichdbf.isEmpty())
        editCategory(desktop(), whichdbf, year);
}

QLayout* CertificateScreen::messageBlock(const QString& boxName, const QString& caption)
{
    PaperText* box = lineShowing(variables().txt340_4, boxName, {.pixels = blockType.pixels, .italic = true}, 0);
    box->makeBox(caption);
    // Entering this box opens the message dialog straight away, whereas entering a block only
    // chooses it. It is not added to blocks_, so it can never become the target of Edit Data.
    onEnter(box, [this] { enterMessageBox(); });
    messageBox_ = box;
    return column({paperLabel(caption, headingType), {box, 1}}, 0);
}

QWidget* CertificateScreen::editButton(const QString& name, const QString& toolTip)
{
    return editButton_ = pictureButton(
               name, "edit", "Edit Data", [this] { editData(); }, toolTip);
}

QWidget* CertificateScreen::pageButton(const QString& toolTip, std::function<QString()> m_doit)
{
    // The destination is asked for when the button is pressed, not when it is built, and the walk
    // is handed on as it stands at that moment, with any steps made on this page.
    const auto turn = [this, m_doit] {
        desktop().showScreen([&] { return makeCertificateScreen(desktop(), m_doit(), walk()); });
    };
    return button("cmdPage", "Page", turn, toolTip);
}

void CertificateScreen::setPage(Paper* paper, const std::vector<QWidget*>& buttons)
{
    const auto close = [this] {
        // The message variable is blanked before the recipient form runs, so that the page's
        // message does not stay in the shared variables.
        variables().txt340_4 = " ";
        desktop().runform("recipient");
    };
    closeButton_ = closeButton("cmdRcpt", close, "Return to the Recipient Window");
    // The order of this chain is the Tab order. Blocks follow in the order in which they were
    // added.
    std::vector<QWidget*> chain{closeButton_};
    for (const Block& block : blocks_)
        chain.push_back(block.box);

    QVBoxLayout* controls = column({}, 6);
    for (QWidget* control : buttons) {
        control->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
        controls->addWidget(control);
        chain.push_back(control);
    }
    chain.push_back(messageBox_); // last, since merely reaching it opens a window

    paper->layout()->setContentsMargins(16, 10, 16, 14);
    setContent(row({{paper, 1}, column({controls, stretch, closeButton_})}, 14));
    setTabChain(chain);
    // Focus starts on Close because entering a block would choose it and entering the message box
    // would open its dialog.
    closeButton_->setFocus();
}

void CertificateScreen::showCaption(const QString& formWord)
{
    setWindowTitle("Occasion: " + the_occasion(state().occasion.occ_radio) + " - " + formatDate(state().page.the_date) +
                   formWord + state().current.the_form.trimmed());
}

// Edit Data stays disabled until choose() enables it, which happens when a block is entered.
void CertificateScreen::activate()
{
    closeButton_->setFocus();
    editButton_->setEnabled(false);
    refresh();
}

void CertificateScreen::refresh()
{
    // Headings are compared by address, so a null marked_ clears the mark from every block. The
    // marks are set before the base class shows the values.
    for (const Block& block : blocks_) {
        setBold(block.heading, block.heading == marked_);
        block.box->setMarked(block.heading == marked_);
    }
    ContentScreen::refresh();
}

QWidget* CertificateScreen::otherPane() const
{
    // With nothing chosen, F6 leads to the first block, so a page must have added at least one.
    // Otherwise it toggles: from the chosen box to the edit button, and from anywhere else back to
    // that box.
    if (!chosen_)
        return blocks_.front().box;
    return focusWidget() == chosen_->box ? editButton_ : chosen_->box;
}

void CertificateScreen::choose(const Block& block)
{
    chosen_ = block;
    marked_ = block.heading;
    editButton_->setEnabled(true);
    refresh();
}

void CertificateScreen::enterMessageBox()
{
    // Only the mark goes; chosen_ stays. After choosing "txt340_3" and then entering the message,
    // no heading is bold, yet Edit Data still opens the editor of that block.
    if (chosen_ && chosen_->isLowerHalf)
        marked_ = nullptr;
    refresh();
    editMessage();
}

void CertificateScreen::editMessage()
{
    // A dialog that was left without saving changes nothing here. After a save the text is read
    // back from the store, and the message's title becomes 25 blanks.
    if (!scrn0890(desktop()))
        return;
    variables().txt340_4 = storedMessage(store());
    variables().titl340_4 = QString(25, ' ');
    refresh();
}

void CertificateScreen::editData()
{
    // The choice is taken out of chosen_ before the editor runs, so each choice serves one edit
    // and a second press without choosing again brings the notice. The local copy keeps the action
    // alive while it runs.
    if (const std::optional<Block> block = std::exchange(chosen_, std::nullopt))
        block->edit();
    else
        prompts().notice("Please select information to edit by clicking on the screen");
    // The program may have ended while the editor or the notice was open; nothing is then reloaded
    // or redrawn.
    if (desktop().hasEnded())
        return;
    loaddflt(session());
    marked_ = nullptr;
    refresh();
    installCardinfo(desktop());
}

} // namespace yp
