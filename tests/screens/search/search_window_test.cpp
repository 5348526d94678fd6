/*
 * Searches among two recipients through scrn1002 and checks the count it returns together with the
 * list it leaves in the store. A search that is carried out closes the window, even when it finds
 * nobody, and run() then returns the count. A search that is refused raises a prompt and leaves
 * the window open, so a script can correct its boxes and click cmdSearch again.
 */
#include "screens/search/search_windows.h"
#include "screens/shell/notice_window.h"
#include "support/window_test.h"

namespace yp::test {

class SearchWindow : public WindowTest {
protected:
    SearchWindow()
    {
        start();
        addRecipient("Ann Lee", {1950, 12, 15});
        addRecipient("Tom Moss", {2016, 1, 5});
        // Allowed rather than expected, since not every script gets as far as a search.
        prompts.allowNotices("Searching...");
    }

    int run(std::function<void()> script)
    {
        expectWindow("scrn1002", std::move(script));
        return scrn1002(desktop());
    }
};

TEST_F(SearchWindow, ARangeIsTypedBoxAfterBoxUpToTheCurrentYear)
{
    const int reccnt = run([this] {
        EXPECT_EQ(focus(), "txtS_srchstr");
        EXPECT_FALSE(control("chkEmail").isEnabled());
        // Backtab reaches the options and Down changes the choice, which already brings up the
        // range boxes.
        press(Qt::Key_Backtab);
        press(Qt::Key_Down);
        EXPECT_TRUE(control("txtSrch1_mo").isVisible());
        choose("opgSrchradio", 2);
        EXPECT_EQ(focus(), "txtSrch1_mo");
        EXPECT_FALSE(control("txtS_srchstr").isVisible());
        EXPECT_TRUE(control("chkEmail").isEnabled());

        // A month outside its range is refused as soon as it is typed, and the focus stays for
        // another try.
        prompts.expectNotice("1 to 12");
        type("txtSrch1_mo", "13");
        EXPECT_EQ(focus(), "txtSrch1_mo");
        type("txtSrch1_mo", "1");
        type("txtSrch1_day", "5");
        type("txtSrch1_yr", "2016");
        // A single digit is filled up with a zero when its box is left: 1 and 5 read "01" and
        // "05".
        EXPECT_EQ(text("txtSrch1_mo") + text("txtSrch1_day"), "0105");
        type("txtSrch2_mo", "12");
        type("txtSrch2_day", "31");
        // The upper limit is the current year, which is 2025 in these tests, so 2026 is just
        // outside and 2025 just inside.
        prompts.expectNotice("1880 to 2025");
        type("txtSrch2_yr", "2026");
        type("txtSrch2_yr", "2025");
        EXPECT_EQ(focus(), "cmdSearch");
        screenshot("scrn1002");
        press(Qt::Key_Return);
    });
    // The range runs from 01/05/2016 to 12/31/2025. Tom was born on its first day, so the limits
    // themselves count as inside.
    EXPECT_EQ(reccnt, 1);
    EXPECT_EQ(names(RecipientSet::Listed), QStringList{"Tom Moss"});
    EXPECT_EQ(state.window.srchtxt, "Birth Date");
}

TEST_F(SearchWindow, ARangeTypedInPartIsPointedOutAndTheWindowStaysOpen)
{
    const int reccnt = run([this] {
        choose("opgSrchradio", 2);
        type("txtSrch1_mo", "3");
        prompts.expectNotice("Valid search must include month/day to month/day or month/day/year to month/day/year");
        click("cmdSearch");
        EXPECT_EQ(focus(), "txtSrch1_mo");
        screenshot("scrn1002_part_of_a_range");

        // Both years stay empty, so only month and day are compared. 12/15 lies between 03/01 and
        // 12/31, and 01/05 does not, which finds Ann whatever her year.
        type("txtSrch1_day", "1");
        type("txtSrch2_mo", "12");
        type("txtSrch2_day", "31");
        click("cmdSearch");
    });
    EXPECT_EQ(reccnt, 1);
    EXPECT_EQ(names(RecipientSet::Listed), QStringList{"Ann Lee"});
}

TEST_F(SearchWindow, ADayThatItsMonthLacksIsNamedClearOfTheBoxes)
{
    const int reccnt = run([this] {
        choose("opgSrchradio", 2);
        // Every box accepts its own value, as 30 is a possible day. Only the search, which puts
        // the three parts together, can tell that February lacks it.
        for (const auto& [box, typed] : {std::pair{"txtSrch1_mo", "01"},
                                         {"txtSrch1_day", "01"},
                                         {"txtSrch1_yr", "1950"},
                                         {"txtSrch2_mo", "02"},
                                         {"txtSrch2_day", "30"},
                                         {"txtSrch2_yr", "1950"}})
            type(box, typed);
        prompts.expectNotice("02/30/1950 is not a date");
        click("cmdSearch");
        EXPECT_EQ(focus(), "txtSrch1_mo");

        // The notice as the user sees it, where the window left the focus.
        NoticeWindow notice;
        // The prompts of the tests only record a notice, so a real window is shown here with the
        // recorded text. It has to happen while the focus is still where the refused search left
        // it.
        notice.showPassing(prompts.notices.last());
        settle();
        const QRect shown = notice.frameGeometry();
        for (const QString box : {"txtSrch1_mo", "txtSrch1_yr", "txtSrch2_mo", "txtSrch2_yr"}) {
            const QWidget& typed = control(box);
            // Both rectangles are in screen coordinates; the position of a box within its parent
            // would not compare.
            EXPECT_FALSE(shown.intersects({typed.mapToGlobal(QPoint()), typed.size()})) << box.toStdString();
        }
        notice.dismiss();

        // The range is now 01/01/1950 to 02/28/1950. Ann's 12/15/1950 lies outside it, hence the
        // count of 0.
        type("txtSrch2_day", "28");
        click("cmdSearch");
    });
    EXPECT_EQ(reccnt, 0);
}

TEST_F(SearchWindow, ClosingKeepsTheListAndTheReminderSettings)
{
    const int reccnt = run([this] {
        type("txtS_srchstr", "Ann");
        // The text typed before does not carry over to this option, so the search asks for one.
        choose("opgSrchradio", 7);
        prompts.expectMessage("Please enter search text");
        click("cmdSearch");

        click("chkDupes");
        EXPECT_FALSE(control("opgSrchradio").isEnabled() || control("chkNo_dates").isEnabled());
        click("chkDays");
        type("txtBirthDate", "30");
        // Leaving without a search returns 0 and keeps both recipients listed, yet the reminder
        // settings made just before are stored.
        press(Qt::Key_Escape);
    });
    EXPECT_EQ(reccnt, 0);
    EXPECT_EQ(store.cust.count(RecipientSet::ListedAndMarked), 2);
    EXPECT_EQ(store.sysinfo.read().autodays, 30);
    EXPECT_EQ(store.sysinfo.read().autoremind, 1);
}

} // namespace yp::test
