#include "core/output/mailing.h"
#include "core/shell/maker.h"
#include "platform/keyring_vault.h"
#include "platform/system_mailer.h"
#include "platform/system_printers.h"
#include "screens/output/output_windows.h"
#include "screens/shell/dialog_prompts.h"
#include "support/peers/cups_server.h"
#include "support/peers/printer_dialog.h"
#include "support/peers/smtp_server.h"
#include "support/peers/stand_in_program.h"
#include "support/window_test.h"

#include <QApplication>
#include <QComboBox>
#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

// Whole runs, from Print Options to a real print server and a real mail server.
namespace yp::test {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

// Matches a page by the name printed on it. Text taken from a PDF may break a name over lines or
// space it unevenly, so runs of blanks are folded to one first, and case is ignored.
MATCHER_P(IsPageOf, name, "")
{
    return arg.simplified().contains(QString(name), Qt::CaseInsensitive);
}

// Gives the front modal window, not the label, so that a caller can send keys to it. It is null
// when no modal window is open, when the window has no txtStatus as a direct child, or when the
// text differs in any way.
QWidget* statusShowing(const QString& text)
{
    QWidget* front = QApplication::activeModalWidget();
    const auto* status = front ? front->findChild<QLabel*>("txtStatus", Qt::FindDirectChildrenOnly) : nullptr;
    return status && status->text() == text ? front : nullptr;
}

/// Presses Enter in the progress window as soon as it shows the text.
class ImpatientUser : QObject {
public:
    // A filter on the application sees the events of every widget, so the object can be made
    // before the progress window exists.
    explicit ImpatientUser(QString text) : text_(std::move(text)) { qApp->installEventFilter(this); }

private:
    // Waits for a paint event, since by then the text is really on show. It returns false
    // throughout, so no event is held back from its receiver.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (QWidget* status = event->type() == QEvent::Paint ? statusShowing(text_) : nullptr) {
            // Removed before the key is posted, so that later paints of the same text can't press
            // Enter a second time.
            qApp->removeEventFilter(this);
            // Posted rather than sent: the key is handled when the window next processes events,
            // not in the middle of painting. Qt takes ownership of the event and deletes it.
            QApplication::postEvent(status, new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, {}));
        }
        return false;
    }

    QString text_;
};

// Fixture that swaps the base's program for one with real output ports, while prompts, clock,
// opener and chart server remain those of the base.
class RealOutput : public WindowTest {
protected:
    RealOutput()
    {
        state.window.show_strt = false;
        // The ports declared at the end of the class are already constructed here, because members
        // are set up before the constructor's body runs.
        const Ports real{prompts, clock, opener, printers_, pdfPrinter_, chartServer, mailer_, vault_};
        program = std::make_unique<Program>(Edition::Professional, folder, home.path(), real, state);
        EXPECT_TRUE(program->start());
        useTemplate("B-1");
    }

    // The base class owns program and would destroy it after this class's members. Resetting it
    // here ends the program while the printers, mailer and vault that it was given still exist.
    ~RealOutput() override { program.reset(); }

    /// They print in this order, and the n-th has the address n@example.com.
    void mark(const QStringList& names)
    {
        for (int i = 1; i <= names.size(); ++i) {
            addRecipient(names[i - 1], {1950 + i, 7, 4}, [&](Recipient& row) {
                // The number stands in the last name to fix the order. It is text, in which 10
                // sorts before 2, so keep the list to nine names at most.
                row.l_name = QString::number(i);
                row.addr1 = row.l_name + "@example.com";
            });
        }
        // A failed ASSERT leaves only this helper; the test that called it goes on.
        ASSERT_TRUE(loadtabl(desktop()));
    }

    // For use inside expectWindow. The button's whole run takes place within the first click, and
    // closing the window afterwards lets frmPrintOptions return to the test.
    void pressInPrintOptions(const QString& button)
    {
        click(button);
        click("cmdClose");
    }

