/*
 * Exercises what Form and the desktop give to every window: checks on leaving a field, menu
 * entries, error messages, help, closing and fitting to the screen. show() starts the program and
 * lets the desktop build a SampleForm, which writes down what reaches it. Most tests then type and
 * click and compare that log, where the order of the entries matters as much as their presence.
 * The last test opens a plain Form of its own, too large for the screen.
 */
#include "screens/menus/menu_bar.h"
#include "screens/shell/small_windows.h"
#include "screens/widgets/layouts.h"
#include "screens/widgets/text_boxes.h"
#include "support/window_test.h"

#include <QScrollArea>
#include <QScrollBar>

namespace yp::test {
namespace {

// A small form with one field that can refuse, one date box and one button for each kind of
// action. A test steers it through mayClose, which answers queryUnload(), and failure, the kind of
// error that cmdFail throws. Both are read at the moment of the action, so they can be set after
// the form is shown.
class SampleForm : public Form {
public:
    explicit SampleForm(Desktop& desktop) : Form(desktop, "sample", "Sample")
    {
        auto* month = new RangeField("txtMonth", 2, 1, 12);
        auto* date = new DateBox("txtDate");
        QPushButton* go = button("cmdGo", "Go", [this] { log << "go"; });
        QPushButton* close = button("cmdClose", "Close", closer());
        setContent(
            column({month, date, go, close, button("cmdFail", "Fail", [this] { throw Error("Out of ink.", failure); }),
                    button("cmdHelp", "Help", helpRequest("sample"))}));
        // Makes Escape act as a click on cmdClose.
        setCancelButton(close);
        // The result of check() decides whether the focus may leave the field; a month outside 1
        // to 12 keeps it there.
        onLeave(month, [this, month] { return month->check(prompts()); });
        onEnter(date, [this] { log << "date entered"; });
    }

    void activate() override { log << "active"; }
    bool queryUnload() override { return mayClose; }

    QStringList log;
    bool mayClose = true;
    Error::Kind failure = Error::Kind::General;
};

} // namespace

class Forms : public WindowTest {
protected:
    // The form belongs to the desktop, so the reference must not be used after
    // desktop().cleanup().
    SampleForm& show(Edition gversion = Edition::Professional)
    {
        start(gversion);
        desktop().showScreen([this] { return std::make_unique<SampleForm>(desktop()); });
        // Lets the form become active, so that "active" is the first entry in every log.
        settle();
        return dynamic_cast<SampleForm&>(*desktop().screen());
    }
};

TEST_F(Forms, AFieldThatRefusesKeepsTheFocusAndNothingActs)
{
    SampleForm& form = show();
    // Allowed rather than expected once, as the refusal may be repeated at each attempt below.
    prompts.allowNotices("Range: 1 to 12");
    type("txtMonth", "13");
    EXPECT_EQ(focus(), "txtMonth");
    // A click, Escape and a direct runButton() are three ways to an action, and none may get past
    // the refusing field. The log therefore holds nothing but the first activation.
    click("cmdGo");
    press(Qt::Key_Escape);
    form.runButton("cmdGo");
    EXPECT_EQ(form.log, QStringList{"active"});
    EXPECT_EQ(focus(), "txtMonth");

    type("txtMonth", "12"); // its last position passes on
    click("cmdGo");
    // "date entered" stands before "go" because typing the month already moved the focus to the
    // date box.
    EXPECT_EQ(form.log, (QStringList{"active", "date entered", "go"}));
}

TEST_F(Forms, ADateIsTypedWithOrWithoutSlashesAndZeros)
{
    show();
    // A slash ends a part early and fills it up with a zero, so 7/4 reads 07/04. A year of two
    // digits is completed: 50 becomes 1950.
    for (const char* typed : {"07041950", "07/04/1950", "7/4/1950", "7/4/50"}) {
        type("txtDate", typed);
        EXPECT_EQ(control<DateBox>("txtDate").date(), QDate(1950, 7, 4)) << typed;
    }
    // Four digits fill month and day; the year keeps its four blank positions.
    type("txtDate", "1225");
    EXPECT_EQ(control<DateBox>("txtDate").positions(), "12/25/    ");
}

TEST_F(Forms, AMenuEntryRunsADisabledButtonAndNothingWhereThereIsNone)
{
    SampleForm& form = show();
    // A menu entry runs the button's action even while the button itself is disabled.
    control("cmdGo").setEnabled(false);
    desktop().installMenuBar({"bar",
                              {submenu("&File", {{"&Go", [this] { desktop().runButton("cmdGo"); }},
                                                 {"&Other", [this] { desktop().runButton("cmdOther"); }}})}});
    // There is no cmdOther on this form, so the entry must pass without an error and without a
    // trace in the log.
    menu({"File", "Other"});
    menu({"File", "Go"});
    EXPECT_EQ(form.log, (QStringList{"active", "go"}));
}

TEST_F(Forms, AnErrorEndsItsActionWithTheEditionsMessage)
{
    show();
    prompts.expectMessage("Please note the below error and contact Quillory and report the same\n\nOut of ink.");
    click("cmdFail");

    // The first program has to be ended before another edition can be started on the same store.
    desktop().cleanup();
    program->shutDown();
    show(Edition::Card);
    prompts.expectMessage("Out of ink.");
    click("cmdFail");
    // expectMessage() is content with a part of the text, so the whole is compared here to show
    // that this edition adds nothing around the error.
    EXPECT_EQ(prompts.messages.back().text, "Out of ink.");
}

TEST_F(Forms, AConditionOfTheUsersIsToldPlainlyInTheEditionsTitle)
{
    const struct {
        Error::Kind kind;
        const char* advice;
    } cases[] = {
        {Error::Kind::Recognised, ""},
        {Error::Kind::DiskFull, "The disk is full. Nothing that was stored before is lost. Make room on the disk"},
        {Error::Kind::FileAccess, "make sure you may write to its folder"},
    };
    // Each kind of error is met in each edition, six rounds in all. Every round starts its own
    // program and shuts it down at the end.
    for (const Edition gversion : {Edition::Professional, Edition::Card}) {
        for (const auto& each : cases) {
            SampleForm& form = show(gversion);
            form.failure = each.kind;
            prompts.expectMessage("Out of ink.");
            click("cmdFail");
            const Message& shown = prompts.messages.back();
            EXPECT_TRUE(shown.text.startsWith("Out of ink.")) << shown.text;
            // The advice follows the text of the error and depends on its kind.
            EXPECT_TRUE(shown.text.contains(each.advice)) << shown.text;
            EXPECT_FALSE(shown.text.contains("unexpected")) << shown.text;
            EXPECT_EQ(shown.title, "") << "the edition's own";
            EXPECT_EQ(shown.icon, Message::Icon::Exclamation);
            desktop().cleanup();
            program->shutDown();
        }
    }
}

TEST_F(Forms, ControlQActsAsEscape)
{
    show();
    // scrn0102() returns only when its window has closed, so coming back from it shows that the
    // keys worked.
    expectWindow("scrn0102", [this] { press(Qt::Key_Q, Qt::ControlModifier); });
    scrn0102(desktop());
}

TEST_F(Forms, HelpOpensOverAFormWhichThenBecomesActiveAgain)
{
    SampleForm& form = show();
    // Nothing is stored under "sample" yet, so only a notice appears and the form does not become
    // active anew.
    prompts.expectWaitingNotice("Help not found");
    click("cmdHelp");

    // The longer key also begins with "sample" and is stored first. The window must still show the
    // text whose key matches exactly.
    setContent("cardhelp", "sample2", "cardhelp", "The longer key.");
    setContent("cardhelp", "sample", "cardhelp", "How it works.");
    expectWindow("helpscrn", [this] {
        EXPECT_EQ(text("edtHelp_instr"), "How it works.");
        click("lblSupport");
        click("cmdClose");
    });
    click("cmdHelp");
    EXPECT_EQ(opener.opened, QStringList{"https://www.quillory.example/support.htm"});
    // The second "active" comes from closing the help window.
    EXPECT_EQ(form.log, (QStringList{"active", "active"}));
}

TEST_F(Forms, TheProgramGoesOnWhenAFormRefusesToClose)
{
    SampleForm& form = show();
    // queryUnload() now answers false, which must stop the close of the main window as well as
    // that of the form.
    form.mayClose = false;
    program->mainWindow().close();
    EXPECT_FALSE(desktop().hasEnded());
    EXPECT_TRUE(program->mainWindow().isVisible());

    form.mayClose = true;
    program->mainWindow().close();
    EXPECT_TRUE(desktop().hasEnded());
    // Once the desktop has ended, a request for another form opens nothing.
    desktop().runform("recipient");
    EXPECT_EQ(desktop().screen(), nullptr);
}

} // namespace yp::test

