/*
 * Steps a RecipientWalk through the typed-in recipient and the rows of state.temp, and prints them
 * all with prt_info. The walk shows one recipient at a time in state.page, which next_name and
 * prev_name fill anew, so the tests read their results there. State has to be filled before
 * begin() is called, as begin() puts the first recipient on the page. Unlike a batch, prt_info
 * opens a dialog and starts a job for each recipient.
 */
#include "core/output/recipient_walk.h"
#include "support/session_test.h"

namespace yp::test {

class RecipientWalks : public SessionTest {
protected:
    RecipientWalks()
    {
        useTemplate("CARD01");
        state.typed = {.save_person = "Tess Typed", .m_brth_date = {1950, 7, 4}};
        state.temp = {{1, "Ann Abel", {}, {1961, 3, 2}}, {2, "Bob Best", {}, {1972, 11, 30}}};
        walk.begin();
    }

    // Built before the constructor's body runs, hence the separate call of begin() once the state
    // is filled.
    RecipientWalk walk{session};
};

TEST_F(RecipientWalks, StepsFromTheTypedInRecipientThroughTheListAndStopsAtBothEnds)
{
    prompts.expectNotice("You are at the first record.");
    walk.prev_name();
    EXPECT_EQ(state.page.person, "Tess Typed");

    // A text changed by hand does not survive the step: the next recipient's page takes it from
    // the event table again, by year and month, here 196103 for March 2, 1961.
    state.page.variables.txt612_1 = "typed over";
    walk.next_name();
    EXPECT_EQ(state.page.lttr_date, "Thursday, March 2, 1961");
    EXPECT_EQ(state.page.what_brthday, "Turning back the clock to 03/02/1961");
    EXPECT_EQ(state.page.variables.txt612_1, (*store.table("event").find("196103"))["event"]);

    walk.next_name();
    // At either end the walk gives a notice and stays, so two steps back from Bob reach Tess.
    prompts.expectNotice("You are at the last record.");
    walk.next_name();
    EXPECT_EQ(state.page.person, "Bob Best");
    walk.prev_name();
    walk.prev_name();
    EXPECT_EQ(state.page.person, "Tess Typed");
}

TEST_F(RecipientWalks, AMilestoneKeepsALeapDayAndMovesADateWithoutItsYearBack)
{
    state.occasion.m_milebrth = 41;
    // Stepping away and back makes the walk fill the page again from the changed typed-in date.
    const auto shownFor = [&](QDate born, bool noYear) {
        state.typed.m_brth_date = born;
        state.typed.glnoyearbdate = noYear;
        walk.next_name();
        walk.prev_name();
        return state.page.the_date;
    };
    EXPECT_EQ(shownFor({1960, 2, 29}, false), QDate(2001, 2, 28));
    // With no year known, the 2025 in the date is taken as the year of the milestone, and the 41
    // years are counted back from it to 1984.
    EXPECT_EQ(shownFor({2025, 7, 4}, true), QDate(1984, 7, 4));
}

TEST_F(RecipientWalks, PrintsAJobForEachAndReturnsToTheFirst)
{
    // Moves off the first recipient, to show that printing starts with Tess wherever the walk
    // stands.
    walk.next_name();
    prompts.expectMessage("3 pages went to the printer.");
    walk.prt_info([] {});
    ASSERT_EQ(printers.jobs.size(), 3U);
    EXPECT_THAT(printers.jobs[0].at(0).text(), HasText("Tess Typed"));
    EXPECT_THAT(printers.jobs[1].at(0).text(), HasText("Ann Abel"));
    EXPECT_THAT(printers.jobs[2].at(0).text(), HasText("11/30/1972"));
    EXPECT_EQ(state.page.person, "Tess Typed");
    // The walk's position has gone back too, not just the page: the next one is Ann.
    walk.next_name();
    EXPECT_EQ(state.page.person, "Ann Abel");
}

TEST_F(RecipientWalks, PrintedToFilesEachIsOfferedAFileOfItsOwnAndTheAccountNamesThem)
{
    // Added after begin(), the row is still printed. Its name is the same as Ann's, so the file
    // offered for it gets a number.
    state.temp.push_back({3, "Ann Abel", {}, {1964, 5, 5}});
    printers.destinationOf = [](const PrintJob& job) { return "/out/" + job.fileName; };
    prompts.expectMessage("4 pages went to 4 files in /out, one page in each:\n"
                          "Tess Typed.pdf\nAnn Abel.pdf\nBob Best.pdf\nAnn Abel (2).pdf");
    walk.prt_info([] {});
    for (const PrintJob& job : printers.asked)
        EXPECT_EQ(job.title, "CARD01");
}

TEST_F(RecipientWalks, CancelOrAFailingPrinterEndsTheRun)
{
    printers.cancelledDialog = 2;
    prompts.expectMessage("1 of 3 pages went to the printer.\n\nYou stopped the run.");
    walk.prt_info([] {});
    EXPECT_EQ(printers.dialogs, 2);
    EXPECT_EQ(printers.jobs.size(), 1U);
    EXPECT_EQ(state.page.person, "Tess Typed");

    // Tess's page passes and Ann's fails. The error reaches the caller, but the walk must stand at
    // Tess again by then.
    printers.afterEachPage = [&] {
        if (state.page.person == "Ann Abel")
            throw Error("Paper jam");
    };
    EXPECT_EQ(errorFrom([&] { walk.prt_info([] {}); }), "Paper jam");
    EXPECT_EQ(state.page.person, "Tess Typed");

    // Cancel in the first dialog calls the run off, with nothing to tell.
    printers.cancelledDialog = printers.dialogs + 1;
    walk.prt_info([] {});
    EXPECT_EQ(printers.jobs.size(), 2U);
}

} // namespace yp::test