    void print()
    {
        // Answers the printer dialog that cmdPrint brings up, and must therefore live until
        // frmPrintOptions has returned.
        const PrinterDialogUser user;
        expectWindow("frmPrintOptions", [&] { pressInPrintOptions("cmdPrint"); });
        frmPrintOptions(desktop());
    }

    // Writes the account into the settings, stores its password, and mails the marked recipients.
    // Tests that call it in a loop replace the account of the round before.
    void mailThrough(const SmtpAccount& account)
    {
        store.sysinfo.change([&](Settings& settings) {
            // Chooses the SMTP account as the way to send. The test of the mail client calls
            // mail() without this step.
            settings.emailtype = 2;
            settings.cuser = account.user;
            settings.chost = account.host;
            settings.cport = account.port;
            settings.mailsubject = "Joyeux anniversaire, chère amie";
        });
        // The password takes its own path through the session and is not among the settings
        // written above, which is what the search through the data folder's files later relies on.
        storePassword(session(), account.password);
        mail();
    }

    // The window SendMail comes up from within Print Options, so its expectation is queued second,
    // and both are queued before the call that opens the first.
    void mail()
    {
        expectWindow("frmPrintOptions", [&] { pressInPrintOptions("cmdSendEmail"); });
        expectWindow("SendMail", [&] { click("cmdSend"); });
        frmPrintOptions(desktop());
    }

    // Queues the box shown for each failed mail. Call it before the run, and before queuing the
    // closing account, which comes after these boxes.
    void expectFailures(int count)
    {
        for (int i = 0; i < count; ++i)
            prompts.expectMessage("Could not send message using SMTP.");
    }

    /// Shows a message as the program would, for a screenshot.
    void showForPicture(const Message& message, const QString& name)
    {
        // Without this variable nothing is shown, so ordinary runs skip the pictures and the real
        // dialog.
        const QString pictures = qEnvironmentVariable("YESTERPRESS_SCREENSHOTS");
        if (pictures.isEmpty())
            return;
        makeFolder(pictures);
        DialogPrompts real(editionName(Edition::Professional));
        // Set up before show(), which blocks until the box is closed. The timer fires inside the
        // box's own event loop, takes the picture and then presses Return, without which the test
        // would hang.
        QTimer::singleShot(0, [&] {
            QWidget* box = QApplication::activeModalWidget();
            box->grab().save(pathIn(pictures, name + ".png"));
            QTest::keyClick(box, Qt::Key_Return);
        });
        real.show(message);
    }

private:
    // These are the real ports handed to the program by reference or by value in the constructor;
    // they must outlive it, which the destructor sees to.
    SystemPrinters printers_;
    BuiltInPdfPrinter pdfPrinter_;
    SystemMailer mailer_;
    KeyringVault vault_;
};

// One run must reach the server as a single job, however many pages it has, and a cancelled run
// must still deliver the pages finished so far.
TEST_F(RealOutput, ThePrintServerGetsOneJobARunWithThePagesMadeUntilCancel)
{
    const CupsServer cups;
    mark({"Ann Abbott", "Bob Baker", "Chloé Cole", "Dan Dunn", "Eve East"});
    prompts.expectMessage("5 pages went to the printer Keepsakes.");
    print();
    // Enter is pressed while page 2 is announced. That page is still completed, so 2 of 5 go out
    // and the second job holds Ann and Bob.
    const ImpatientUser user("Printing Page 2 of 5");
    prompts.expectMessage("2 of 5 pages went to the printer Keepsakes.\n\nYou stopped the run.");
    print();

    const std::vector<SpooledJob> jobs = cups.jobs();
    ASSERT_THAT(jobs, SizeIs(2));
    EXPECT_THAT(jobs[0].pageTexts(), ElementsAre(IsPageOf("Ann Abbott"), IsPageOf("Bob Baker"), IsPageOf("Chloé Cole"),
                                                 IsPageOf("Dan Dunn"), IsPageOf("Eve East")));
    EXPECT_THAT(jobs[1].pageTexts(), ElementsAre(IsPageOf("Ann Abbott"), IsPageOf("Bob Baker")));
}

