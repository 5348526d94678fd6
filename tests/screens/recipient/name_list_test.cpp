/*
 * Works on the list of names: marking, order, deleting, printing, export, backup, restore, search,
 * reminder and speed. The tests compare two views, the rows and the count on the screen and the
 * names in the store. chosen decides whether a recipient is listed and picked whether it is
 * marked, and the two are independent. After changes made directly in the store, catchUp brings
 * the open window up to date.
 */
#include "screens/recipient/recipient_test.h"
#include "store/database.h"
#include "support/spreadsheet.h"

#include <QScrollBar>

#include <ctime>

namespace yp::test {
namespace {

using testing::ElementsAre;

class NameList : public RecipientTest {
protected:
    // The recipients get the ids 1 to 4 in this order. Not Listed is in the store but not in the
    // list, so that tests can tell the two apart.
    NameList()
    {
        start();
        const auto unmarked = [](Recipient& each) { each.picked = false; };
        addRecipient("Zoe Abbott", {1990, 3, 9}, unmarked);
        addRecipient("Adam Young", {1950, 11, 2}, unmarked);
        addRecipient("Mia Marsh", {}, unmarked);
        addRecipient("Not Listed", {1960, 1, 1}, [](Recipient& each) { each.chosen = each.picked = false; });
        catchUp();
    }
};

TEST_F(NameList, MarksAndCounts)
{
    EXPECT_FALSE(enabled("cmdDel"));
    clickRow(1);
    EXPECT_THAT(listRows(), ElementsAre("   Zoe Abbott", "X   Mia Marsh", "   Adam Young"));
    EXPECT_THAT(names(RecipientSet::Marked), ElementsAre("Mia Marsh"));
    EXPECT_EQ(text("txtRecCount"), "1 Records chosen");
    EXPECT_TRUE(enabled("cmdDel"));

    // Return switches the mark of the current row, here the one just clicked.
    press(Qt::Key_Return);
    EXPECT_EQ(text("txtRecCount"), "0 Records chosen");
    EXPECT_FALSE(enabled("cmdDel"));

    click("cmdMrk");
    // Marking all covers the three listed names, not the fourth in the store.
    EXPECT_EQ(text("txtRecCount"), "3 Records chosen");
    EXPECT_EQ(names(RecipientSet::Marked), names(RecipientSet::Listed));
    menu({"Name List Options", "Name List: Unmark All"});
    EXPECT_EQ(text("txtRecCount"), "0 Records chosen");
    EXPECT_FALSE(enabled("cmdDel"));
}

TEST_F(NameList, KeepsTheOrderThatIsChosen)
{
    choose("opgListsort", 1);
    EXPECT_THAT(listRows(), ElementsAre("   Adam Young", "   Mia Marsh", "   Zoe Abbott"));
    choose("opgListsort", 3);
    desktop().runform("recipient");
    // Order 3 goes by month and day: no date first, then March 9 and November 2. By year, Adam
    // Young of 1950 would come before Zoe Abbott of 1990.
    EXPECT_THAT(listRows(), ElementsAre("   Mia Marsh", "   Zoe Abbott", "   Adam Young"));
}

TEST_F(NameList, DeletesEveryMarkedNameOnlyAfterOk)
{
    // Id 4 is Not Listed. A marked name is deleted even when the list does not show it, so two of
    // the four go.
    store.cust.setPicked(4, true);
    clickRow(0);
    expectClick("scrn9901", "cmdCancel");
    click("cmdDel");
    EXPECT_EQ(names().size(), 4);

    expectClick("scrn9901", "cmdOk");
    click("cmdDel");
    EXPECT_THAT(names(), ElementsAre("Adam Young", "Mia Marsh"));
    EXPECT_THAT(listRows(), ElementsAre("   Mia Marsh", "   Adam Young"));
    EXPECT_EQ(text("txtRecCount"), "0 Records chosen");
}

TEST_F(NameList, PrintsAndExportsTheMarkedNames)
{
    prompts.expectMessage("No names selected to print");
    click("cmdPrintList");
    EXPECT_EQ(printers.dialogs, 0);

    clickRow(2);
    click("cmdPrintList");
    ASSERT_EQ(printers.jobs.size(), 1U);
    EXPECT_THAT(printers.jobs[0][0].text(), testing::AllOf(HasText("Adam Young"), testing::Not(HasText("Zoe"))));

    prompts.expectChooser("Delimited file:", home / "export.txt");
    click("cmdExport");
    EXPECT_TRUE(readFile(home / "export.txt").startsWith(R"("","Adam Young","Adam","Young","11/02/1950")"));
}

TEST_F(NameList, AFileThatCannotBeWrittenIsReportedAndTheEarlierOneStays)
{
    click("cmdMrk");
    home.write("export.txt", "earlier");
    writeFile(folder.backupFile(), "earlier");
    {
        // The disk is full until the end of this block, so the checks below read the files under
        // normal conditions. Both must still hold the earlier text, which rules out writing over a
        // file before the new contents are complete.
        const FullDisk disk(16);
        prompts.expectChooser("Delimited file:", home / "export.txt");
        prompts.expectMessage("export.txt");
        click("cmdExport");
        prompts.expectMessage("located in the folder " + folder.dbfs(), Answer::Yes);
        prompts.expectMessage("Backup.txt");
        desktop().runButton("Command1");
    }
    EXPECT_EQ(readFile(home / "export.txt"), "earlier");
    EXPECT_EQ(readFile(folder.backupFile()), "earlier");
}

TEST_F(NameList, ARestoreBringsBackTheListAndItsMarks)
{
    // A mark set before the backup shows later whether marks are restored with the names.
    clickRow(0);
    prompts.expectMessage("Backup.txt", Answer::Yes);
    prompts.expectNotice("Backup Complete.");
    menu({"Edit", "Backup Name and Birth Date information"});

    const std::function<void()> ways[] = {[this] { click("Command2"); },
                                          [this] {
                                              menu({"Edit", "Restore Name and Birth Date information"});
                                          }};
    for (const auto& restore : ways) {
        // The list is emptied before each way, so the second cannot pass on what the first brought
        // back.
        store.cust.remove(RecipientSet::All);
        catchUp();
        prompts.expectMessage("CAUTION", Answer::Yes);
        prompts.expectNotice("Data successfully restored.");
        restore();
        EXPECT_THAT(listRows(), ElementsAre("X   Zoe Abbott", "   Mia Marsh", "   Adam Young"));
        EXPECT_EQ(text("txtRecCount"), "1 Records chosen");
    }
}

TEST_F(NameList, ABackupComesBackWholeNamelessRecipientsTooAndAfterASpreadsheetSavedItAgain)
{
    // Nobody marked, as in most lists.
    store.cust.remove(RecipientSet::All);
    // The three recipients carry what is easily lost on the way: a missing name, a comma, quotes
    // and a line break within a value, and letters beyond ASCII.
    addRecipient("", {1961, 2, 3}, [](Recipient& r) {
        r.chosen = r.picked = false;
        r.city = "Dayton, OH";
    });
    addRecipient("", {}, [](Recipient& r) {
        r.chosen = r.picked = false;
        r.anniv_date = {1980, 6, 1};
        r.addr2 = "Flat 2, \"The Elms\"\n18 Orchard Lane";
    });
    addRecipient("Zoë Müller-Çelik", {1912, 3, 15}, [](Recipient& r) {
        r.chosen = r.picked = false;
        r.usr_def_de = "First day, at last";
        r.lastprint = {2025, 2, 20};
    });
    catchUp();
    const QString recipients = pathIn(folder.dbfs(), recipientsFileName);
    const QString before = recipientRows(recipients);
    const auto restoredList = [&] {
        prompts.expectMessage("CAUTION", Answer::Yes);
        prompts.expectNotice("Data successfully restored.");
        menu({"Edit", "Restore Name and Birth Date information"});
        return recipientRows(recipients);
    };

    prompts.expectMessage("Backup.txt", Answer::Yes);
    prompts.expectNotice("Backup Complete.");
    menu({"Edit", "Backup Name and Birth Date information"});
    EXPECT_EQ(restoredList(), before);

    // Saving again drops the values at the end of the line that are empty in each row. The restore
    // has to take the missing ones as empty.
    saveAgainAsASpreadsheetDoes(folder.backupFile());
    EXPECT_THAT(QString(readFile(folder.backupFile())).split('\n'),
                testing::Contains(",,,,19610203,,,,,,,\"Dayton, OH\",,,,,,,,"))
        << "the last three values left out";
    EXPECT_EQ(restoredList(), before);

    // Names and dates alone keep five values on a line.
    store.cust.remove(RecipientSet::All);
    addRecipient("Al Young", {1950, 7, 4}, [](Recipient& r) { r.chosen = r.picked = false; });
    addRecipient("", {1951, 7, 4}, [](Recipient& r) { r.chosen = r.picked = false; });
    prompts.expectMessage("Backup.txt", Answer::Yes);
    prompts.expectNotice("Backup Complete.");
    menu({"Edit", "Backup Name and Birth Date information"});
    saveAgainAsASpreadsheetDoes(folder.backupFile());
    // In such a short line the birth date is the fifth and last value, so a nameless recipient is
    // four commas and a date.
    EXPECT_EQ(readFile(folder.backupFile()), ",,,,19510704\nAl Young,Al,Young,,19500704\n");
    restoredList();
    EXPECT_EQ(names(), (QStringList{"", "Al Young"}));
    EXPECT_EQ(text("txtRecCount"), "0 Records chosen");
}

TEST_F(NameList, ShowsWhatASearchFound)
{
    click("cmdMrk");
    prompts.allowNotices("Search");
    expectWindow("scrn1002", [this] {
        type("txtS_srchstr", "listed");
        click("cmdSearch");
    });
    click("cmdSrch");
    // The search ignores case, finds listed in Not Listed, and puts what it found in place of the
    // old list. The three marks set before no longer count.
    EXPECT_THAT(listRows(), ElementsAre("   Not Listed"));
    EXPECT_EQ(text("txtRecCount"), "0 Records chosen");
    EXPECT_EQ(text("txtSrchtxt"), "Name");
}

TEST_F(NameList, TheReminderAsksOnlyWhereItIsOffered)
{
    addRecipient("June Soon", {1970, 6, 20});
    store.sysinfo.change([](Settings& settings) { settings.autoremind = 1; });
    // No question is lined up for Basic, so none may come, although June 20 lies within the two
    // weeks.
    restart(Edition::Basic);

    prompts.expectMessage("You have [ 1 ] number of birthday greetings for the date range 06/15/2025 to 06/29/2025",
                          Answer::No);
    restart(Edition::Card);
    EXPECT_TRUE(listRows().isEmpty());
    EXPECT_FALSE(state.occasion.glbirthdateprinting);
}

TEST_F(NameList, AHundredThousandNamesNeverKeepTheUserWaiting)
{
    // The products modulo 100003 scatter the names, so that sorting has real work to do: 1 gives
    // F7919, and 13 gives 102947 less 100003, so F2944. The birth dates spread over 25000 days
    // from the start of 1940.
    store.database.execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100000) "
                           "INSERT INTO cust (rcpt_name, f_name, l_name, brth_date, chosen) "
                           "SELECT 'Client ' || i, 'F' || (i * 7919 % 100003), 'L' || (i * 104729 % 100003), "
                           "date('1940-01-01', (i * 31 % 25000) || ' days'), 'X' FROM n");

