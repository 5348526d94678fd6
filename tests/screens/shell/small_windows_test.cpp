/*
 * Opens the small windows one by one: about, splash, the question before a deletion, the guide and
 * the paper page. Each opening function returns after its window has closed, so the script is
 * registered first and does the closing itself, except for the splash that is left to its own
 * timer. Files and web pages go to a recording opener, whose list is checked at the end.
 */
#include "screens/shell/small_windows.h"
#include "support/window_test.h"

#include <QElapsedTimer>

namespace yp::test {

using SmallWindows = WindowTest;

TEST_F(SmallWindows, AboutAndSplashNameTheEdition)
{
    start();
    // The card edition's name is shown in capitals here, though its main window has the title
    // "Falvoria".
    for (const auto& [edition, name] : {std::pair{Edition::Basic, QString("Cradlewick")},
                                        {Edition::Card, "FALVORIA"},
                                        {Edition::Professional, "Yesterpress Professional"}}) {
        restart(edition);
        for (const auto& [form, open] : {std::pair{QString("scrn0101"), &scrn0101}, {"scrn0102", &scrn0102}}) {
            // The lambda takes the names by reference. They stay valid, as the window opens and
            // closes within the same round.
            expectWindow(form, [&, &form = form, &name = name] {
                screenshot(form);
                EXPECT_EQ(text("lblEdition"), name);
                press(Qt::Key_Return);
            });
            open(desktop());
        }
    }
}

TEST_F(SmallWindows, LeftAloneTheSplashClosesAfterThreeSeconds)
{
    start();
    QElapsedTimer shown;
    expectWindow("scrn0101", [&] {
        shown.start();
        // The script only waits and never touches the window, so it has to go by itself. The five
        // seconds merely bound the wait.
        EXPECT_TRUE(QTest::qWaitFor([&] { return window("scrn0101") == nullptr; }, 5000));
    });
    scrn0101(desktop());
    // Less than the full three seconds, as the clock starts only once the script runs, a little
    // after the window opened.
    EXPECT_GE(shown.elapsed(), 2500);
}

TEST_F(SmallWindows, OnlyOkConfirmsADeletionAndEscDoesNotAnswer)
{
    start();
    for (const QString answer : {"cmdOk", "cmdCancel"}) {
        expectWindow("scrn9901", [&] {
            screenshot("scrn9901");
            // Had Escape answered the question, the click after it would find no window. Both
            // answers go through this, and only cmdOk may give true.
            press(Qt::Key_Escape);
            click(answer);
        });
        EXPECT_EQ(scrn9901(desktop()), answer == "cmdOk");
    }
}

TEST_F(SmallWindows, TheGuideAndThePaperPageOpenOutside)
{
    start();
    // The guide cannot be shown without a program for it, which has to end in a message and leave
    // the window open for Escape.
    opener.result = Opener::Result::NoProgramForIt;
    prompts.expectWaitingNotice("Loading....");
    prompts.expectMessage("Please install a PDF reader");
    expectWindow("manual", [this] {
        screenshot("manual");
        click("cmdmanual");
        press(Qt::Key_Escape);
    });
    manual(desktop());

    // The page is opened once for each way of closing, which is why its address stands twice in
    // the list below.
    const std::function<void()> closings[] = {[this] { click("cmdClose"); }, [this] { press(Qt::Key_Escape); }};
    for (const auto& close : closings) {
        expectWindow("scrn0202", [&] {
            screenshot("scrn0202");
            click("lblPaper");
            close();
            EXPECT_EQ(window("scrn0202"), nullptr);
        });
        scrn0202(desktop());
    }
    // The guide is listed first although opening it failed: the opener records the request, not
    // its success.
    EXPECT_EQ(opener.opened, (QStringList{home / "program/manual_rev5.pdf", "https://www.quillory.example/paper.htm",
                                          "https://www.quillory.example/paper.htm"}));
}

} // namespace yp::test