namespace yp::test {

TEST_F(Forms, AWindowTooLargeForTheScreenFitsAndScrollsToEachControl)
{
    start();
    // The second round gives the layout a fixed size, which ties the window to the size its
    // content asks for. Fitting it to the screen has to overcome that too.
    for (const bool fixedSize : {false, true}) {
        SCOPED_TRACE(fixedSize);
        Form form(desktop(), "large", "Large");
        auto* sheet = new QWidget;
        // Must be larger than the screen the tests run on in both directions, or the scroll bars
        // checked below would not appear.
        sheet->setMinimumSize(1600, 1100);
        QPushButton* last = form.button("cmdLast", "Last", form.closer());
        form.setContent(column({sheet, row({stretch, last})}));
        if (fixedSize)
            form.layout()->setSizeConstraint(QLayout::SetFixedSize);

        expectWindow("large", [&] {
            const QRect room = form.screen()->availableGeometry();
            // The frame is measured, not just the inside, so the title bar has to fit as well.
            EXPECT_LE(form.frameGeometry().width(), room.width());
            EXPECT_LE(form.frameGeometry().height(), room.height());
            auto* found = form.findChild<QScrollArea*>("fittedArea");
            ASSERT_TRUE(found);
            QScrollArea& area = *found;
            EXPECT_TRUE(area.verticalScrollBar()->isVisible() && area.horizontalScrollBar()->isVisible());
            // The button sits below the sheet at the right edge, so both directions have to scroll
            // to reach it.
            area.ensureWidgetVisible(last, 0, 0);
            settle();
            // Position and size are taken relative to the viewport; the button must lie wholly
            // inside it, not just touch it.
            EXPECT_TRUE(area.viewport()->rect().contains(QRect(last->mapTo(area.viewport(), QPoint()), last->size())));
            screenshot(fixedSize ? "large_fixed" : "large");
            click("cmdLast");
        });
        form.runModal();
    }
}

} // namespace yp::test
