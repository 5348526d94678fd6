/*
 * Builds the panel on which a template is chosen, and keeps the tree, the sample picture, the
 * template box and the window's caption in step with the current template in the form's state. A
 * pick in the tree comes to pick(), which has the template accepted or refused and then calls
 * refresh(). refresh() reads the session and the state anew, so it can follow a change made
 * anywhere. It ends by testing the offer in deletable_ again, because the button for deleting may
 * stay enabled only while that offer still fits the template in the box.
 */
#include "screens/recipient/template_panel.h"

#include "base/error.h"
#include "base/text.h"
#include "core/catalogue/template_files.h"
#include "screens/look/shades.h"
#include "screens/recipient/controls.h"
#include "screens/recipient/instructions_panel.h"
#include "screens/recipient/requests.h"
#include "screens/recipient/sample_picture.h"
#include "screens/recipient/template_tree_view.h"
#include "screens/shell/small_windows.h"
#include "screens/templates/template_windows.h"
#include "screens/widgets/labels.h"
#include "screens/widgets/layouts.h"
#include "screens/widgets/text_boxes.h"

namespace yp {
namespace {

/// The instructions call the template box the yellow field.
void tintYellow(QWidget& box)
{
    // The yellow is mixed into the box's own base colour, in a smaller share (0.18 against 0.24)
    // when the palette is dark.
    QPalette palette = box.palette();
    const QColor base = palette.base().color();
    palette.setColor(QPalette::Base, mixed(base, QColor(255, 208, 40), isDark(palette) ? 0.18 : 0.24));
    box.setPalette(palette);
}

/// A box that reads as small print, but can still be scrolled.
void makeQuiet(MemoBox& box)
{
    useSmallType(&box);
    box.setReadOnly(true);
    box.setFrameShape(QFrame::NoFrame);
    box.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff); // a blank at the end of a full line would bring it up
    box.document()->setDocumentMargin(0);
    // Measured after the small type is set, so that it fits three lines of that font: a line
    // spacing of 15 gives 3 * 15 + 2 = 47 pixels.
    box.setFixedHeight(3 * box.fontMetrics().lineSpacing() + 2);
    box.viewport()->setAutoFillBackground(false);
    QPalette palette = box.palette();
    palette.setColor(QPalette::Text, palette.placeholderText().color());
    box.setPalette(palette);
}

} // namespace

TemplatePanel::TemplatePanel(Form& form)
    : form_(form),
      tree_(named("lstRpt_Choice", new TemplateTreeView([this](const TemplateLeaf& leaf) {
                      // tree_ is read when the callback runs, not when it is made, so the callback
                      // may use the member that is still being initialised here.
                      form_.act([&] { pick(leaf); });
                      tree_->highlightOnly(form_.state().current.the_form); // the pick may have been refused
                  }))),
      picture_(named("rptImage", new SamplePicture)),
      name_(described("Selected print template", new TextBox("txtThe_form"))), contents_(new MemoBox("edtCatag"))
{
    FloatingPanel* instructions = makeInstructionsPanel(form);
    const auto instruct = [instructions] { instructions->present(); };
    QPushButton* select = compact(form.button("Command4", "SELECT", instruct, turnBackTip));
    form.onClick(picture_, instruct);
    passOverByTab({select});

    tree_->setAccessibleName("Print Templates");
    name_->setDisplayOnly();
    tintYellow(*name_);
    contents_->setAccessibleName("Content of the template");
    makeQuiet(*contents_);

    QLayout* choice = column({row({heading("Print Templates"), stretch, select}),
                              {tree_, 1},
                              row({label("Print Template Setting"), {name_, 1}}),
                              contents_},
                             6);
    setLayout(column({panel({}, row({{choice, 1}, picture_}, 10))}));
    // The box is only hidden, so refresh() can fill it in every edition.
    contents_->setHidden(form.session().gversion == Edition::Basic);
}

void TemplatePanel::refresh()
{
    const Session& session = form_.session();
    const CurrentTemplate& current = form_.state().current;
    const std::optional<TemplateEntry> entry = currentEntry(session);
    const bool isCard = entry && !entry->isCertificate();

    // The tree is filled before the highlight is tested, since a changed catalogue replaces all
    // the leaves. Without a current entry the empty name takes the highlight off a leaf that has a
    // report.
    tree_->filltreecontrol(templateFolders(session, checks_));
    tree_->highlightOnly(entry ? entry->report : QString());
    picture_->setFile(isCard && session.gversion == Edition::Card ? cardInsertPicture(session)
                                                                  : samplePicture(session, entry));
    // Must come before the box gets its new text, or the names would never differ. While the name
    // is unchanged the caption is left alone, so the spaced one of chooseCardInsert() survives a
    // refresh.
    if (name_->text() != current.the_form || isBlank(form_.windowTitle()))
        showCaption(false);
    name_->showText(current.the_form);
    contents_->setPlainText(current.catag);

    // This can only turn the button off; chooseCardInsert() is what turns it on.
    if (isCard && session.settings().aln_type == 0)
        enable("cmdGo", false);
    keepOrWithdrawOffer();
}

