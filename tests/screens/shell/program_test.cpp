/*
 * Starts the program several times on one store and checks what a start changes there and what it
 * reports. The store and its settings outlive each program, so a test can prepare them before
 * start() and read them after restart(). The last test prints help texts and reads the pages back
 * from the recorded job.
 */
#include "screens/shell/help_window.h"
#include "support/window_test.h"

namespace yp::test {

using StartUp = WindowTest;

TEST_F(StartUp, ClearsTheMarksAndReindexesOnlyAfterARunThatDidNotEnd)
{
    // Added before the start, so that the start has marks to clear.
    addRecipient("Ann Client", {1950, 7, 4});
    start();
    EXPECT_EQ(names(RecipientSet::Marked) + names(RecipientSet::Listed), QStringList{});
    // The flag is false for as long as the program runs. restart() ends the run properly and may
    // not report any indexing. The start() after it finds a run that was never ended, and only
    // then is the notice due.
    EXPECT_FALSE(store.sysinfo.read().closed);
    restart();

    prompts.expectNotice("Indexing completed");
    start();
}

TEST_F(StartUp, TheCardEditionHasNoChartsAndAlwaysShowsTheSign)
{
    store.sysinfo.change([](Settings& settings) { settings.shwzodsign = false; });
    start();
    EXPECT_TRUE(state.graphexist);
    EXPECT_FALSE(store.sysinfo.read().shwzodsign);

    // The same stored setting is kept as false by the first edition and turned to true by this
    // one, which also writes it back to the store.
    restart(Edition::Card);
    EXPECT_EQ(program->mainWindow().windowTitle(), "Falvoria");
    EXPECT_FALSE(state.graphexist);
    EXPECT_TRUE(store.sysinfo.read().shwzodsign);
}

TEST_F(StartUp, HelpPrintsEveryTextWhoseKeyBeginsWithTheScreens)
{
    setContent("cardhelp", "topic", "cardhelp", "First text.");
    setContent("cardhelp", "topic3", "cardhelp", "Second text.");
    setContent("cardhelp", "topix", "cardhelp", "Another text.");
    start();
    for (const char* key : {"TOPIC", ""}) {
        expectWindow("helpscrn", [this] {
            press(Qt::Key_Escape); // only its Close button closes it
            click("cmdPrint");
            click("cmdClose");
        });
        // The key is compared without regard to case and as a beginning: "TOPIC" takes in "topic"
        // and "topic3" but not "topix".
        helpscrn(desktop(), "First text.", key);
    }
    ASSERT_EQ(printers.jobs.size(), 1U);
    // The pages are joined first, since the texts may be spread over several of them.
    QString printed;
    for (const Page& page : printers.jobs[0])
        printed += page.text();
    EXPECT_THAT(printed,
                testing::AllOf(HasText("First text."), HasText("Second text."), testing::Not(HasText("Another"))));
}

} // namespace yp::test
