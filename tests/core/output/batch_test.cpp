/*
 * Runs printreport over a list of recipients and checks which pages, files, mails and messages
 * come of it. Each test fills the session's state, queues the message it expects, calls
 * printreport, then looks at what the printers, prompts and mailer recorded. The third argument
 * picks the output: left out, the pages go to the printer as one job; a folder gives a PDF for
 * each recipient; a folder with a function also hands each file on. The rows come from state.temp,
 * which buildPrintList fills, so a test that edits them must do so after building the list.
 */
#include "core/fill/fill.h"
#include "core/output/mailing.h"
#include "core/output/print_list.h"
#include "support/scripted_status.h"
#include "support/session_test.h"

#include <QProcess>

namespace yp::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::UnorderedElementsAre;

// Squeezing the white space first lets a phrase match even where the page breaks it over two
// lines.
MATCHER_P(Says, text, "")
{
    return arg.text().simplified().contains(QString(text), Qt::CaseInsensitive);
}

class Batch : public SessionTest {
protected:
    Batch()
    {
        useTemplate("B-1");
        // Order B goes by month and day of birth, so the list keeps the order in which list() adds
        // its names.
        store.sysinfo.change([](Settings& settings) { settings.nameordr = "B"; });
        makeFolder(output);
    }

    // Birthdays go up a day at a time, and the day moves before the first name is added: the first
    // gets January 2, 1960, the second January 3, the third January 4. The messages expected in
    // the tests quote these dates.
    void list(const QStringList& names)
    {
        QDate born(1960, 1, 1);
        for (const QString& name : names) {
            born = born.addDays(1);
            addRecipient(name, born, [&](Recipient& row) { row.addr1 = name.toLower().remove(' ') + "@example.com"; });
        }
        buildPrintList(session);
    }

    // Saves each PDF in the folder and passes it to ps2pdf, whose result goes back to printreport
    // for its account of the run.
    void mailAll()
    {
        const auto mail = [&](const QString& file, const PageRecipient& recipient) {
            return ps2pdf(session, file, recipient);
        };
        printreport(session, cancellingAt(), {output, mail});
    }

    const QString output = home / "output";
};

TEST_F(Batch, PrintsTheTypedInRecipientAndThenTheListAsOneJob)
{
    state.typed = {.save_person = " Tom Typed ", .m_brth_date = {1950, 7, 4}};
    state.occasion = {Occasion::Birthday, "40th Birthday", 40};
    list({"Ann One", "Bob Two"});

    prompts.expectMessage("3 pages went to the printer.");
    // Three pages are printed but the result has two entries, as the typed-in recipient is not
    // counted in it.
    EXPECT_THAT(printreport(session, cancellingAt()), SizeIs(2));
    EXPECT_EQ(printers.dialogs, 1);
    ASSERT_THAT(printers.jobs, ElementsAre(ElementsAre(Says("Tom Typed"), Says("Ann One"), Says("Bob Two"))));
    // The 40-year milestone moves July 4, 1950 to July 4, 1990, and the listed birthdays of
    // January 2 and 3, 1960 to the same days in 2000.
    EXPECT_THAT(printers.jobs[0], ElementsAre(Says("July 4, 1990"), Says("January 2, 2000"), Says("January 3, 2000")));
}

// An anniversary alone gives no page in a birthday run. With no list either, the run ends in a
// notice before a dialog opens; with a list, the typed-in recipient is passed over and Ann gets
// the only page.
TEST_F(Batch, GivesNoPageToATypedInRecipientWithoutTheOccasionsDate)
{
    state.typed = {.m_anniv_date = {1970, 6, 12}};
    prompts.expectNotice("No Records to Print");
    printreport(session, cancellingAt());
    EXPECT_EQ(printers.dialogs, 0);

    list({"Ann One"});
    prompts.expectMessage("1 page went to the printer.");
    printreport(session, cancellingAt());
    EXPECT_THAT(printers.jobs, ElementsAre(ElementsAre(Says("Ann One"))));
}

// Cancelling must leave no job at all, not even an empty one.
TEST_F(Batch, PrintsNothingWhenThePrinterDialogIsCancelled)
{
    list({"Ann One", "Bob Two"});
    printers.cancelledDialog = 1;
    EXPECT_THAT(printreport(session, cancellingAt()), IsEmpty());
    EXPECT_THAT(printers.jobs, IsEmpty());
}