// The sample is shown first, so it appears even for a template that is then refused. A leaf
// without an entry changes nothing but the picture.
void TemplatePanel::pick(const TemplateLeaf& leaf)
{
    const Session& session = form_.session();
    const std::optional<TemplateEntry> entry = entryOfLeaf(session, leaf);
    picture_->setFile(samplePicture(session, entry));
    if (!entry)
        return;
    // A damaged design is refused as a template, but the user can still be rid of it from here.
    if (checks_.isDamaged(session.reportFolder(), *entry))
        offerDeletingDamaged(entry->scrnname.trimmed());
    if (!pickTemplate(session, *entry))
        return;
    // Offered before refresh(), which tests the offer again, and taken from the state, so that the
    // picked template and the one in the box are the same.
    offerDeleting(form_.state().current.m_scrnname);
    refresh();
    // refresh() leaves the caption alone when the same template is picked again, so it is written
    // here in any case.
    showCaption(false);
}

void TemplatePanel::chooseCardInsert()
{
    // If tab() yields false, the offer, the button and the name stay as they were, but the form is
    // still activated and the caption and picture still change.
    if (tab(form_.desktop())) {
        offerDeleting({});
        enable("cmdGo", true);
        if (const std::optional<TemplateEntry> entry = currentEntry(form_.session()))
            form_.state().current.the_form = entry->report.trimmed();
    }
    form_.activate();
    showCaption(true);
    picture_->setFile(cardInsertPicture(form_.session()));
}

void TemplatePanel::deleteTemplate()
{
    const Session& session = form_.session();
    // The entry is held by value, so its fields can still be read after the template has been
    // erased.
    const std::optional<TemplateEntry> entry = session.store.scrntabl.byKey(deletable_.picked);
    const QString what =
        entry ? "Template: " + nameInTree(session, *entry) + (deletable_.damaged ? " (damaged)" : "") : QString();
    const bool del_rec = scrn9901(form_.desktop(), what,
                                  entry && entry->userrpt
                                      ? "This is a design of your own, which Restore Default Reports cannot bring back."
                                      : QString());
    // The offer ends whatever the answer was: another deletion needs another pick. Its fields were
    // used above, so it must not be emptied earlier.
    offerDeleting({});
    if (!del_rec || !entry)
        return;
    // Compared before the erasing, while the state still names the template that was current when
    // the user was asked.
    const bool wasCurrent = sameName(entry->scrnname, form_.state().current.m_scrnname);
    const QStringList missing = eraseTemplate(session, *entry);
    refresh();
    if (wasCurrent)
        showCaption(true);
    // Thrown last, so that the tree and the caption already show the deletion when the error is
    // reported. Only the first of the missing files is named.
    if (!missing.isEmpty())
        throw Error("File " + missing.first() + " does not exist.");
}

void TemplatePanel::design()
{
    // A design saved under a new name stands in the tree as if it had been picked there.
    if (const std::optional<QString> adopted = requestDesign(form_)) {
        // The order counts: refresh() tests the new offer and brings the new leaf into the tree,
        // and only then can showCurrent() find it. Highlighting it there does not call pick().
        offerDeleting(*adopted);
        refresh();
        tree_->showCurrent(form_.state().current.the_form);
    }
}

void TemplatePanel::showCaption(bool spacedOut)
{
    form_.setWindowTitle((spacedOut ? "Recipient  -  Form: " : "Recipient - Form: ") +
                         form_.state().current.the_form.trimmed());
}

void TemplatePanel::enable(const QString& button, bool enabled)
{
    // Looks the widget up by its object name among the form's children, so the name must be that
    // of an existing one.
    form_.findChild<QWidget*>(button)->setEnabled(enabled);
}

void TemplatePanel::offerDeleting(const QString& m_scrnname)
{
    // Picked and in the box are the same template here. An empty name withdraws the offer.
    deletable_ = {m_scrnname, m_scrnname};
    keepOrWithdrawOffer();
}

void TemplatePanel::offerDeletingDamaged(const QString& m_scrnname)
{
    // The two names differ here: with A in the box and a damaged B picked, B is offered for as
    // long as A stays current.
    deletable_ = {m_scrnname, form_.state().current.m_scrnname, true};
    keepOrWithdrawOffer();
}

void TemplatePanel::keepOrWithdrawOffer()
{
    const CurrentTemplate& current = form_.state().current;
    // A blank form name ends an ordinary offer but not that of a damaged template, which does not
    // depend on a usable one being current.
    const bool stands = !deletable_.picked.isEmpty() && deletable_.inBox == current.m_scrnname &&
                        (deletable_.damaged || !isBlank(current.the_form));
    // Emptied altogether, so that the offer does not come to life again when the earlier template
    // returns to the box.
    if (!stands)
        deletable_ = {};
    enable("cmdDel_svd", stands);
}

void TemplatePanel::resizeEvent(QResizeEvent*)
{
    constexpr int panelMargins = 22;
    // The sheet fills the height unless that takes over half the width: at a height of 622 it asks
    // for widthFor(600), but a panel 700 wide allows at most 350.
    picture_->setFixedWidth(std::min(SamplePicture::widthFor(height() - panelMargins), width() / 2));
}

} // namespace yp
