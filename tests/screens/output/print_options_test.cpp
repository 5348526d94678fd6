/*
 * Runs Print Options from the list of marked recipients through to printed pages, PDF files, mail
 * and export. A test marks people, registers the messages, choosers and windows it expects, and
 * lets open() build the list and run its script inside the window. Results are read afterwards
 * from the recorded jobs, the sent mail and the store. Expectations are registered before the
 * click that sets them off, and windows opened from other windows nest their scripts the same way.
 */
#include "screens/output/output_test.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QTreeView>

namespace yp::test {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

class PrintOptions : public OutputTest {
protected:
    using OutputTest::OutputTest;

    /// Builds the print list, and runs the script in Print Options.
    void open(const std::function<void()>& script)
    {
        // The window works on the list built here, so this comes first. A failed assertion leaves
        // open() but not the test that called it.
        ASSERT_TRUE(loadtabl(desktop()));
        expectWindow("frmPrintOptions", [&] {
            script();
            // The script may have closed the window itself, as the export does; Escape is pressed
            // just when it is still there.
            if (window("frmPrintOptions"))
                press(Qt::Key_Escape);
        });
        frmPrintOptions(desktop());
    }

    // Serves one preview, so it is called again before each click that leads to another.
    void expectPreviewAndPrint()
    {
        expectWindow("preview", [this] {
            click("cmdPrint");
            click("cmdClose");
        });
    }
};

TEST_F(PrintOptions, TheProgressWindowCountsPagesAndItsKeysStopTheRun)
{
    mark({"A One", "B Two", "C Three", "D Four", "E Five"});
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        prompts.expectMessage("2 of 5 pages went to the printer.\n\nYou stopped the run.");
        QStringList shown;
        // Called after each page. The first call just notes the label; the second also posts the
        // key, so the run stops at 2 of 5.
        printers.afterEachPage = [&] {
            QWidget* status = QApplication::activeModalWidget();
            shown << status->findChild<QLabel*>("txtStatus")->text();
            if (shown.size() < 2)
                return;
            if (const QString pictures = qEnvironmentVariable("YESTERPRESS_SCREENSHOTS"); !pictures.isEmpty())
                status->grab().save(pictures + "/pstatus.png");
            // Posted rather than sent, so the key waits in the queue until the run handles events,
            // and Qt takes ownership of the event object.
            QApplication::postEvent(status, new QKeyEvent(QEvent::KeyPress, key, {}));
        };
        open(clicking("cmdPrint"));
        EXPECT_THAT(shown, ElementsAre("Printing Page 1 of 5", "Printing Page 2 of 5"));
    }
    // Jobs add up over both rounds, one stopped by Return and one by Escape, with two pages each.
    EXPECT_THAT(printers.jobs, ElementsAre(SizeIs(2), SizeIs(2)));
}

TEST_F(PrintOptions, CancelCanBeReachedAfterAMessage)
{
    mark({"A One", "B Two"});
    printers.afterEachPage = [] {
        QWidget* status = QApplication::activeModalWidget();
        QDialog message(status);
        // Fires once exec() runs its event loop, and so closes the message without a user.
        QTimer::singleShot(0, &message, &QDialog::accept);
        message.exec();
        // The key arrives 300 ms later, after this callback has returned. A count of 1 of 2 is
        // reached only if the run still handles events then, before it goes on to the second page.
        QTimer::singleShot(300, status, [status] { QTest::keyClick(status, Qt::Key_Escape); });
    };
    prompts.expectMessage("1 of 2 pages went to the printer.\n\nYou stopped the run.");
    open(clicking("cmdPrint"));
    EXPECT_THAT(printers.jobs, ElementsAre(SizeIs(1)));
}