    // Processor time, so that a busy machine does not count against it.
    const auto expectQuick = [this](const char* step, const std::function<void()>& work) {
        const std::clock_t before = std::clock();
        work();
        // settle belongs to the measured time, or work put off until later would not be counted.
        settle();
        const int milliseconds = static_cast<int>((std::clock() - before) * 1000 / CLOCKS_PER_SEC);
        RecordProperty(step, milliseconds);
        EXPECT_LT(milliseconds, 1000) << step;
    };
    expectQuick("open", [this] { desktop().runform("recipient"); });
    expectQuick("sort", [this] { choose("opgListsort", 1); });
    expectQuick("sortByBirthday", [this] { choose("opgListsort", 3); });
    expectQuick("scroll", [this] { control<QAbstractItemView>("lstName").scrollToBottom(); });
    // With the three listed by the fixture there are 100003 rows, so this is the last one.
    expectQuick("toggle", [this] { clickRow(100002); });
    expectQuick("activate", [this] { catchUp(); });
    EXPECT_EQ(text("txtRecCount"), "1 Records chosen");
    // Neither the mark nor the refresh may throw the list back to its top.
    EXPECT_GT(control<QAbstractItemView>("lstName").verticalScrollBar()->value(), 0);
}

} // namespace
} // namespace yp::test