// Printing a range from the printer dialog must clear the marks of just those whose pages were
// printed.
TEST_F(RealOutput, ThoseOutsideThePrintedRangeStayMarked)
{
    const CupsServer cups;
    mark({"Ann Abbott", "Bob Baker", "Cy Cole", "Dan Dunn"});
    // The typed person adds a page to the four marked ones and comes first: Tom is page 1, Ann 2,
    // Bob 3, Cy 4 and Dan 5. The range 3,5 therefore picks Bob and Dan.
    state.typed = {.save_person = "Tom Typed", .m_brth_date = {1950, 7, 4}};
    state.occasion.glbirthdateprinting = true;

    const PrinterDialogUser user([](QDialog& dialog) {
        dialog.findChild<QRadioButton*>("pagesRadioButton")->setChecked(true);
        dialog.findChild<QLineEdit*>("pagesLineEdit")->setText("3,5");
        dialog.accept();
    });
    prompts.expectMessage("2 of 5 pages went to the printer Keepsakes.");
    expectWindow("frmPrintOptions", [&] { pressInPrintOptions("cmdPrint"); });
    expectWindow("MarkBirthPrint", [&] { click("cmdClose"); });
    frmPrintOptions(desktop());

    EXPECT_THAT(cups.jobs().at(0).pageTexts(), ElementsAre(IsPageOf("Bob Baker"), IsPageOf("Dan Dunn")));
    QStringList marked;
    // Reads the marks back from the store rather than from the screen, so it shows what the run
    // really saved.
    store.cust.forEach(RecipientSet::Marked, RecipientOrder::Stored,
                       [&](const Recipient& row) { marked << row.rcpt_name; });
    EXPECT_THAT(marked, ElementsAre("Ann Abbott", "Cy Cole"));
}

/// Against a printer that takes A4 unless told otherwise, as most sold outside North America do, and one that
/// takes Letter.
class RealPaper : public RealOutput, public testing::WithParamInterface<CupsServer::Paper> {
protected:
    /// The paper and its turn, as File > Page Setup offers them.
    QString offeredInPageSetup()
    {
        // Filled by the dialog handler while menu() is still running, as the Page Setup dialog is
        // modal; it is complete once menu() returns.
        QString offered;
        const PrinterDialogUser user([&](QDialog& dialog) {
            offered = dialog.findChild<QComboBox*>("pageSizeCombo")->currentText() +
                      (dialog.findChild<QRadioButton*>("landscape")->isChecked() ? " landscape" : " portrait");
            dialog.accept();
        });
        menu({"File", "Page Setup"});
        return offered;
    }
};

// Names the two variants A4 and Letter in the test report instead of 0 and 1.
INSTANTIATE_TEST_SUITE_P(, RealPaper, testing::Values(CupsServer::Paper::A4, CupsServer::Paper::Letter),
                         [](const auto& queue) { return queue.param == CupsServer::Paper::A4 ? "A4" : "Letter"; });