TEST_F(PrintOptions, ThePrintedNamesListGoesByRowAndOffersOnlyPagesThatWereMade)
{
    // mark() adds a year before each person, so the birth dates run from 07/20/1969 for Grace to
    // 07/20/1972 for Walter. The two John Smiths differ by date alone.
    mark({"Grace Abbott", "John Smith", "John Smith", "Walter Young"});
    state.occasion.glbirthdateprinting = true;
    // A folder that already bears the file's name keeps Walter's PDF from being written, so one
    // page of the four fails.
    makeFolder(home / "out/Walter Young.pdf");
    open([&] {
        choose("optPDF", 2);
        // An empty answer from the chooser must lead to a message and leave the window open for
        // the second try.
        prompts.expectChooser("", "");
        prompts.expectMessage("Please select a folder");
        click("cmdSendEmail");

        prompts.expectChooser("", home / "out");
        prompts.expectMessage("Walter Young.pdf");
        expectWindow("MarkBirthPrint", [&] {
            auto& grid = control<QTreeView>("grdNames");
            // Four people less the one whose page was not made.
            EXPECT_EQ(grid.model()->rowCount(), 3);
            EXPECT_EQ(grid.model()->index(1, 1).data(), "07/20/1970");
            EXPECT_EQ(grid.model()->index(2, 1).data(), "07/20/1971");
            // Row 2 is the John Smith of 1971. Space takes him out of the printed names, so he
            // stays marked and gets no print date, while his namesake in row 1 gets one.
            grid.setCurrentIndex(grid.model()->index(2, 0));
            press(Qt::Key_Space);
            screenshot("MarkBirthPrint");
            press(Qt::Key_Escape);
        });
        click("cmdSendEmail");
    });

    EXPECT_THAT(names(RecipientSet::Marked), ElementsAre("John Smith", "Walter Young"));
    // In stored order ids[1] is the John Smith of 1970 and ids[2] the one of 1971; going by name
    // instead of row would mix them up.
    const std::vector<RowId> ids = store.cust.ids(RecipientSet::All, RecipientOrder::Stored);
    EXPECT_EQ(store.cust.find(ids[1])->lastprint, clock.date);
    EXPECT_EQ(store.cust.find(ids[2])->lastprint, QDate());
}

TEST_F(PrintOptions, LabelsStartWhereTheUserSays)
{
    mark({"Grace Abbott", "Walter Young"});
    open([&] {
        click("cmdLabels");
        screenshot("frmPrintOptions");
        type("inputtext", "0");
        prompts.expectMessage("Please enter a valid value");
        click("cmdOk");
        // The refused value also closes the input box, so the button has to be clicked again.
        EXPECT_FALSE(control("inputbox").isVisible());

        click("cmdLabels");
        // Starting at label 30 puts Grace on the first sheet and Walter on a second one, hence the
        // two pages in the first job below.
        type("inputtext", "30");
        expectPreviewAndPrint();
        click("cmdOk");

        expectPreviewAndPrint();
        click("cmdList");
    });
    ASSERT_THAT(printers.jobs, ElementsAre(SizeIs(2), SizeIs(1)));
    EXPECT_THAT(printers.jobs[0][0].text(), HasText("Grace Abbott"));
    EXPECT_THAT(printers.jobs[0][1].text(), HasText("Walter Young"));
    EXPECT_THAT(printers.jobs[1][0].text(), HasText("Walter Young"));
}

TEST_F(PrintOptions, ListsNeedMarkedNamesAndFilesNeedThePdfPrinter)
{
    // A typed person is enough to build the list and open the window, but the names list still
    // needs marked records.
    state.typed = {.save_person = "Tom", .m_brth_date = {1950, 7, 4}};
    pdfPrinter.installed = false;
    open([&] {
        prompts.expectMessage("There are no records selected");
        click("cmdList");
        expectWindow("bullzip", [&] {
            screenshot("bullzip");
            click("cmdOk");
        });
        click("cmdSendEmail");
    });
    EXPECT_EQ(prompts.messages.at(0).title, "No Selection");
}

TEST_F(PrintOptions, TheMailButtonSaysWhatTheChoiceBesideItDoes)
{
    mark({"A One"});
    for (const int stored : {1, 2}) {
        store.sysinfo.change([&](Settings& settings) { settings.mailchoice = stored; });
        open([&] {
            EXPECT_EQ(text("cmdSendEmail"), stored == 1 ? "&Email (Desktop)" : "&Save PDF Files");
            // 3 - stored picks the other choice, 2 for 1 and 1 for 2, and the button text must
            // follow at once.
            choose("optPDF", 3 - stored);
            EXPECT_EQ(text("cmdSendEmail"), stored == 1 ? "&Save PDF Files" : "&Email (Desktop)");
            if (stored == 1)
                screenshot("frmPrintOptions_pdf");
        });
    }
}

