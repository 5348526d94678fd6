/*
 * Opens scrn1101 on rows placed in store.cust, works it with clicks and keys as a user would, and
 * compares the stored rows with what was typed. run() hands the script to expectWindow() and then
 * opens the window, so the script acts while scrn1101() is still running. Checks inside a script
 * see the open window, and those after run() see what is left once it has closed. A prompt has to
 * be expected before the step that raises it.
 */
#include "screens/search/search_windows.h"
#include "support/window_test.h"

#include <QLineEdit>

namespace yp::test {

class RecordWindow : public WindowTest {
protected:
    // Starting here puts the start ahead of the rows that a test adds; a start clears the list
    // marks it finds.
    RecordWindow() { start(); }

    void run(std::function<void()> script)
    {
        expectWindow("scrn1101", std::move(script));
        scrn1101(desktop());
    }
};

TEST_F(RecordWindow, ANewRecipientHasNoRowUntilItIsSaved)
{
    run([this] {
        // With an empty table the window opens on a recipient not yet saved, so there is nothing
        // to delete or move to, and no second new one can be begun.
        EXPECT_FALSE(control("cmdNew_rec").isEnabled() || control("cmdDel").isEnabled() ||
                     control("cmdNxt").isEnabled());
        // The outer spaces must go when the name is stored. The rest is split at its last space,
        // which gives "Mary Ann" and "Lee" below.
        type("txtRcpt_name", " Mary Ann Lee ");
        type("txtCity", "Dayton");
        // A name and a city are not enough: without a date the save is refused and no row is
        // written, but what was typed stays for the next try.
        prompts.expectWaitingNotice("Or Date not Entered");
        click("cmdSve");
        EXPECT_EQ(store.cust.count(RecipientSet::All), 0);

        // Month and day alone do not make a date here, so Tab is refused and the focus stays in
        // the box.
        type("txtAnniv_date", "0601");
        prompts.expectNotice("Please Enter a Valid Date");
        press(Qt::Key_Tab);
        EXPECT_EQ(focus(), "txtAnniv_date");
        type("txtAnniv_date", "060175");
        // Option 2 is stored as the word "Female".
        choose("genderoption", 2);
        EXPECT_EQ(text("txtAnniv_date"), "06/01/1975");
        click("cmdSve");
        EXPECT_EQ(focus(), "txtRcpt_name");

        // A second new recipient is left with Escape, so the count after run() must still be 1.
        click("cmdNew_rec");
        type("txtRcpt_name", "Never Saved");
        press(Qt::Key_Escape);
    });
    EXPECT_EQ(store.cust.count(RecipientSet::All), 1);
    EXPECT_EQ(store.cust.find(1), (Recipient{.id = 1,
                                             .rcpt_name = "Mary Ann Lee",
                                             .f_name = "Mary Ann",
                                             .l_name = "Lee",
                                             .gender = "Female",
                                             .anniv_date{1975, 6, 1},
                                             .city = "Dayton"}));
}

TEST_F(RecordWindow, SaveWritesTheEditsAndKeepsTheRestWhileMovingDropsThem)
{
    // The values are positional and must follow the order of the fields in Recipient. The gender
    // is "F" on purpose: option 2 would store "Female", so a choice that was not dropped shows in
    // the final comparison.
    Recipient mary{1,
                   "Mary Holloway",
                   "Mary",
                   "Holloway",
                   "F",
                   {1950, 7, 4},
                   {1975, 6, 14},
                   "Retirement",
                   {2015, 8, 28},
                   "mary@example.org",
                   "18 Orchard Lane",
                   "Apartment 2",
                   "Dayton",
                   "OH",
                   "45402",
                   "USA",
                   "(937) 555-0142",
                   "12",
                   "(937) 555-0178",
                   "(937) 555-0143",
                   {2024, 6, 28},
                   false,
                   true,
                   {},
                   "Client since 1998.\nPrefers the front page to a card."};
    store.cust.add(mary);
    // Gives cmdTo_bott another recipient to move to.
    addRecipient("Al Young", {1961, 3, 9});

    run([this] {
        choose("genderoption", 2);
        screenshot("scrn1101");
        type("txtCity", "Dropped");
        // Moving away without a save drops both the gender and the city. cmdPrev then shows the
        // first recipient again as stored, and the edits after it are the ones that count.
        click("cmdTo_bott");
        EXPECT_EQ(text("txtL_name"), "Young");
        click("cmdPrev");
        type("txtL_name", "Holloway-Moss");
        click("txtBrth_date");
        // Typed over the stored 07/04/1950: each slash ends a part of one digit, and 51 becomes
        // 1951.
        QTest::keyClicks(&control("txtBrth_date"), "8/5/51");
        click("cmdSve");
        click("cmdCancl");
    });
    // Only these three fields may differ after the save. rcpt_name stays "Mary Holloway" although
    // the last name changed, and chosen is set by the save itself.
    mary.brth_date = {1951, 8, 5};
    mary.l_name = "Holloway-Moss";
    mary.chosen = true;
    EXPECT_EQ(store.cust.find(1), mary);
}

TEST_F(RecordWindow, TypingOverADateLeavesNoStrayDigitsAndLosesNoPart)
{
    const RowId id = store.cust.add({.rcpt_name = "Al Young", .brth_date{2012, 3, 19}, .picked = true});
    run([&] {
        // Each step edits the date that the step before saved, beginning with 03/19/2012. Cursor 6
        // is the start of the year, so "19" turns 2012 into 1912. Cursor 3 is the start of the
        // day, so "1561" gives day 15 and year 1961 and leaves month 09. "1224" then replaces
        // month and day and keeps 1961. Changing one step changes the dates expected of those
        // after it.
        const std::tuple<int, QString, QDate> steps[] = {{6, "19", {1912, 3, 19}},
                                                         {0, "9/6/52", {1952, 9, 6}},
                                                         {3, "1561", {1961, 9, 15}},
                                                         {0, "1224", {1961, 12, 24}}};
        for (const auto& [cursor, keys, stored] : steps) {
            click("txtBrth_date");
            // Set after the click, because a click places the cursor itself.
            control<QLineEdit>("txtBrth_date").setCursorPosition(cursor);
            QTest::keyClicks(&control("txtBrth_date"), keys);
            click("cmdSve");
            EXPECT_EQ(store.cust.find(id)->brth_date, stored) << keys.toStdString();
        }
        click("cmdCancl");
    });
}

TEST_F(RecordWindow, SaveKeepsImportedTextThatCannotBeTyped)
{
    // Holds line breaks, a tab, a no-break space, markup and an overlong line. A save without any
    // edit must write them back unchanged. chosen is already true, since a save sets it and the
    // comparison would otherwise differ.
    Recipient imported{.rcpt_name = "Al Young",
                       .f_name = "Al",
                       .l_name = "Young",
                       .brth_date{1850, 3, 9},
                       .addr2 = "Flat 2\n18 Orchard\tLane",
                       .addr3 = QString(600, 'x'), // as an old backup may hold
                       .chosen = true,
                       .picked = true,
                       .comments = "Ten\u00A0copies\n\n<b>framed</b>\n"};
    imported.id = store.cust.add(imported);
    run([this] {
        click("cmdSve");
        click("cmdCancl");
    });
    EXPECT_EQ(store.cust.find(imported.id)->addr3.size(), 600);
    EXPECT_EQ(store.cust.find(imported.id), imported);
}

TEST_F(RecordWindow, DeletingAsksFirstAndLeavesOnlyNewWhenNobodyIsLeft)
{
    addRecipient("Al Young", {1961, 3, 9});
    run([this] {
        // The first round cancels, so the count at the top of the second round proves that the row
        // is still there. The second round deletes it.
        for (const QString answer : {"cmdCancel", "cmdOk"}) {
            EXPECT_EQ(store.cust.count(RecipientSet::All), 1);
            // scrn9901 opens inside the click on cmdDel, so its script has to be in place first.
            expectWindow("scrn9901", [&] { click(answer); });
            click("cmdDel");
        }
        EXPECT_EQ(text("txtRcpt_name"), "");
        EXPECT_FALSE(control("txtRcpt_name").isEnabled() || control("cmdDel").isEnabled());
        click("cmdNew_rec");

        QStringList visited;
        // The focus is noted before each Tab, which makes 18 stops: the 17 names below and the
        // gender options.
        for (int i = 0; i < 18; ++i, press(Qt::Key_Tab))
            visited << focus();
        visited.removeAll(QString()); // the gender options
        EXPECT_EQ(visited.join(' ').remove("txt"),
                  "Rcpt_name Brth_date Anniv_date Usr_def_desc Othr_date Addr1 Addr2 Addr3 City State Zip Country "
                  "W_phone W_ext H_phone Fax edtComments");
        // The new recipient was never saved, so the table stays empty.
        click("cmdCancl");
    });
    EXPECT_EQ(store.cust.count(RecipientSet::All), 0);
}

} // namespace yp::test