// Prints by four routes and checks that both the job's media and the PDF's own page size follow
// the design, whatever the printer's default. Page Setup must agree with them.
TEST_P(RealPaper, EveryJobAndPageSetupIsOnThePaperOfThePages)
{
    const CupsServer cups(GetParam());
    mark({"Ann Abbott", "Bob Baker", "Cy Cole"});
    // Asked before anything has been printed, so the answer can't be left over from an earlier
    // job.
    EXPECT_EQ(offeredInPageSetup(), "Letter portrait");

    prompts.expectMessage("3 pages went to the printer Keepsakes.");
    print();
    {
        // The block ends this dialog user before offeredInPageSetup() makes one of its own further
        // down.
        const PrinterDialogUser user;
        expectWindow("frmPrintOptions", [&] {
            click("cmdLabels");
            expectWindow("preview", [&] {
                click("cmdPrint");
                click("cmdClose");
            });
            click("cmdOk");
            click("cmdClose");
        });
        frmPrintOptions(desktop());

        click("cmdGo");
        ASSERT_EQ(desktop().screen()->objectName(), "scrn0801");
        prompts.expectMessage("3 pages went to the printer Keepsakes.");
        // A content screen sends one job for each recipient, unlike Print Options, so this click
        // adds three jobs.
        click("cmdS0801print");
        click("cmdRcpt");
    }

    useTemplate("LEFT01");
    desktop().runform("recipient");
    click("cmdGo");
    ASSERT_EQ(desktop().screen()->objectName(), "scrn0811");
    EXPECT_EQ(offeredInPageSetup(), "Letter landscape");
    const PrinterDialogUser user;
    prompts.expectMessage("3 pages went to the printer Keepsakes.");
    click("cmdS0805prt");

    const std::vector<SpooledJob> jobs = cups.jobs();
    // One job from Print Options, one of labels and three from the first content screen make five
    // upright ones; three more from the landscape template make eight.
    ASSERT_THAT(jobs, SizeIs(8));
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        EXPECT_EQ(jobs[i].attributes["media"], "Letter") << i;
        // Feeds the PDF to pdfinfo on standard input and keeps the rest of its "Page size:" line.
        // Letter is 8.5 by 11 inches, which at 72 points to the inch is 612 by 792.
        const QString size =
            QString(outputOf("pdfinfo", {"-"}, jobs[i].pdf)).section("Page size:", 1).section('\n', 0, 0);
        EXPECT_EQ(size.simplified(), i < 5 ? "612 x 792 pts (letter)" : "792 x 612 pts (letter)") << i;
    }
}

// From a content screen each recipient has a dialog of their own, so two runs of three recipients
// bring up six. The file name proposed in each must carry on in the folder chosen last, even from
// one run to the next.
TEST_F(RealOutput, PrintedToFilesFromAContentScreenEachIsNamedForItsRecipientAndTold)
{
    const CupsServer cups;
    const ScratchFolder first;
    const ScratchFolder second;
    mark({"Ann Abbott", "Bob Baker", "Cy Cole"});
    QStringList offered;
    int dialogs = 0;
    const PrinterDialogUser user([&](QDialog& dialog) {
        auto& printers = *dialog.findChild<QComboBox*>("printers");
        auto& file = *dialog.findChild<QLineEdit*>("filename");
        // Read before the printer is changed, so it records the program's proposal and not
        // something the dialog filled in later.
        offered << file.text();
        // Printing to a file is the last entry of Qt's printer list, after the real queues.
        printers.setCurrentIndex(printers.count() - 1);
        // The user names the folder of each run, and the first file of the first.
        if (++dialogs == 1)
            file.setText(first / "Chosen.pdf");
        else if (dialogs == 4)
            file.setText(second / QFileInfo(file.text()).fileName());
        // The sixth dialog is that of the second run's third recipient. Rejecting it stops the run
        // there, which gives 2 of 3 pages.
        dialogs == 6 ? dialog.reject() : dialog.accept();
    });

    click("cmdGo");
    ASSERT_EQ(desktop().screen()->objectName(), "scrn0801");
    prompts.expectMessage(QString("3 pages went to 3 files in %1, one page in each:\n"
                                  "Chosen.pdf\nBob Baker.pdf\nCy Cole.pdf")
                              .arg(first.path()));
    click("cmdS0801print");
    screenshotLastMessage("account_files");
    click("cmdRcpt");

    useTemplate("LEFT01");
    desktop().runform("recipient");
    click("cmdGo");
    prompts.expectMessage(QString("2 of 3 pages went to 2 files in %1, one page in each:\n"
                                  "Ann Abbott.pdf\nBob Baker.pdf\n\nYou stopped the run.")
                              .arg(second.path()));
    click("cmdS0805prt");
    screenshotLastMessage("account_files_stopped");

    // The first proposal is left out, as no folder had been chosen by then. The third one listed
    // belongs to the second run's start and still points to the first folder.
    EXPECT_EQ(offered.mid(1), (QStringList{first / "Bob Baker.pdf", first / "Cy Cole.pdf", first / "Ann Abbott.pdf",
                                           second / "Bob Baker.pdf", second / "Cy Cole.pdf"}));
    EXPECT_THAT(pdfPageTexts(readFile(first / "Chosen.pdf")), ElementsAre(IsPageOf("Ann Abbott")));
    EXPECT_THAT(pdfPageTexts(readFile(first / "Cy Cole.pdf")), ElementsAre(IsPageOf("Cy Cole")));
    EXPECT_THAT(pdfPageTexts(readFile(second / "Bob Baker.pdf")), ElementsAre(IsPageOf("Bob Baker")));
    EXPECT_THAT(listFiles(second.path(), "*.pdf"), ElementsAre("Ann Abbott.pdf", "Bob Baker.pdf"));
    EXPECT_TRUE(cups.jobs().empty());
}