TEST_F(PrintOptions, MailingAsksAboutMissingAddressesAndOutlivesARefusedOne)
{
    mark({"Grace Abbott", "Henry Ortega"});
    addRecipient("Walter Young", {1950, 1, 1});
    // mark() makes the address from the first name in small letters, so this one is Grace's.
    mailer.refusedAddress = "grace@example.com";
    open([&] {
        // Walter has no address. Answering No ends the attempt before the mail window opens; the
        // next click goes through with Yes.
        prompts.expectMessage("[ 1 ] recipients need", Answer::No);
        click("cmdSendEmail");

        prompts.expectMessage("Do You Want To Proceed?", Answer::Yes);
        expectWindow("SendMail", [&] {
            screenshot("SendMail");
            type("txtSubject", "For you");
            type("txtMessage", "Dear friend,\nenjoy!");
            prompts.expectMessage("The mail was refused.");
            // Of three people Grace is refused, Walter has no address and Henry is sent, so a
            // refusal must not end the run.
            prompts.expectMessage("1 of 3 greetings was handed to the e-mail program.\n\nNot sent:\n"
                                  "Grace Abbott (07/20/1969): The mail was refused.\n"
                                  "Walter Young (01/01/1950): no e-mail address in the record");
            click("cmdSend");
        });
        click("cmdSendEmail");
    });
    ASSERT_THAT(mailer.sent, SizeIs(1));
    EXPECT_EQ(mailer.sent[0].mail.to, "henry@example.com");
    EXPECT_EQ(mailer.sent[0].mail.subject, "For you");
    EXPECT_EQ(store.sysinfo.read().mailbody, "Dear friend,\nenjoy!");
}

TEST_F(PrintOptions, APasswordThatCannotBeReadIsAskedForAgainBeforeAnythingIsSent)
{
    mark({"Grace Abbott"});
    store.sysinfo.change([](Settings& settings) {
        settings.emailtype = 2;
        settings.cpassword = "from another machine";
    });
    open([&] {
        expectWindow("SendMail", [&] {
            prompts.expectMessage("can no longer be read");
            // Registered inside the mail window's script, because the first Send opens the
            // settings on top of it.
            expectWindow("EmailSetting", [&] {
                EXPECT_THAT(text("lblPasswordLost"), HasText("enter it again"));
                EXPECT_EQ(focus(), "txtSMTPpassword");
                screenshot("EmailSetting_lost");
                type("txtSMTPpassword", "new secret");
                click("cmdSave");
            });
            click("cmdSend");
            // Saving the password does not send the mail; a second Send does, and one mail in
            // total shows that the first sent nothing.
            prompts.expectMessage("Message sent successfully.");
            click("cmdSend");
        });
        click("cmdSendEmail");
    });
    ASSERT_THAT(mailer.sent, SizeIs(1));
    EXPECT_EQ(mailer.sent[0].account->password, "new secret");
}

// The base constructor already starts the program, so the edition has to be passed up to it and
// cannot be chosen in the test body.
struct CardPrintOptions : PrintOptions {
    CardPrintOptions() : PrintOptions(Edition::Card) {}
};

TEST_F(CardPrintOptions, ExportsWithoutTheDateLastPrintedAndCloses)
{
    addRecipient("Grace Abbott", {1950, 1, 1}, [](Recipient& row) { row.lastprint = {2024, 1, 1}; });
    open([&] {
        screenshot("frmPrintOptions_card");
        // One click on Export goes through all of this in turn: preview, question and file
        // chooser.
        expectPreviewAndPrint();
        prompts.expectMessage("Save Greetings ?", Answer::Yes);
        prompts.expectChooser("Delimited file:", home / "export.txt");
        click("cmdExport");
        EXPECT_FALSE(window("frmPrintOptions"));
    });
    EXPECT_THAT(printers.jobs.at(0).at(0).text(), HasText("Grace Abbott"));
    // The record has a last print date of 1 January 2024, yet the final field of the exported line
    // must be empty.
    EXPECT_TRUE(readFile(home / "export.txt").endsWith("\"\",\r\n"));
}

} // namespace
} // namespace yp::test
