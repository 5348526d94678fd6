/*
 * Builds a card screen from a CardLayout: an insert with two sides of text slots, and a pane with
 * the data bank and the buttons. Entering a slot puts its variable in location_, which decides the
 * slot that refresh() marks, the box otherPane() returns to and the place where chooseTopic() puts
 * a topic. Entering the message line clears location_ and opens the message window instead. Work
 * on design_ runs from ks_setup() in opened() to ks_close() in released().
 */
#include "screens/content_screens/card_screen.h"

#include "base/dates.h"
#include "core/catalogue/template_files.h"
#include "core/fill/fill.h"
#include "report/template_file.h"
#include "screens/content_screens/card_dialogs.h"
#include "screens/content_screens/content_screens.h"
#include "screens/content_screens/data_bank_panel.h"
#include "screens/menus/cardinfo_menu.h"
#include "screens/shell/desktop.h"
#include "screens/widgets/buttons.h"
#include "screens/widgets/labels.h"
#include "screens/widgets/layouts.h"

#include <QPainter>

namespace yp {
namespace {

constexpr auto script = "Dancing Script";
constexpr PaperType nameType{.family = script, .pixels = 28, .alignment = Qt::AlignHCenter, .accented = true};
constexpr PaperType headingType{.family = script, .pixels = 20, .alignment = Qt::AlignHCenter, .accented = true};
constexpr PaperType messageType{.family = script, .pixels = 16, .alignment = Qt::AlignCenter, .accented = true};
constexpr PaperType slotType{.pixels = 16, .alignment = Qt::AlignCenter};

/// A side of the insert that has print on it, inside its border.
class PrintedSide : public QWidget {
public:
    explicit PrintedSide(QLayout* content)
    {
        content->setContentsMargins(12, 8, 12, 12);
        setLayout(content);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(palette().link().color());
        // Draws two nested outlines, with corner radii of 7.5 and 5.5 so that the curves run
        // parallel. The half pixel centres a one-pixel pen on whole pixels.
        for (const double inset : {0.5, 2.5})
            painter.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), 8 - inset, 8 - inset);
    }
};

QWidget* blankSide(const PaperType& type)
{
    auto* side = new QWidget;
    side->setLayout(column({stretch, paperLabel("This side is blank", type, "lblBlank"), stretch}));
    return side;
}

/// The colour in which a design prints the recipient's name.
std::optional<QColor> accentOf(const Template& design)
{
    // The first object that mentions {person} decides, in band order; without one there is no
    // accent.
    for (const Band& band : design.bands) {
        for (const ReportObject& object : band.objects) {
            if (object.text.contains("{person}"))
                return object.style.color;
        }
    }
    return {};
}

} // namespace

CardScreen::CardScreen(Desktop& desktop, const CardLayout& layout)
    : ContentScreen(desktop, layout.screen, "Card Information", RecipientWalk(desktop.session())), design_(session())
{
    buildInsert(layout);
    setContent(row({{insert_, 1}, buildControls(layout)}, 14));

    // findChild sees only widgets that already belong to this form, so this has to follow
    // setContent.
    for (const auto& [name, toolTip] : layout.toolTips.asKeyValueRange())
        findChild<QAbstractButton*>(name)->setToolTip(toolTip);
    for (const auto& [name, caption] : layout.captions.asKeyValueRange())
        findChild<QAbstractButton*>(name)->setText(caption);

    // The message line comes after the topics, since merely reaching it opens a window and disables them.
    std::vector<QWidget*> chain{closeButton_};
    for (const SlotView& slot : slots_)
        chain.push_back(slot.box);
    chain.insert(chain.end(), dataBank_->buttons().begin(), dataBank_->buttons().end());
    chain.insert(chain.end(), {messageLine_, messageButton_});
    for (const char* name : {"cmdS0805preview", "cmdS0805prt", "cmdS0805pn", "cmdS0805nn", layout.helpButton})
        chain.push_back(findChild<QWidget*>(name));
    setTabChain(chain);
}

void CardScreen::buildInsert(const CardLayout& layout)
{
    // The left side is built first because both calls append to slots_, whose order becomes the
    // tab order and whose first entry is otherPane()'s fallback.
    QLayout* leftSlots = buildSlots(layout, CardSlot::Side::Left);
    QLayout* rightSlots = buildSlots(layout, CardSlot::Side::Right);

    messageLine_ = lineShowing(variables().txt102_2, layout.messageLine, messageType, 2);
    messageLine_->makeBox("Personal message");
    onEnter(messageLine_, [this] { enterMessageLine(); });

    QWidget* left = leftSlots ? new PrintedSide(leftSlots) : blankSide(lineType);
    QWidget* right = new PrintedSide(column({headerLines(nameType), {rightSlots, 1}, messageLine_}, 6));

    insert_ = new Paper({780, 560});
    insert_->setLayout(row({{left, 1}, {right, 1}}, 20));
    insert_->layout()->setContentsMargins(10, 10, 10, 10);
}