TEST_F(RealOutput, TheMailClientKeepsEachPageAndARefusalCostsOnlyThatMail)
{
    // The script fails with exit code 3 when its arguments hold the address 2@, so only the second
    // recipient's mail is refused.
    const StandInMailClient client(R"(case "$*" in *mailto:2@*) exit 3;; esac)");
    mark({"Smith, John", "Bob Baker", "Zoë Müller"});
    prompts.expectMessage("could not be handed to an e-mail program");
    prompts.expectMessage("2 of 3 greetings were handed to the e-mail program.");
    mail();
    EXPECT_THAT(prompts.messages.back().text, HasText(QString("Bob Baker (07/04/1952): The mail could not be handed")));
    EXPECT_THAT(prompts.messages.back().text, HasText(QString("1 PDF file is in %1.").arg(folder.root())));

    const QList<Mail> mails = client.mails();
    // The client records a call before refusing it, so all three are here, and the third shows
    // that the run went on past the refusal.
    ASSERT_THAT(mails, SizeIs(3));
    EXPECT_EQ(mails[2].to, "3@example.com");
    EXPECT_THAT(pdfPageTexts(readFile(mails[0].attachments.value(0))), ElementsAre(IsPageOf("Smith, John")));
    EXPECT_THAT(pdfPageTexts(readFile(mails[2].attachments.value(0))), ElementsAre(IsPageOf("Zoë Müller")));
    // The pattern asks for a blank in the name, which all three recipients' files would have. Only
    // the page that was not handed over stays in the data folder.
    EXPECT_THAT(listFiles(folder.root(), "* *.pdf"), ElementsAre("Bob Baker.pdf"));
}