TEST_F(Batch, EndsItsJobHoweverItStops)
{
    list({"Ann One", "Bob Two", "Cy Three", "Di Four"});
    prompts.expectMessage("1 of 4 pages went to the printer.\n\nYou stopped the run.");
    EXPECT_THAT(printreport(session, cancellingAt(1)), SizeIs(1));

    // The row without a date stops the second run after Ann and Bob, so Di gets no page either.
    // The message still counts four pages, and still gives Cy's birthday although the row's date
    // is gone.
    state.temp[2].date = {};
    prompts.expectMessage("2 of 4 pages went to the printer.\n\n"
                          "The run stopped at Cy Three (01/04/1960): No Records to Print");
    EXPECT_THAT(printreport(session, cancellingAt()), SizeIs(2));

    // The error has to reach the caller, yet the job must still end with its first page in it.
    printers.afterEachPage = [] { throw Error("Out of spool space."); };
    EXPECT_EQ(errorFrom([&] { printreport(session, cancellingAt()); }), "Out of spool space.");
    // One job for each of the three runs: one page before the stop, two before Cy, one before the
    // error.
    EXPECT_THAT(printers.jobs, ElementsAre(SizeIs(1), SizeIs(2), SizeIs(1)));
}

TEST_F(Batch, FindsTheTemplateByItsFileNameAndFillsItByItsOwnKind)
{
    list({"Ann One"});
    storeMessage(store, "Many happy returns");
    const std::vector<TemplateEntry> all = store.scrntabl.all();
    // Takes the first template that is not a certificate. The list is held in a variable because
    // find returns an iterator into it.
    const TemplateEntry card = *std::ranges::find(all, false, &TemplateEntry::isCertificate);

    // Case and surrounding blanks must not matter when the template is looked up.
    state.current.the_form = ' ' + card.report.toLower() + ' ';
    prompts.expectMessage("1 page went");
    printreport(session, cancellingAt());
    ASSERT_THAT(printers.jobs, SizeIs(1));
    EXPECT_THAT(printers.jobs[0], ElementsAre(Says("Many happy returns")));
    // Printing by the_form leaves the template chosen in the session as it was.
    EXPECT_EQ(state.current.m_scrnname, "B-1");

    // And the other way round, on another occasion, with the settings left at a card.
    store.sysinfo.change([](Settings& settings) { settings.cardtype = "CARD"; });
    // The list is not built again for the new occasion, so the row made for the birthday run is
    // printed a second time.
    state.occasion.occ_radio = Occasion::Anniversary;
    state.current.the_form = store.scrntabl.byKey("B-1")->report;
    storeMessage(store, "With love");
    prompts.expectMessage("1 page went");
    printreport(session, cancellingAt());
    EXPECT_THAT(printers.jobs, SizeIs(2));
    EXPECT_EQ(state.page.variables.txt340_4, "With love");
    EXPECT_EQ(state.page.variables.txt102_2, "Many happy returns");

    // An unknown name is refused before the printer dialog, so the count stays at the two runs
    // above.
    state.current.the_form = "gone";
    prompts.expectMessage("Please select a valid report format");
    printreport(session, cancellingAt());
    EXPECT_EQ(printers.dialogs, 2);
}

// Names that differ only in case count as the same, and a number already taken is skipped: "jo
// smith" becomes (3) because the second recipient's own name ends in (2). Slashes, backslashes and
// line breaks turn into underscores, as do leading dots, so no name leads out of the folder. A
// blank name becomes Greeting.
TEST_F(Batch, GivesEveryNameAFileOfItsOwnInsideTheFolder)
{
    // Long names are cut to 200 bytes of UTF-8 without splitting a character: 100 times é at 2
    // bytes is 200, and x with 49 emoji at 4 bytes is 197, where one more would make 201.
    list({"Jo Smith", "Jo Smith (2)", "jo smith", "Jo Smith", "../../up", "..", "a\\b\nc", " ", "manual_rev5",
          QString("é").repeated(400), "x" + QString("😀").repeated(150)});
    prompts.expectMessage(QString("11 PDF files were saved in %1.").arg(output));
    EXPECT_THAT(printreport(session, cancellingAt(), {output}), SizeIs(11));
    EXPECT_THAT(listFiles(output),
                UnorderedElementsAre("Jo Smith.pdf", "Jo Smith (2).pdf", "jo smith (3).pdf", "Jo Smith (4).pdf",
                                     "__.._up.pdf", "_.pdf", "a_b_c.pdf", "Greeting.pdf", "manual_rev5 (2).pdf",
                                     QString("é").repeated(100) + ".pdf", "x" + QString("😀").repeated(49) + ".pdf"));
}

