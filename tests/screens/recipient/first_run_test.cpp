/*
 * Follows the program from a bare folder through its opening questions to a printed page or PDF
 * files. startForTheFirstTime answers the two opening windows and starts the program; typing,
 * preview and print then run as a user would do them. The second test restarts the program twice
 * to see how printing changes the reminder.
 */
#include "screens/recipient/recipient_test.h"

#include <QDir>
#include <QProcess>

// From a program folder as installing leaves it, with the settings that are shipped, to the finished page.
namespace yp::test {
namespace {

using testing::AllOf;
using testing::ElementsAre;

class FirstRun : public RecipientTest, public testing::WithParamInterface<Edition> {
protected:
    // The base class is built first, so what it put into the folder can be removed here, before
    // the program starts.
    FirstRun()
    {
        for (const QString& made : {folder.dbfs(), folder.rpts(), folder.help()})
            QDir(made).removeRecursively();
        removeFile(folder.installMarker());
        removeFile(folder.versionFile());
    }

    void startForTheFirstTime(Edition gversion)
    {
        // Both windows come up during start, so their clicks have to be lined up first.
        expectClick("frstscrn", "cmdNope");
        expectClick("scrn0101", "cmdOk");
        start(gversion, true);
    }

    static QString textOfPdf(const QString& file)
    {
        QProcess reader;
        // The dash sends the text to standard output. If pdftotext cannot be run, the result is
        // empty and the caller's text checks fail.
        reader.start("pdftotext", {file, "-"});
        reader.waitForFinished();
        return QString::fromUtf8(reader.readAllStandardOutput());
    }
};

TEST_P(FirstRun, ANameAndABirthDateGiveAFinishedPage)
{
    startForTheFirstTime(GetParam());
    typeRecipient("Margaret Sullivan", "07201969");
    const Page previewed = previewedPage();
    EXPECT_THAT(previewed.text(), AllOf(HasText("Margaret Sullivan"), HasText("07/20/1969"), HasText("Nixon")));
    EXPECT_FALSE(previewed.hasCutText());

    if (GetParam() != Edition::Basic) {
        prompts.expectMessage("1 page went to the printer.");
        expectWindow("frmPrintOptions", [this] {
            click("cmdPrint");
            click("cmdClose");
        });
    }
    menu({"File", "Print"});
    ASSERT_THAT(printers.jobs, ElementsAre(testing::SizeIs(1), testing::SizeIs(1)));
    // The second job is the one from Print; it must look the same as the preview.
    EXPECT_EQ(printers.jobs[1][0].toImage(50), previewed.toImage(50));
}

INSTANTIATE_TEST_SUITE_P(Editions, FirstRun, testing::Values(Edition::Professional, Edition::Basic, Edition::Card));

TEST_F(FirstRun, FromTheReminderToPdfFilesAndThePrintedNames)
{
    startForTheFirstTime(Edition::Professional);
    // The clock stands at 06/15/2025 and the reminder looks two weeks ahead, to 06/29. June 20, 28
    // and 17 fall inside and November 2 does not, hence the 3 below.
    for (const auto& [name, born] : {std::pair("Grace Abbott", "06201962"), std::pair("Luis Alvarez", "06281950"),
                                     std::pair("Walter Young", "06171971"), std::pair("Mia Marsh", "11021980")}) {
        typeRecipient(name, born);
        press(Qt::Key_Return);
    }

    prompts.expectMessage("You have [ 3 ]", Answer::Yes);
    restart();
    EXPECT_THAT(listRows(), ElementsAre("   Grace Abbott", "   Luis Alvarez", "   Walter Young"));
    clickRow(0);
    clickRow(1);
    click("cmdMile_but");
    click("cmdMile40");
    click("cmdOk");
    EXPECT_EQ(text("txtmilest"), "40th Birthday");

    makeFolder(home / "out");
    expectWindow("frmPrintOptions", [this] {
        choose("optPDF", 2);
        prompts.expectChooser("", home / "out");
        prompts.expectMessage(QString("2 PDF files were saved in %1.").arg(home / "out"));
        expectWindow("MarkBirthPrint", [this] {
            EXPECT_EQ(control<QAbstractItemView>("grdNames").model()->rowCount(), 2);
            click("cmdClose");
        });
        click("cmdSendEmail");
        click("cmdClose");
    });
    click("cmdS1001print");
    EXPECT_THAT(listFiles(home / "out"), ElementsAre("Grace Abbott.pdf", "Luis Alvarez.pdf"));
    // Born in 1950, he turned 40 in 1990, the year looked for on the page.
    EXPECT_THAT(textOfPdf(home / "out/Luis Alvarez.pdf"),
                AllOf(HasText("Luis Alvarez"), HasText("your 40th Birthday"), HasText("1990")));

    // Two of the three greetings were made, so one is left for the next reminder.
    prompts.expectMessage("You have [ 1 ]", Answer::Yes);
    restart();
    EXPECT_THAT(listRows(), ElementsAre("   Walter Young"));
}

} // namespace
} // namespace yp::test