// The names hold a comma and letters beyond ASCII, and so does the subject; all must come through
// the mail headers and file names unchanged.
TEST_F(RealOutput, EachRecipientIsMailedTheirOwnPageAndThePasswordStaysSecret)
{
    const SmtpServer server;
    const QStringList names{"Zoë Müller", "Smith, John"};
    mark(names);
    prompts.expectMessage("2 messages sent successfully.");
    mailThrough(server.account());

    const std::vector<ReceivedMail> mails = server.mails();
    ASSERT_THAT(mails, SizeIs(2));
    for (int i = 0; i < 2; ++i) {
        EXPECT_THAT(mails[i].recipients, ElementsAre(QString("%1@example.com").arg(i + 1)));
        EXPECT_EQ(mails[i].headers["subject"], "Joyeux anniversaire, chère amie");
        EXPECT_FALSE(mails[i].headers.contains("reply-to"));
        ASSERT_THAT(mails[i].attachments.keys(), ElementsAre(names[i] + ".pdf"));
        EXPECT_THAT(pdfPageTexts(mails[i].attachments.first()), ElementsAre(IsPageOf(names[i])));
    }

    EXPECT_THAT(listFiles(folder.root(), "*.pdf"), testing::IsSupersetOf({"Smith, John.pdf", "Zoë Müller.pdf"}));
    // Goes through every file under the data folder, hidden ones and subfolders included, looking
    // for the password's bytes as UTF-8.
    for (QDirIterator files(folder.root(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); files.hasNext();)
        EXPECT_FALSE(readFile(files.next()).contains(server.account().password.toUtf8())) << files.filePath();
}

// When the cause would hit every mail, one box is shown instead of three, and the closing account
// still names each person with a reason.
TEST_F(RealOutput, AServerThatRefusesEveryMailStopsTheMailingAtItsFirstBoxAndTheAccountNamesEveryone)
{
    const QString closedPort = SmtpServer().account().port; // nobody listens there once it has gone
    struct Case {
        const char* refusal;
        SmtpServerSettings server;
        std::function<void(SmtpAccount&)> account;
        // How many passwords reach the server. Only the refused login gets that far; in the other
        // cases the connection is given up before the password is sent.
        qsizetype passwordsSeen;
    };
    const Case cases[] = {
        {"a refused login", {}, [](SmtpAccount& account) { account.password = "wrong"; }, 1},
        {"no STARTTLS", {.tls = "none"}, [](SmtpAccount&) {}, 0},
        {"an untrusted certificate", {.trusted = false}, [](SmtpAccount&) {}, 0},
        {"no connection", {}, [&](SmtpAccount& account) { account.port = closedPort; }, 0},
    };
    // Last in the list, so that the refusal comes before her turn.
    addRecipient("Dee Dunn", {1954, 7, 4}, [](Recipient& row) { row.l_name = "4"; });
    mark({"Ann Abbott", "Bob Baker", "Cy Cole"});
    for (const Case& each : cases) {
        SCOPED_TRACE(each.refusal);
        const SmtpServer server(each.server);
        SmtpAccount account = server.account();
        each.account(account);
        // Asked because Dee has no address. Agreeing goes on with the other three.
        prompts.expectMessage("Do You Want To Proceed?", Answer::Yes);
        expectFailures(1);
        prompts.expectMessage("No greeting was mailed.");
        mailThrough(account);
        EXPECT_THAT(server.mails(), SizeIs(0));
        EXPECT_EQ(server.passwordsSeen(), each.passwordsSeen);

        // The last message is the closing account, so the one before it is the failure box.
        const Message& box = prompts.messages.at(prompts.messages.size() - 2);
        EXPECT_THAT(box.text, HasText("The mailing stops here: every other mail would fail alike."));
        const QString told = prompts.messages.back().text;
        // The three share one cause and are therefore listed together before a single reason,
        // while Dee has a line of her own.
        EXPECT_THAT(told, HasText("\nAnn Abbott (07/04/1951), Bob Baker (07/04/1952), Cy Cole (07/04/1953): Cannot "
                                  "send mail through 127.0.0.1: "));
        EXPECT_THAT(told, HasText("\nDee Dunn (07/04/1954): no e-mail address in the record\n"));
        EXPECT_THAT(told, HasText("The run stopped at Ann Abbott (07/04/1951): every other mail would fail alike"));
        EXPECT_EQ(prompts.messages.back().icon, Message::Icon::Exclamation);
        if (each.passwordsSeen == 1) {
            showForPicture(box, "refusal_box");
            showForPicture(prompts.messages.back(), "refusal_account");
        }
    }
}

// Covers a mail lost by its place in the run and one refused for its address. The marks survive
// the first round, so the second again starts with three.
TEST_F(RealOutput, AMailThatTheServerTurnsAwayCostsOnlyThatMail)
{
    mark({"Ann Abbott", "Bob Baker", "Cy Cole"});
    for (const SmtpServerSettings& settings :
         {SmtpServerSettings{.dropMail = 2}, {.refusedAddress = "2@example.com"}}) {
        const SmtpServer server(settings);
        expectFailures(1);
        prompts.expectMessage("2 of 3 greetings were mailed.");
        mailThrough(server.account());

        const std::vector<ReceivedMail> mails = server.mails();
        ASSERT_THAT(mails, SizeIs(2));
        // The second mail to arrive is the third recipient's, so the run carried on after Bob's
        // failed.
        EXPECT_THAT(mails[1].recipients, ElementsAre("3@example.com"));
        EXPECT_THAT(prompts.messages.back().text, testing::Not(HasText("stopped")));
    }
}

// Prints, mails and saves the same four people in turn, each run closing with one account.
TEST_F(RealOutput, EachRunEndsWithOneAccountOfWhatItMadeAndWhoWasNotSent)
{
    const CupsServer cups;
    const SmtpServer server({.dropMail = 2});
    addRecipient("Dee Dunn", {1954, 7, 4}, [](Recipient& row) { row.l_name = "4"; });
    mark({"Ann Abbott", "Bob Baker", "Cy Cole"});

    prompts.expectMessage("4 pages went to the printer Keepsakes.");
    print();

    prompts.expectMessage("Do You Want To Proceed?", Answer::Yes);
    expectFailures(1);
    prompts.expectMessage("2 of 4 greetings were mailed.");
    mailThrough(server.account());
    const QString mailed = prompts.messages.back().text;
    // Blank lines part the account into the count, the list of those not sent, and the place of
    // the files.
    const QStringList notSent = mailed.section("\n\n", 1, 1).split('\n');
    ASSERT_THAT(notSent, SizeIs(3));
    EXPECT_EQ(notSent[0], "Not sent:");
    EXPECT_TRUE(notSent[1].startsWith("Bob Baker (07/04/1952): Cannot send mail through")) << notSent[1];
    EXPECT_EQ(notSent[2], "Dee Dunn (07/04/1954): no e-mail address in the record");
    // All four pages were made into files, including those of Bob and Dee, who got no mail.
    EXPECT_EQ(mailed.section("\n\n", 2), QString("4 PDF files are in %1.").arg(folder.root()));
    EXPECT_EQ(prompts.messages.back().icon, Message::Icon::Exclamation);

    const QString out = QDir::toNativeSeparators(home / "out");
    makeFolder(out);
    prompts.expectChooser("", out);
    prompts.expectMessage(QString("4 PDF files were saved in %1.").arg(out));
    expectWindow("frmPrintOptions", [&] {
        // With this choice the same button saves the PDF files in a folder the user picks, and
        // mails nothing.
        choose("optPDF", 2);
        pressInPrintOptions("cmdSendEmail");
    });
    frmPrintOptions(desktop());

    // Nothing was drawn over the progress window or over the box that told of the failure.
    EXPECT_THAT(prompts.notices, testing::IsEmpty());
    // The numbers are places among the messages: 0 is the print account, 1 the question, 2 the
    // failure box, 3 the mail account and 4 the account of saved files.
    for (const auto& [place, name] : {std::pair(0, "account_print"), {3, "account_mail"}, {4, "account_pdf"}})
        showForPicture(prompts.messages.at(place), name);
}

// Cancels while the first mail is under way, which works only if the program keeps handling events
// during the transfer.
TEST_F(RealOutput, TheProgressWindowAnswersWhileTheServerIsSlow)
{
    const SmtpServer server({.delayMs = 1000});
    mark({"Ann Abbott", "Bob Baker"});

    // Once the server has the password the first mail is on its way, and until it is logged the server is dawdling.
    bool answeredMeanwhile = false;
    QTimer watch;
    // Looks every 10 ms, but acts only between the server's receiving the password and its logging
    // the mail. The key is handled at once, so the checks after it already see the result.
    watch.callOnTimeout([&] {
        if (QWidget* status = statusShowing("Printing Page 1 of 2"); status && server.passwordsSeen() > 0) {
            QTest::keyClick(status, Qt::Key_Return);
            EXPECT_TRUE(control("lblSending").isVisible());
            EXPECT_FALSE(control("cmdSend").isEnabled());
            answeredMeanwhile = !status->isVisible() && server.mails().empty();
        }
    });
    watch.start(10);
    // The mail under way when Enter is pressed is still finished; only the second is dropped.
    prompts.expectMessage("1 of 2 greetings was mailed.");
    mailThrough(server.account());
    EXPECT_TRUE(answeredMeanwhile);
    EXPECT_THAT(server.mails(), SizeIs(1));
}

} // namespace
} // namespace yp::test