TEST_F(Batch, TitlesEachFileForItsOccasionAndRecipient)
{
    for (const auto& [occasion, title] : {std::pair{Occasion::Birthday, "Birthday keepsake for Ann One"},
                                          {Occasion::Anniversary, "Anniversary keepsake for Ann One"},
                                          {Occasion::OwnDate, "On This Day keepsake for Ann One"}}) {
        state.occasion.occ_radio = occasion;
        // Without this the earlier round's Ann One would still be listed, and the run would save
        // more than one file.
        store.database.execute("DELETE FROM cust");
        addRecipient("Ann One", {1960, 1, 2}, [](Recipient& row) { row.anniv_date = row.othr_date = {1985, 6, 1}; });
        buildPrintList(session);
        prompts.expectMessage("1 PDF file was saved in");
        ASSERT_THAT(printreport(session, cancellingAt(), {output}), SizeIs(1));
        QProcess pdfinfo;
        // Each round reads the same path, so a later run must replace the file of an earlier one,
        // not number its own. The pdfinfo program has to be installed.
        pdfinfo.start("pdfinfo", {output + "/Ann One.pdf"});
        ASSERT_TRUE(pdfinfo.waitForFinished());
        // pdfinfo pads its labels with blanks; simplified() leaves one, so the title can be
        // matched.
        EXPECT_THAT(QString(pdfinfo.readAllStandardOutput()).simplified(), HasText(QString("Title: ") + title));
    }
}

TEST_F(Batch, StopsAtAFileThatCannotBeWrittenAndNamesIt)
{
    list({"Ann One", "Bob Two", "Cy Three"});
    // A folder at the path of Bob's file keeps the PDF from being written there.
    makeFolder(output + "/Bob Two.pdf");
    prompts.expectMessage(QString("1 of 3 PDF files was saved in %1.\n\n"
                                  "The run stopped at Bob Two (01/03/1960): Cannot write %1/Bob Two.pdf")
                              .arg(output));
    EXPECT_THAT(printreport(session, cancellingAt(), {output}), SizeIs(1));
    EXPECT_EQ(prompts.messages.back().icon, Message::Icon::Exclamation);
    // Ann's finished file stays and Cy's is not begun. The folder made above is not among the
    // files listed.
    EXPECT_THAT(listFiles(output), ElementsAre("Ann One.pdf"));
}

TEST_F(Batch, SaysWhatToDoAboutADiskThatFillsUp)
{
    list({"Ann One"});
    // The reason is the system's own text for EFBIG, so it is fetched and not spelled out here.
    prompts.expectMessage("No PDF file was saved.\n\nThe run stopped at Ann One (01/02/1960): Cannot write " + output +
                          "/Ann One.pdf: " + qt_error_string(EFBIG) + "\n\n");
    {
        // The limit holds only inside this block, after the list has been stored.
        const FullDisk disk(500);
        EXPECT_THAT(printreport(session, cancellingAt(), {output}), IsEmpty());
    }
    EXPECT_THAT(prompts.messages.back().text, HasText("Make room on the disk, then try again."));
    // The half-written PDF must be gone as well.
    EXPECT_THAT(listFiles(output), IsEmpty());
}

TEST_F(Batch, LeavesOnlyTheFilesThatTheMailClientDidNotGet)
{
    list({"Smith, John", "No Address"});
    // Clears the address in the print list only; the stored recipient keeps it.
    state.temp[1].email.clear();
    prompts.expectMessage("1 of 2 greetings was handed to the e-mail program.\n\n"
                          "Not sent:\nNo Address (01/03/1960): no e-mail address in the record\n\n"
                          "1 PDF file is in " +
                          output + ".");
    mailAll();

    ASSERT_THAT(mailer.sent, SizeIs(1));
    EXPECT_FALSE(mailer.sent[0].account);
    EXPECT_THAT(mailer.sent[0].mail.attachments, ElementsAre(output + "/Smith, John.pdf"));
    // A PDF that was handed over is removed from the folder, so what is left is what the user
    // still has to send.
    EXPECT_THAT(listFiles(output), ElementsAre("No Address.pdf"));
}

// Recipients with the same reason share one paragraph. Of the 14 names, A to N, twelve are spelled
// out and the others counted, so the last one named is L, born on January 13, and "2 more"
// follows.
TEST_F(Batch, TheAccountGroupsThoseNotSentByTheReasonAndCountsTheRestOfALongList)
{
    QStringList names;
    for (char letter = 'A'; letter <= 'N'; ++letter)
        names << QString("%1 Lacking").arg(letter);
    list(names);
    for (PageRecipient& row : state.temp)
        row.email.clear();
    prompts.expectMessage("No greeting was mailed.\n\nNot sent:\nA Lacking (01/02/1960), B Lacking (01/03/1960), ");
    mailAll();
    EXPECT_THAT(prompts.messages.back().text,
                HasText("L Lacking (01/13/1960), 2 more: no e-mail address in the record\n\n14 PDF files are in"));
}

} // namespace
} // namespace yp::test
