#include "core/output/milestone.h"
#include "screens/output/output_windows.h"
#include "screens/shell/dialog_parts.h"
#include "screens/widgets/text_boxes.h"

#include <QGridLayout>

namespace yp {
namespace {

constexpr int presetCount = 12;
constexpr int presetStep = 4;
constexpr int presetsPerRow = 3;

class MilestoneWindow : public Form {
public:
    MilestoneWindow(Desktop& desktop, Occasion occasion)
        : Form(desktop, "milestn", "Pick Milestone"), occasion_(occasion)
    {
        choice_->setDisplayOnly();
        choice_->setAccessibleName("Your Choice");
        setBold(choice_, true);
        take({state().occasion.m_milestne, state().occasion.m_milebrth});

        m_u_mile_->setText("0");
        m_u_mile_->setDigitsOnly();
        m_u_mile_->setAccessibleName("Other");
        onLeave(m_u_mile_, [this] { return takeTypedNumber(); });

        QPushButton* ok = button(
            "cmdOk", "&OK", [this] { confirm(); }, "OK");
        ok->setDefault(true);
        QPushButton* close = button("cmdClose", "&Close", closer(), "Close - no changes");
        setCancelButton(close);

        setContent(column({row({label("Your Choice"), {choice_, 1}, Gap{}, label("Other"), m_u_mile_}),
                           panel({}, presets()), row({helpButton(*this, "milestn"), stretch, ok, close})},
                          14));
        layout()->setSizeConstraint(QLayout::SetFixedSize);
        ok->setFocus();
    }

private:
    QLayout* presets()
    {
        auto* grid = new QGridLayout;
        grid->setSpacing(controlSpacing);
        QPushButton* first = button(
            "cmdDayOfBirth", occasion_ == Occasion::Birthday ? "Day Of Birth" : occasionDate, [this] { takePreset(0); },
            dayOfBirth);
        first->setEnabled(!state().typed.glnoyearbdate);
        grid->addWidget(first, 0, 0, 1, presetsPerRow);

        for (int i = 0; i < presetCount; ++i) {
            const int years = (i + 1) * presetStep;
            grid->addWidget(button(
                                QString("cmdMile%1").arg(years), milestoneAfter(years, occasion_).wording,
                                [this, years] { takePreset(years); },
                                "Reliving the " + milestoneAfter(years, Occasion::Birthday).wording),
                            1 + i / presetsPerRow, i % presetsPerRow);
        }
        return grid;
    }

    void take(const Milestone& milestone)
    {
        t_milestne_ = milestone;
        choice_->showText(milestone.wording);
    }

    void takePreset(int years)
    {
        take(milestoneAfter(years, occasion_));
        m_u_mile_->setText("0");
    }

    bool takeTypedNumber()
    {
        if (!m_u_mile_->check(prompts()))
            return false;
        take(milestoneAfter(m_u_mile_->number(), occasion_));
        return true;
    }

    void confirm()
    {
        chooseMilestone(session(), occasion_, t_milestne_);
        release();
    }

    Occasion occasion_;
    Milestone t_milestne_; ///< chosen so far
    TextBox* choice_ = new TextBox("txtMilestone");
    RangeField* m_u_mile_ = new RangeField("txtM_u_mile", 3, 0, 99);
};

struct AgeQuestion {
    const char* name;
    const char* caption;
    const char* headline;
    const char* question;
    const char* alternative;
    const char* remark;
    int digits;
    int most;
    const char* tooLarge;
};

constexpr AgeQuestion birthdayage{"birthdayage",
                                  "Birth Date Calculation",
                                  "Today's Date or Future Date Mode ",
                                  "Enter a number indicating which birthday here:",
                                  "Alternatively, close this window and use a date from the past.",
                                  "Note: Birthday Milestone setting will be reset to the occasion date.",
                                  3,
                                  115,
                                  "Maximum Age can be 115"};

constexpr AgeQuestion annivage{"annivage",
                               "Anniversary Date Calculation",
                               "Today's Date or Future Date mode",
                               "Enter a number indicating which Anniversary here:",
                               "Alternatively close this window and use a date from the past",
                               "Note: Anniversary Milestone setting will be reset to the Occasion Date",
                               9,
                               90,
                               "You can enter a maximum value of 90"};

/// Moves the date as soon as the box is left, so that the screen shows it when it becomes active again.
void askAge(Desktop& desktop, const AgeQuestion& texts)
{
    Form form(desktop, texts.name, texts.caption, Form::CloseBox::Yes);
    const TypedRecipient asTyped = form.state().typed;
    const OccasionState asOpened = form.state().occasion;
    auto* box = new RangeField("txtMage", texts.digits, 0, texts.most);
    box->setWidthInDigits(4);
    box->keepFocusWhenFull(); // or the Enter that follows "116" would close the refusal unread
    box->setText("0");
    box->setAccessibleName(texts.question);
    form.onLeave(box, [&] {
        if (box->number() > texts.most) {
            form.prompts().inform(texts.tooLarge);
            box->selectAll();
            return false;
        }
        form.state().typed = asTyped;
        form.state().occasion = asOpened;
        moveTypedDateBack(form.state(), box->number());
        return true;
    });

    QPushButton* ok = dismissButton(form, "cmdOk", "&OK");
    runFixed(form,
             column({title(texts.headline), panel({}, row({label(texts.question), stretch, box})),
                     column({label(texts.alternative), label(texts.remark)}, 4), row({stretch, ok})},
                    14),
             box);
}

} // namespace

void milestn(Desktop& desktop, Occasion occasion)
{
    if (desktop.session().state.typed.glnoyearbdate)
        MilestoneWindow(desktop, occasion).runModal();
    else
        desktop.openBeside(std::make_unique<MilestoneWindow>(desktop, occasion));
}

void futuredate(Desktop& desktop)
{
    const Session& session = desktop.session();
    if (isCelebrationDate(session))
        askAge(desktop, session.state.occasion.occ_radio == Occasion::Birthday ? birthdayage : annivage);
}

} // namespace yp
