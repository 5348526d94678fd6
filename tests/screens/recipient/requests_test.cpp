/*
 * Checks what the Recipient window makes of a request to print, preview, design or edit: whose
 * name and date it takes, how it completes or moves a date, and which message it gives when
 * something is lacking. The fixture starts the program in its constructor, so a test begins with
 * the window ready and restarts only for another edition. Messages and windows are expected before
 * the click that brings them up. State flows from the typed boxes or the marked rows into
 * state.page, and from there tests compare it with the printed text.
 */
#include "screens/recipient/recipient_test.h"

namespace yp::test {
namespace {

using testing::AllOf;

class RecipientRequests : public RecipientTest {
protected:
    RecipientRequests() { start(); }

    Page printedPage()
    {
        // Both expectations stand before the click, since the options window and the message come
        // up while the click is being handled.
        prompts.expectMessage("went to the printer.");
        expectWindow("frmPrintOptions", [this] {
            click("cmdPrint");
            click("cmdClose");
        });
        click("cmdS1001print");
        return printers.jobs.back().front();
    }
};

// The name is checked before the date: with both boxes empty only the name is asked for. Once a
// name is typed, the missing date gives a notice and takes the focus to its box.
TEST_F(RecipientRequests, RefuseWhatLacksADateOrAName)
{
    for (const char* button : {"cmdS1001print", "cmdS1001prvw", "cmdGo", "Command3"}) {
        SCOPED_TRACE(button);
        type("txtPerson", "");
        prompts.expectMessage("You must choose a name from the list");
        click(button);
        type("txtPerson", "Ada Byron");
        prompts.expectNotice("You must have a date entered.");
        click(button);
        EXPECT_EQ(focus(), "txtBrth_date");
    }
}

TEST_F(RecipientRequests, PreviewTakesTheTypedRecipientElseTheFirstMarked)
{
    // Walter Young is stored first, yet Grace Abbott is previewed, so the first marked recipient
    // is not simply the first one added.
    addRecipient("Walter Young", {1950, 11, 2});
    addRecipient("Grace Abbott", {1962, 3, 9});
    prompts.expectMessage("Only one report at a time can be previewed");
    EXPECT_THAT(previewedPage().text(), AllOf(HasText("Grace Abbott"), HasText("03/09/1962")));
    EXPECT_EQ(text("txtPerson"), "");

    // The date is typed as bare digits. Two rows are still marked, so the message about one report
    // comes again, although the typed recipient now wins over both.
    typeRecipient("Ada Byron", "12101965");
    prompts.expectMessage("Only one report at a time can be previewed");
    EXPECT_THAT(previewedPage().text(), HasText("Ada Byron"));
}

TEST_F(RecipientRequests, NobodyWithADateGivesTheMissingDateNotice)
{
    // An empty date is stored, so the marked row has a name but nothing to reckon from. The
    // milestone window is answered first and the notice follows, with the Recipient window still
    // open.
    addRecipient("No Date", {});
    expectClick("milestne", "cmdOk");
    prompts.expectWaitingNotice("One or more marked names do not have an Birthday Date saved.");
    click("cmdGo");
    EXPECT_NE(window("SCRN1001"), nullptr);
}

TEST_F(RecipientRequests, ACardOnAnAnniversaryIsPreviewedAsItPrints)
{
    store.sysinfo.change([](Settings& settings) { settings.annivtype = settings.rptanniv = "LEFT04"; });
    type("txtPerson", "Helen and Walter");
    type("txtanniv_date", "06131964");
    const QString previewed = previewedPage().text();
    EXPECT_THAT(previewed, HasText("Gemini"));
    // Clearing the page makes printing build it anew. Otherwise the print could match the preview
    // merely by using what the preview left behind.
    state.page = {};
    EXPECT_EQ(printedPage().text(), previewed);
}

TEST_F(RecipientRequests, ABirthDateWithoutItsYearGoesBackAndLeavesNoTrace)
{
    // Only month and day are typed, and milestn is closed without a choice, so the page shows
    // 03/10/2021. The full date typed next must print as 03/10/1965, with nothing kept from the
    // year filled in before.
    typeRecipient("Ada Byron", "0310");
    expectClick("milestn", "cmdClose");
    EXPECT_THAT(previewedPage().text(), HasText("03/10/2021"));

    type("txtBrth_date", "03101965");
    EXPECT_THAT(previewedPage().text(), HasText("03/10/1965"));
}

TEST_F(RecipientRequests, ATypedInRecipientNeedsANameAsWellAsADate)
{
    addRecipient("Grace Abbott", {1962, 3, 9});
    typeRecipient("", "12101965");
    const Page printed = printedPage();
    // A single page shows that the date without a name added no page of its own beside the marked
    // recipient's.
    ASSERT_EQ(printers.jobs.back().size(), 1U);
    EXPECT_THAT(printed.text(), HasText("Grace Abbott"));

    // The callback receives its own copy of the row, so clearing the mark takes effect only
    // through update(). With no row marked, the date left in its box is not enough for any of the
    // four buttons.
    store.cust.forEach(RecipientSet::Marked, RecipientOrder::Stored, [&](Recipient row) {
        row.picked = false;
        store.cust.update(row);
    });
    for (const char* button : {"cmdS1001print", "cmdS1001prvw", "cmdGo", "Command3"}) {
        SCOPED_TRACE(button);
        prompts.expectMessage("You must choose a name from the list");
        click(button);
    }
}

TEST_F(RecipientRequests, TheAgeOfACelebrationDateResetsTheMilestone)
{
    // A milestone of 40 is set first, so that there is something to reset. The date 06/15/2025
    // then counts as the celebration, and age 40 gives the birth date 06/15/1985. Had the
    // milestone stayed, the title would still speak of the 40th.
    click("cmdMile_but");
    click("cmdMile40");
    click("cmdOk");
    ASSERT_EQ(state.occasion.m_milebrth, 40);

    typeRecipient("Ada Byron", "06152025");
    expectWindow("birthdayage", [this] {
        type("txtMage", "40");
        click("cmdOk");
    });
    const QString printed = printedPage().text();
    EXPECT_THAT(printed, HasText("06/15/1985"));
    EXPECT_THAT(printed, testing::Not(HasText("40th")));
    EXPECT_EQ(state.occasion.m_milestne, "Day of Birth");
}

TEST_F(RecipientRequests, TheTitleShowsAsMuchOfTheDateAsThePrintOptionsSay)
{
    typeRecipient("Ada Byron", "12101965");
    const std::pair<int, const char*> settings[] = {{1, "Turning back the clock to 12/10/1965"},
                                                    {2, "Turning back the clock to 12/1965"},
                                                    {3, "Turning back the clock"}};
    for (const auto& [pdob, title] : settings) {
        // The handler is in place before the menu opens the window. The option is saved there and
        // must reach the preview that follows.
        expectWindow("birthdaydetails", [&] {
            choose("optBirthdates", pdob);
            click("cmdupdate");
        });
        menu({"Edit", "Template properties"});
        expectWindow("preview", [&] {
            screenshot(QString("preview_pdob%1").arg(pdob));
            click("cmdPrint");
            click("cmdClose");
        });
        click("cmdS1001prvw");
        // simplified() turns line breaks and runs of spaces into single spaces, so a title broken
        // over several lines still matches.
        const QString printed = printers.jobs.back().front().text().simplified();
        EXPECT_THAT(printed, HasText(title));
        // The title for option 3 is the beginning of the other two, so finding it alone would
        // prove nothing. These checks tell the three apart: 12/1965 does not occur within
        // 12/10/1965.
        EXPECT_EQ(printed.contains("clock to"), pdob != 3);
        EXPECT_EQ(printed.contains("12/10/1965"), pdob == 1);
        EXPECT_EQ(printed.contains("12/1965"), pdob == 2);
    }
}

TEST_F(RecipientRequests, AnEmptyBirthdayPatternPrintsAnEmptyTitleAndTheDateLine)
{
    typeRecipient("Ada Byron", "12101965");
    click("cmdTitle");
    click("cmdDefault");
    control("cntTitle").findChild<QAbstractButton*>("Command1")->click();
    for (const char* key : {"B-1", "G-1"}) {
        SCOPED_TRACE(key);
        // The template is changed outside the window, which has to be activated again before it is
        // asked for a preview.
        useTemplate(key);
        catchUp();
        // The text is lowered so that the checks hold whatever capitals a template uses for its
        // title and date line.
        const QString printed = previewedPage().text().toLower();
        EXPECT_THAT(printed, HasText("friday, december 10, 1965"));
        EXPECT_THAT(printed, testing::Not(HasText("a day to remember")));
        EXPECT_THAT(printed, testing::Not(HasText("turning back the clock")));
    }
}

TEST_F(RecipientRequests, AFutureDateIsMovedBackInItsBox)
{
    typeRecipient("Ada Byron", "12102025");
    expectWindow("birthdayage", [this] {
        // Age 60 in 2025 gives 1965. The moved date must stand in the box as well as on the page,
        // so a later request starts from the birth date.
        type("txtMage", "60");
        click("cmdOk");
    });
    EXPECT_THAT(previewedPage().text(), HasText("12/10/1965"));
    EXPECT_EQ(text("txtBrth_date"), "12/10/1965");
}

TEST_F(RecipientRequests, TheContentEditorOpensTheScreenOfTheTemplate)
{
    // A user's template needs both a row and its pair of files, so two files of a shipped card are
    // copied under the name in the row.
    store.scrntabl.add({.scrnname = "USR00001", .report = "RPT00001", .cardtype = "CARD", .userrpt = true});
    copyFile(pathIn(folder.rpts(), "CARD01.FRX"), pathIn(folder.rpts(), "RPT00001.FRX"));
    copyFile(pathIn(folder.rpts(), "CARD01.FRT"), pathIn(folder.rpts(), "RPT00001.FRT"));
    addRecipient("Grace Abbott", {1962, 3, 9});
    state.occasion = {.m_milestne = "40th Birthday", .m_milebrth = 40};

    for (const auto& [key, screen] : {std::pair("B-13", "scrn0801"), std::pair("CENTER03", "scrn0813"),
                                      std::pair("RIGHT09", "scrn0819"), std::pair("USR00001", "SCRN1001")}) {
        useTemplate(key);
        // The page is emptied in each round, so the name and date checked below come from this
        // opening. Born 03/09/1962 with milestone 40, the date is 03/09/2002.
        state.page = {};
        desktop().runform("recipient");
        click("cmdGo");
        EXPECT_EQ(desktop().screen()->objectName(), screen);
        EXPECT_EQ(state.page.person, "Grace Abbott");
        EXPECT_EQ(state.page.the_date, QDate(2002, 3, 9));
    }
}

TEST_F(RecipientRequests, TheContentEditorMovesABirthDateWithoutItsYearBack)
{
    typeRecipient("Ada Byron", "0310");
    expectWindow("milestn", [this] {
        click("cmdMile12");
        click("cmdOk");
    });
    click("cmdMile_but");
    click("cmdGo");
    EXPECT_EQ(desktop().screen()->objectName(), "scrn0801");
    EXPECT_EQ(state.page.the_date, QDate(2013, 3, 10));
}

TEST_F(RecipientRequests, DesignShowsTheRequestAndTakesInWhatWasSaved)
{
    const auto design = [this](const QString& title, bool hasDateLine) {
        typeRecipient("Ada Byron", "12101965");
        // The request is checked while the designer is open. Copying the B-1 files to MINE plays
        // the part of saving, and release() then lets the click on Command3 return.
        expectWindow("designer", [&] {
            EXPECT_EQ(state.page.person, "Ada Byron");
            EXPECT_EQ(state.page.what_brthday, title);
            EXPECT_EQ(!state.page.lttr_date.isEmpty(), hasDateLine);
            for (const QString extension : {".FRX", ".FRT"})
                copyFile(pathIn(folder.rpts(), "B-1" + extension), pathIn(folder.rpts(), "MINE" + extension));
            window("designer")->release();
        });
        click("Command3");
    };
    design("Turning back the clock to 12/10/1965", false);
    // The new file is taken as the current template without a pick, and clicking its node proves
    // that the tree lists it too.
    EXPECT_EQ(text("txtThe_form"), "MINE");
    EXPECT_EQ(focus(), "lstRpt_Choice");
    clickNode("MINE");

    restart(Edition::Card);
    design("", true);
}

TEST_F(RecipientRequests, MissingChartsAreMentionedAtEveryOpeningButNotInTheCardEdition)
{
    chartServer.installed = false;
    // The Card edition starts before any NoExcel window is expected. The two expectations are then
    // met by the restart as Basic and by the further opening.
    restart(Edition::Card);
    for (int opening = 0; opening < 2; ++opening)
        expectWindow("NoExcel", [this] { window("NoExcel")->release(); });
    restart(Edition::Basic);
    desktop().runform("recipient");
}

TEST_F(RecipientRequests, ErrorsAreNamedAndOthersOfferRetryOrAbort)
{
    addRecipient("Grace Abbott", {1962, 3, 9});
    // The error is thrown after a page is printed, so it strikes in the middle of a job. The kind
    // is captured by value because the hook outlives this call.
    const auto failWith = [this](Error::Kind kind) { printers.afterEachPage = [kind] { throw Error("Jam", kind); }; };

    failWith(Error::Kind::PrinterDriver);
    prompts.expectMessage("Error loading printer driver.");
    click("cmdPrintList");
    failWith(Error::Kind::FileAccess);
    prompts.expectMessage("File access is denied.\n\nJam\n\nClose any other program");
    click("cmdPrintList");
    for (const Error::Kind kind : {Error::Kind::Recognised, Error::Kind::DiskFull}) {
        failWith(kind);
        prompts.expectMessage("Jam");
        click("cmdPrintList");
        EXPECT_FALSE(prompts.messages.back().text.contains("Method:")) << prompts.messages.back().text;
        EXPECT_EQ(prompts.messages.back().title, "");
    }

    failWith(Error::Kind::General);
    for (const Answer answer : {Answer::Retry, Answer::Retry, Answer::Ignore})
        prompts.expectMessage("Jam\nMethod:", answer);
    click("cmdPrintList");
    // The dialog comes up once per attempt: four for the errors with a kind of their own, then
    // three for the general one, as Retry, Retry and Ignore make three runs.
    EXPECT_EQ(printers.dialogs, 7);
    EXPECT_FALSE(desktop().hasEnded());

    prompts.expectMessage("Jam", Answer::Abort);
    click("cmdPrintList");
    EXPECT_TRUE(desktop().hasEnded());
}

} // namespace
} // namespace yp::test