/// Null for a side without slots.
QLayout* CardScreen::buildSlots(const CardLayout& layout, CardSlot::Side side)
{
    std::vector<LayoutItem> items;
    for (const CardSlot& slot : layout.slots) {
        if (slot.side != side)
            continue;
        const QString variable = slot.variable;
        // Both lookups are dereferenced at once, so the slot's variable and its heading variable
        // must exist among the page's variables.
        PaperText* heading = lineShowing(*variables().find(headingVariableOf(variable)), slot.headingBox, headingType);
        PaperText* box = boxEditing(*variables().find(variable), slot.box, slotType);
        box->setSelectsOnEntry(true);
        // MovesOn lets Tab leave the box; with Typed it goes into the text as a character.
        box->setTabChangesFocus(slot.tab == CardSlot::Tab::MovesOn);
        onEnter(box, [this, variable] { enterSlot(variable); });
        slots_.push_back({variable, heading, box});
        // The height acts as a stretch factor, so only proportions count: 162 and 120 share a side
        // at about 57 to 43.
        items.emplace_back(column({heading, {box, 1}}, 0), slot.height);
    }
    return items.empty() ? nullptr : column(items, 2);
}

QLayout* CardScreen::buildControls(const CardLayout& layout)
{
    dataBank_ = new DataBankPanel(*this, [this](const Topic& topic) { chooseTopic(topic); });
    closeButton_ = closeButton(
        "cmdS0805rcpt", [this] { leave(); }, "Return to the Recipient Window");
    messageButton_ = pictureButton(
        "cmdS0801message", "message", "Message", [this] { editMessage(); }, "Edit Message");

    auto* actions = new QGridLayout;
    actions->setSpacing(6);
    for (QWidget* action : std::initializer_list<QWidget*>{
             messageButton_,
             pictureButton(
                 "cmdS0805preview", "preview", "Preview", [this] { preview(); }, "Print Preview"),
             pictureButton(
                 "cmdS0805prt", "print", "Print", [this] { print(); }, "Print"),
             pictureButton(
                 "cmdS0805pn", "previous", "Previous", [this] { previous(); }, "Previous"),
             pictureButton(
                 "cmdS0805nn", "next", "Next", [this] { next(); }, "Next"),
             pictureButton(layout.helpButton, "help", "Help", helpRequest("scrn0805"), "Help")}) {
        // Ignoring the width hints keeps a long caption from widening its column. The count taken
        // before each insertion gives the cell in rows of three: the fourth button, at count 3,
        // goes to row 1, column 0.
        action->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        actions->addWidget(action, actions->count() / 3, actions->count() % 3);
    }
    return column({dataBank_, stretch, actions, closeButton_});
}

void CardScreen::opened()
{
    // The close button is a neutral place to start, since focus in a slot or on the message line
    // sets off enterSlot() or enterMessageLine().
    closeButton_->setFocus();
    walk().begin();
    refresh();
    guard([this] {
        design_.ks_setup();
        const std::optional<TemplateEntry> entry = currentEntry(session());
        // With no current entry, or no accent in its template, the insert keeps the colour it has.
        if (const auto accent = entry ? accentOf(loadTemplate(templateFile(session(), *entry))) : std::nullopt)
            insert_->setAccent(*accent);
    });
    installCardinfo(desktop());
}

void CardScreen::released()
{
    design_.ks_close();
}

void CardScreen::refresh()
{
    setWindowTitle("FORM: " + state().current.the_form.trimmed() + "   " + formatDate(state().page.the_date));
    for (const SlotView& slot : slots_) {
        // An empty location_ matches no slot, so after the message line has been entered every
        // slot is plain.
        setBold(slot.heading, slot.variable == location_);
        slot.box->setMarked(slot.variable == location_);
    }
    ContentScreen::refresh();
}

QWidget* CardScreen::otherPane() const
{
    // Without a current slot the first one is offered, which needs a layout with at least one
    // slot. Otherwise focus swaps between the slot's box and the data bank.
    const auto current = std::ranges::find(slots_, location_, &SlotView::variable);
    if (current == slots_.end())
        return slots_.front().box;
    return focusWidget() == current->box ? dataBank_->currentButton() : current->box;
}

void CardScreen::enterSlot(const QString& variable)
{
    // Must come before refresh(), which marks the slot named here.
    location_ = variable;
    refresh();
    dataBank_->enableFor(slotSizeOf(variable));
    dataBank_->SetBtnBold(variables().find(headingVariableOf(variable))->trimmed());
}

void CardScreen::enterMessageLine()
{
    // No slot is current from here on, and the data bank stays disabled until enterSlot() enables
    // it for a slot again.
    location_.clear();
    dataBank_->the_disable();
    messageButton_->setEnabled(false);
    refresh();
    guard([this] { editMessage(); });
    // A disabled widget cannot take focus, so the button is enabled first. Moving focus off the
    // line also means that the next visit to it counts as a new entry.
    messageButton_->setEnabled(true);
    messageButton_->setFocus();
}

void CardScreen::chooseTopic(const Topic& topic)
{
    // The picker is passed in as a function, so applyTopic can ask for an item of a numbered list
    // without knowing the desktop.
    applyTopic(session(), design_, location_, topic,
               [this](const TextTable& list) { return pickItem(desktop(), list); });
    refresh();
}

void CardScreen::editMessage()
{
    // The text is read back from the store only when the window reports true; otherwise the
    // variable keeps what it had.
    if (scrn0890(desktop()))
        variables().txt102_2 = storedMessage(store());
    refresh();
}

void CardScreen::leave()
{
    // The question comes up only for a changed design. No name means that it is not kept, and the
    // screen is left either way.
    if (const std::optional<QString> name = design_.made_chgs() ? rptname(desktop()) : std::nullopt)
        design_.keepAs(*name);
    desktop().runform("recipient");
}

} // namespace yp
