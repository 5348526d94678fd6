/*
 * Takes a recipient's name, email and dates and keeps the chosen occasion in step with the field
 * in use. Texts go to the form's typed recipient as they change, while dates are taken when their
 * box is left and can be refused. Entering a field of another occasion, or picking its option,
 * leads to choose, which changes the session and then calls changed_. For the way back, refresh
 * compares the typed state with shown_, the copy last displayed, before it rewrites a birth or
 * anniversary date.
 */
#include "screens/recipient/entry_panel.h"

#include "core/output/request.h"
#include "core/recipients/typed_recipient.h"
#include "screens/look/look.h"
#include "screens/output/output_windows.h"
#include "screens/recipient/controls.h"
#include "screens/widgets/labels.h"
#include "screens/widgets/layouts.h"
#include "screens/widgets/option_group.h"
#include "screens/widgets/text_boxes.h"

#include <QKeyEvent>

namespace yp {
namespace {

// Their numbers run from 1 to 3. They serve as option numbers and, less 1, as grid columns.
constexpr Occasion allOccasions[] = {Occasion::Birthday, Occasion::Anniversary, Occasion::OwnDate};

bool isEnter(const QKeyEvent& event)
{
    // Qt tells the main key, Return, from the one on the number pad, Enter.
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

/// Enter, or its last digit, leads to a button: entering the next date box would change the occasion.
class OccasionDateBox : public DateBox {
public:
    OccasionDateBox(Form& form, const QString& name) : DateBox(name), form_(form) {}

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        // Enter is kept from the base class. After any other key the base class may have moved the
        // focus on, and the test below then sends it to the button instead. Basic hides the save
        // button, so there it goes to the preview.
        if (!isEnter(*event))
            DateBox::keyPressEvent(event);
        if (isEnter(*event) || form_.focusWidget() != this)
            focusOn(form_, form_.session().gversion == Edition::Basic ? "cmdS1001prvw" : "cmdAddrec");
    }

private:
    Form& form_;
};

} // namespace

EntryPanel::EntryPanel(Form& form, Form::Action changed)
    : form_(form), changed_(std::move(changed)), basic_(form.session().gversion == Edition::Basic),
      person_(described("Enter a Name", new TextBox("txtPerson"))),
      email_(described("Enter Email Address", new TextBox("txtEmailID", 50))),
      occasions_(new OptionGroup("opgOcc_radio", {"&Birthday Date", "&Anniversary Date", "&On This Day"})),
      birthDate_(described("Birth date", new OccasionDateBox(form, "txtBrth_date"))),
      anniversary_(described("Anniversary date", new OccasionDateBox(form, "txtanniv_date"))),
      ownDate_(described("Occasion date", new OccasionDateBox(form, "txtothr_date"))),
      description_(described("Enter occasion", new TextBox("txtusr_def_de"))),
      milestone_(described("Selected birthday milestone", new TextBox("txtmilest"))),
      pickMilestone_(form.button(
          "cmdMile_but", "SELECT", [&form] { milestn(form.desktop(), form.state().occasion.occ_radio); }, turnBackTip)),
      save_(form.button(
          "cmdAddrec", "Save Recipient's Data", [this] { save(); }, "Add name and date to database"))
{
    layOut();
    // The first fill comes before the fields are connected, so it cannot set off their handlers.
    showTyped();
    connectFields();
}

void EntryPanel::layOut()
{
    email_->setPlaceholderText("(optional)");
    description_->setPlaceholderText(description_->toolTip());
    milestone_->setDisplayOnly();
    milestone_->setMaximumWidth(170);
    save_->setIcon(icon("save"));
    useSmallType(save_);

    // Each option stands over its own fields, with room for its caption to turn bold.
    auto* dates = new QGridLayout;
    dates->setContentsMargins({});
    dates->setHorizontalSpacing(controlSpacing);
    dates->setVerticalSpacing(controlSpacing / 2);
    for (const Occasion occasion : allOccasions) {
        const int place = static_cast<int>(occasion) - 1;
        QAbstractButton* option = occasions_->option(place + 1);
        // Measures the width with the caption in bold and then turns it back, so that the columns
        // do not shift when refresh makes an option bold.
        setBold(option, true);
        option->setMinimumWidth(option->sizeHint().width());
        setBold(option, false);
        option->setFocusPolicy(Qt::ClickFocus);
        // The own date has number 3 and so column 2. Its option spans two columns because the
        // description stands beside the date box, in column 3.
        dates->addWidget(option, 0, place, 1, occasion == Occasion::OwnDate ? 2 : 1, Qt::AlignLeft);
        dates->addWidget(dateBox(occasion), 1, place, Qt::AlignLeft);
    }
    dates->addWidget(description_, 1, 3);
    dates->setColumnStretch(3, 1);
    occasions_->arrange(dates);

    QLabel* emailCaption = label("Email");
    QLayout* content =
        column({row({heading("Name"), {person_, 1}, emailCaption, {email_, 1}}), Gap{4}, heading("Date to Commemorate"),
                occasions_, Gap{4},
                row({label("Milestone Setting"), {milestone_, 100}, compact(pickMilestone_), stretch, save_}, 6)},
               4);
    setLayout(column({panel({}, content)}));

    for (QWidget* forSaving : std::vector<QWidget*>{emailCaption, email_, save_})
        forSaving->setHidden(basic_);
    // Outside Basic, Tab stops only at the name, the birth date and the save button among these
    // fields. Entering the others by Tab would change the occasion in passing.
    if (!basic_)
        passOverByTab({email_, anniversary_, ownDate_, description_, pickMilestone_});
    setTabChain({person_, email_, birthDate_, anniversary_, description_, ownDate_, save_, pickMilestone_});
}

void EntryPanel::connectFields()
{
    // Only texts are bound this way. A date is incomplete while being typed, so checkDate takes it
    // on leaving.
    const auto bind = [this](TextBox* box, QString TypedRecipient::*value) {
        connect(box, &QLineEdit::textChanged, this,
                [this, value](const QString& text) { form_.state().typed.*value = text; });
    };
    bind(person_, &TypedRecipient::save_person);
    bind(email_, &TypedRecipient::email);
    bind(description_, &TypedRecipient::m_usr_def_de);

    const auto choosesOnEntry = [this](QWidget* field, Occasion occasion) {
        form_.onEnter(field, [this, occasion] {
            // Without this test, going back into a field of the current occasion would run the
            // whole change again.
            if (form_.state().occasion.occ_radio != occasion)
                choose(occasion);
        });
    };
    choosesOnEntry(description_, Occasion::OwnDate);
    description_->installEventFilter(this);
    for (const Occasion occasion : allOccasions) {
        choosesOnEntry(dateBox(occasion), occasion);
        // The result tells the form whether the date was accepted.
        form_.onLeave(dateBox(occasion), [this, occasion] { return checkDate(occasion); });
        occasions_->option(static_cast<int>(occasion))->installEventFilter(this);
    }

    occasions_->onChosen([this](int value) {
        const auto occasion = static_cast<Occasion>(value);
        form_.act([&] {
            choose(occasion);
            // In Basic, picking a birthday or anniversary does not pull the focus into the date
            // box.
            if (!basic_ || occasion == Occasion::OwnDate)
                dateBox(occasion)->setFocus();
        });
        refresh(); // a date that was refused keeps its occasion
    });
}

void EntryPanel::refresh()
{
    const State& state = form_.state();
    occasions_->setValue(static_cast<int>(state.occasion.occ_radio));
    for (const Occasion occasion : allOccasions)
        setBold(occasions_->option(static_cast<int>(occasion)),
                occasion == state.occasion.occ_radio && form_.session().gversion == Edition::Professional);
    milestone_->showText(state.occasion.m_milestne);
    // Milestones are offered for birthdays and anniversaries only.
    pickMilestone_->setEnabled(state.occasion.occ_radio != Occasion::OwnDate);

    // Rewrites a date only if the state has changed since it was last shown, so that other
    // refreshes leave a half-typed entry alone.
    if (state.typed.m_brth_date != shown_.m_brth_date)
        birthDate_->showText(birthDateText(state.typed));
    if (state.typed.m_anniv_date != shown_.m_anniv_date)
        anniversary_->setDate(state.typed.m_anniv_date);
    shown_ = state.typed;
}

void EntryPanel::showTyped()
{
    // The fields are filled from the copy, because the bound ones can write to the typed state
    // while they are being filled.
    shown_ = form_.state().typed;
    person_->showText(shown_.save_person);
    email_->showText(shown_.email);
    birthDate_->showText(birthDateText(shown_));
    anniversary_->setDate(shown_.m_anniv_date);
    description_->showText(shown_.m_usr_def_de);
    ownDate_->setDate(shown_.m_othr_date);
}

void EntryPanel::choose(Occasion occasion)
{
    // The session changes first, so that changed_ already finds the new occasion.
    changeOccasion(form_.session(), occasion);
    changed_();
}

void EntryPanel::save()
{
    // The second argument is true when no position of the birth date is blank. If saving is
    // refused, the entries and the focus stay as they are.
    if (!saveTypedRecipient(form_.session(), !birthDate_->positions().contains(' ')))
        return;
    showTyped();
    person_->setFocus();
    changed_();
}

bool EntryPanel::checkDate(Occasion occasion)
{
    const DateBox* box = dateBox(occasion);
    bool accepted = false;
    // A birth date is handed over as typed, even if incomplete, and takeBirthDate decides. The
    // other dates must be valid or wholly blank, so a box can be emptied again; a partial date
    // gives the notice and is not accepted.
    if (occasion == Occasion::Birthday)
        accepted = takeBirthDate(form_.session(), box->positions());
    else if (box->isBlank() || box->date().isValid())
        accepted = takeOccasionDate(form_.session(), occasion, box->date());
    else
        form_.prompts().notice("Invalid Date");
    // Done even after a refusal, so that the next refresh sees no difference and leaves the user's
    // text in the box.
    shown_ = form_.state().typed;
    return accepted;
}

DateBox* EntryPanel::dateBox(Occasion occasion) const
{
    // The boxes must be passed in the order birthday, anniversary, own date.
    return byOccasion(occasion, birthDate_, anniversary_, ownDate_);
}

bool EntryPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    // The description reacts to Enter and Tab, the options to Enter and Space. Tab needs handling
    // here because the own date box is outside the tab order in most editions.
    if (!isEnter(key) && key.key() != (watched == description_ ? Qt::Key_Tab : Qt::Key_Space))
        return false;

    const std::pair<QObject*, QWidget*> moves[] = {{occasions_->option(1), birthDate_},
                                                   {occasions_->option(2), anniversary_},
                                                   {occasions_->option(3), description_},
                                                   {description_, ownDate_}};
    // Moving the focus is enough to change the occasion. Space on the second option enters the
    // anniversary box, whose entry handler then chooses that occasion. The third option leads to
    // the description first, and from there a further Enter or Tab leads to the date.
    for (const auto& [from, to] : moves) {
        if (from == watched)
            to->setFocus();
    }
    // Consumes the key, so that Space does not also press the option itself.
    return true;
}

} // namespace yp
