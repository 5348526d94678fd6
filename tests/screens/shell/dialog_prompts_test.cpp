/*
 * Shows the prompts of DialogPrompts as real windows and sends them real keys. show() and
 * noticeAndWait() return only when the prompt has ended, so a test queues its key with meanwhile()
 * first, and the key is sent from the event loop of the waiting prompt. The line edit stands for
 * the window underneath and shows which keys got through.
 */
#include "screens/shell/dialog_prompts.h"
#include "support/testing.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace yp::test {

using namespace std::chrono_literals;

class RealPrompts : public testing::Test {
protected:
    RealPrompts() { box.show(); }

    /// Runs once the prompt that follows is waiting.
    void meanwhile(const std::function<void()>& step) { QTimer::singleShot(0, &box, step); }

    // A notice must have been shown before this is called, as the window is looked up by its
    // object name.
    static QWidget& notice()
    {
        const QWidgetList windows = QApplication::topLevelWidgets();
        return **std::ranges::find(windows, "notice", &QObject::objectName);
    }

    QLineEdit box;
    DialogPrompts prompts{"Title"};
};

TEST_F(RealPrompts, EnterNeverAgreesAndEscapeTakesTheHarmlessWayOut)
{
    using enum Message::Buttons;
    // Neither key may ever give Yes or Abort, the answers that let something happen or break it
    // off.
    const std::tuple<Message::Buttons, Qt::Key, Answer> cases[] = {
        {YesNo, Qt::Key_Return, Answer::No},
        {YesNo, Qt::Key_Escape, Answer::No},
        {YesNoCancel, Qt::Key_Escape, Answer::Cancel},
        {OkCancel, Qt::Key_Escape, Answer::Cancel},
        {AbortRetryIgnore, Qt::Key_Return, Answer::Retry},
        {AbortRetryIgnore, Qt::Key_Escape, Answer::Ignore},
    };
    for (const auto& [buttons, key, answer] : cases) {
        // The box is looked up when the step runs, since it does not exist yet when the step is
        // queued.
        meanwhile([key = key] { QTest::keyClick(QApplication::activeModalWidget(), key); });
        EXPECT_EQ(prompts.show({.text = "Sure?", .buttons = buttons}), answer);
    }
}

TEST_F(RealPrompts, OnlyAWaitingNoticeSwallowsTheKeyThatEndsIt)
{
    prompts.notice("Passing");
    EXPECT_TRUE(notice().isVisible());
    // 'a' puts the passing notice away and still reaches the line edit. 'b' ends the waiting one
    // and is lost, and 'c' arrives again, which leaves "ac".
    QTest::keyClick(&box, 'a');
    EXPECT_FALSE(notice().isVisible());

    meanwhile([this] { QTest::keyClick(&box, 'b'); });
    prompts.noticeAndWait("Waiting", {});
    QTest::keyClick(&box, 'c');
    EXPECT_EQ(box.text(), "ac");
}

TEST_F(RealPrompts, ANoticeThatAnotherReplacedDoesNotWaitUnseen)
{
    bool stuck = false;
    // Ends a wait that would otherwise go on for ever, so that a failure is reported instead of
    // hanging the run.
    QTimer::singleShot(5s, &box, [&] {
        stuck = true;
        prompts.clearNotice();
    });
    // The second notice replaces the first from within the first one's wait. Once it has ended,
    // the first call has to return too, though nobody pressed a key.
    meanwhile([this] { prompts.noticeAndWait("Second", 1ms); });
    prompts.noticeAndWait("First", {});
    EXPECT_FALSE(stuck);
}

TEST_F(RealPrompts, ABoxPutsAwayAPassingNoticeThatWouldLieOverIt)
{
    prompts.notice("Message sent");
    // Starts as true so that the test also fails if the step never runs.
    bool covered = true;
    meanwhile([&] {
        covered = notice().isVisible();
        QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Return);
    });
    prompts.show({.text = "Could not send"});
    EXPECT_FALSE(covered);
}

TEST_F(RealPrompts, ANoticeStaysOffOtherApplications)
{
    prompts.notice("Passing");
    // The signal is emitted by hand, so the test does not depend on which application really has
    // the focus.
    Q_EMIT qApp->applicationStateChanged(Qt::ApplicationInactive);
    EXPECT_FALSE(notice().isVisible());
    Q_EMIT qApp->applicationStateChanged(Qt::ApplicationActive);
    EXPECT_TRUE(notice().isVisible());
}

} // namespace yp::test
