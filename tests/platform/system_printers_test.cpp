/*
 * Prints through a CUPS server that belongs to the test and checks what reached it. A test starts
 * a job from the printers, adds pages and finishes the job, then reads the spooled jobs back by
 * their attributes, page texts and page size. Starting a job or the page setup opens a dialog, so
 * a PrinterDialogUser with the wanted answer is made just before and has to live until the dialog
 * is closed. The tests on files look in a scratch folder as well as, or instead of, the server.
 */
#include "base/files.h"
#include "platform/system_printers.h"
#include "report/page.h"
#include "support/peers/cups_server.h"
#include "support/peers/printer_dialog.h"
#include "support/testing.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRawFont>
#include <QSpinBox>

namespace yp::test {
namespace {

Page pageSaying(const QString& text)
{
    const QRawFont font = QRawFont::fromFont(QFont("TeX Gyre Schola", 12));
    QGlyphRun glyphs;
    glyphs.setRawFont(font);
    glyphs.setGlyphIndexes(font.glyphIndexesForString(text));
    // The list starts with the origin and each advance appends the next pen position, so it ends
    // one longer than the glyphs. Advances of 8, 6 and 8 would give 0, 8, 14 and 22.
    QList<QPointF> positions{{}};
    for (const QPointF& advance : font.advancesForGlyphIndexes(glyphs.glyphIndexes()))
        positions << positions.last() + advance;
    // The last position is where a further glyph would stand. QGlyphRun wants one position for
    // each glyph, so it is dropped; an empty text leaves no positions at all.
    glyphs.setPositions(positions.first(positions.size() - 1));

    Page page;
    page.add(TextMark{glyphs, QTransform::fromTranslate(100, 100), Qt::black});
    return page;
}

// Looks through all descendants of the dialog by object name and type. A control of the right name
// but another type counts as missing, and the error then names it, where a null pointer would
// crash the test.
template <typename Control>
Control& control(QDialog& dialog, const char* name)
{
    auto* found = dialog.findChild<Control*>(name);
    if (!found)
        throw Error(QString("The dialog has no %1.").arg(name));
    return *found;
}

// Passes the PDF to pdfinfo on standard input and keeps what follows the label on its line, with
// the padding squeezed out, such as "612 x 792 pts (letter)".
QString pageSizeOf(const SpooledJob& job)
{
    return QString(outputOf("pdfinfo", {"-"}, job.pdf)).section("Page size:", 1).section('\n', 0, 0).simplified();
}

class Printing : public testing::Test {
protected:
    // The queue defaults to A4 while the names are printed on Letter, so a job that comes out on
    // Letter cannot owe it to the queue.
    explicit Printing(CupsServer::Paper queuePaper = CupsServer::Paper::A4) : cups(queuePaper) {}

    // Gives back a job that has a page for each name but is not finished; the caller finishes it
    // to send it. It is null when the dialog was cancelled, and then the loop runs over an empty
    // list and never touches the job.
    std::unique_ptr<PageSink> jobWithAllNames(std::function<void(QDialog&)> answer = {})
    {
        const PrinterDialogUser user(std::move(answer));
        auto job = printers.startJob({"Zoë's greetings", static_cast<int>(names.size()), letter});
        for (const QString& name : job ? names : QStringList())
            job->add(pageSaying(name));
        return job;
    }

    /// A job of one page, after the dialog.
    void printOn(QSizeF paper, std::function<void(QDialog&)> answer = {}, const QString& fileName = {})
    {
        const PrinterDialogUser user(std::move(answer));
        const auto job = printers.startJob({"Greetings", 1, paper, fileName});
        // A failed assertion leaves this helper only. The test that called it goes on, with one
        // job fewer than it expects.
        ASSERT_NE(job, nullptr);
        job->add(Page(paper));
        job->finish();
    }

    static constexpr QSizeF letter{612, 792};

    // Members are made in this order and destroyed in reverse, so the server is there before the
    // printers and outlives them.
    CupsServer cups;
    SystemPrinters printers;
    const QStringList names{"Ann", "Bob", "Zoë", "Dan"};
};

TEST_F(Printing, SendsAllPagesAsOneJob)
{
    jobWithAllNames()->finish();

    const auto jobs = cups.jobs();
    ASSERT_EQ(jobs.size(), 1U);
    EXPECT_EQ(jobs[0].pageTexts(), names);
    EXPECT_EQ(jobs[0].attributes["job-name"], "Zoë's greetings");
}

// Pages 2 and 4 of the four names are Bob and Dan. The second job is printed without changing
// anything in the dialog and has to come out whole and single, so neither the copies nor the page
// choice may carry over.
TEST_F(Printing, FollowsTheDialogForThatJobOnly)
{
    jobWithAllNames([](QDialog& dialog) {
        control<QSpinBox>(dialog, "copies").setValue(2);
        control<QRadioButton>(dialog, "pagesRadioButton").setChecked(true);
        control<QLineEdit>(dialog, "pagesLineEdit").setText("2,4");
        dialog.accept();
    })->finish();
    jobWithAllNames()->finish();

    const auto jobs = cups.jobs();
    ASSERT_EQ(jobs.size(), 2U);
    EXPECT_EQ(jobs[0].pageTexts(), (QStringList{"Bob", "Dan"}));
    // The chosen pages are already picked out of the document. A range sent along with it would be
    // applied again, to a document of only two pages.
    EXPECT_FALSE(jobs[0].attributes.contains("page-ranges"));
    EXPECT_EQ(jobs[0].attributes["copies"], "2");
    EXPECT_EQ(jobs[1].pageTexts(), names);
    EXPECT_EQ(jobs[1].attributes["copies"], "1");
}

// Odd or even pages are left to the server, which gets the page-set attribute, but the job still
// has to tell which pages will come out. Pages count from 1, so the second and the fourth are
// kept. The question is about the page added last and has to be asked before the next one is
// added.
TEST_F(Printing, KnowsWhichPagesTheServerWillLeaveOut)
{
    const PrinterDialogUser user([](QDialog& dialog) {
        control<QComboBox>(dialog, "pageSetCombo").setCurrentText("Even Pages");
        dialog.accept();
    });
    const auto job = printers.startJob({"Greetings", static_cast<int>(names.size()), letter});
    QStringList kept;
    for (const QString& name : names) {
        job->add(pageSaying(name));
        if (job->keptLastPage())
            kept << name;
    }
    job->finish();

    EXPECT_EQ(kept, (QStringList{"Bob", "Dan"}));
    EXPECT_EQ(cups.jobs().at(0).attributes["page-set"], "even");
}

TEST_F(Printing, StartsFromThePaperOfThePageSetup)
{
    // Filled in by the answer while the dialog is open. The inner block ends that dialog user
    // before jobWithAllNames makes its own.
    QString title;
    {
        const PrinterDialogUser user([&](QDialog& dialog) {
            title = dialog.windowTitle();
            control<QComboBox>(dialog, "pageSizeCombo").setCurrentText("Legal");
            dialog.accept();
        });
        printers.pageSetup(letter, "Print Setup");
    }
    EXPECT_EQ(title, "Print Setup"); // as the entry that opened it is named
    jobWithAllNames()->finish();

    // The job itself asked for Letter, so Legal can only come from the page setup. Legal is 8.5 by
    // 14 inches, which at 72 points an inch is 612 x 1008.
    const SpooledJob job = cups.jobs().at(0);
    EXPECT_EQ(job.attributes["media"], "Legal");
    EXPECT_THAT(QString(outputOf("pdfinfo", {"-"}, job.pdf)), HasText("612 x 1008"));
}

/// On a printer that takes A4 unless told otherwise, as on one that takes Letter.
class PaperOfThePages : public Printing, public testing::WithParamInterface<CupsServer::Paper> {
protected:
    PaperOfThePages() : Printing(GetParam()) {}
};

// The names returned here end the test names, as in /A4 and /Letter, in place of the bare indexes
// /0 and /1.
INSTANTIATE_TEST_SUITE_P(, PaperOfThePages, testing::Values(CupsServer::Paper::A4, CupsServer::Paper::Letter),
                         [](const auto& queue) { return queue.param == CupsServer::Paper::A4 ? "A4" : "Letter"; });

// The setup is opened for landscape Letter and has to offer just that, although the job before it
// was on A4. Choosing Legal there then holds for landscape Letter pages, which come out as 1008 x
// 612, while the portrait Letter job after them is on Letter again.
TEST_P(PaperOfThePages, EachJobIsOnItUnlessTheUserChoseOther)
{
    const QSizeF landscapeLetter = letter.transposed();
    printOn(landscapeLetter);
    printOn({595, 842});
    QString offered;
    bool offeredLandscape = false;
    {
        const PrinterDialogUser user([&](QDialog& dialog) {
            offered = control<QComboBox>(dialog, "pageSizeCombo").currentText();
            offeredLandscape = control<QRadioButton>(dialog, "landscape").isChecked();
            control<QComboBox>(dialog, "pageSizeCombo").setCurrentText("Legal");
            dialog.accept();
        });
        printers.pageSetup(landscapeLetter, "Page Setup");
    }
    EXPECT_EQ(offered, "Letter");
    EXPECT_TRUE(offeredLandscape);
    printOn(landscapeLetter);
    printOn(letter);

    const auto jobs = cups.jobs();
    ASSERT_EQ(jobs.size(), 4U);
    EXPECT_EQ(jobs[0].attributes["media"], "Letter");
    EXPECT_EQ(pageSizeOf(jobs[0]), "792 x 612 pts (letter)");
    EXPECT_EQ(jobs[1].attributes["media"], "A4");
    EXPECT_EQ(pageSizeOf(jobs[1]), "595 x 842 pts (A4)");
    EXPECT_EQ(jobs[2].attributes["media"], "Legal");
    EXPECT_EQ(pageSizeOf(jobs[2]), "1008 x 612 pts");
    EXPECT_EQ(jobs[3].attributes["media"], "Letter");
    EXPECT_EQ(pageSizeOf(jobs[3]), "612 x 792 pts (letter)");
}

TEST_P(PaperOfThePages, ThePrinterPropertiesOfferItAndTakeWhatTheUserChoseThere)
{
    // Wraps an answer for the properties dialog into one for the print dialog. Clicking the button
    // does not return until the properties are closed, so the timer is set first and fires in the
    // event loop of the inner dialog. For the same reason its references to the closure and the
    // dialog are still valid when it runs.
    const auto inProperties = [](std::function<void(QDialog&)> use) {
        return [use = std::move(use)](QDialog& dialog) {
            QTimer::singleShot(0, [&] {
                auto* properties = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                // Were the properties not open, the active modal dialog could be the print dialog
                // itself, and the answer would be given to the wrong one.
                ASSERT_NE(properties, &dialog);
                use(*properties);
                properties->accept();
            });
            control<QPushButton>(dialog, "properties").click();
            dialog.accept();
        };
    };
    QStringList offered;
    const auto look = [&](QDialog& properties) {
        offered << control<QComboBox>(properties, "pageSizeCombo").currentText();
    };
    printOn(letter, inProperties(look));
    printOn(letter, inProperties([&](QDialog& properties) {
                look(properties);
                control<QComboBox>(properties, "pageSizeCombo").setCurrentText("Legal");
            }));
    // Nothing is chosen for this job, yet it is expected on Legal: the paper taken in the
    // properties stays for the next Letter job.
    printOn(letter);

    EXPECT_EQ(offered, (QStringList{"Letter", "Letter"}));
    const auto jobs = cups.jobs();
    ASSERT_EQ(jobs.size(), 3U);
    EXPECT_EQ(jobs[0].attributes["media"], "Letter");
    EXPECT_EQ(jobs[1].attributes["media"], "Legal");
    EXPECT_EQ(pageSizeOf(jobs[1]), "612 x 1008 pts");
    EXPECT_EQ(jobs[2].attributes["media"], "Legal");
}

// The first job goes from the printer to Chosen.pdf. The second opens on the file entry, is
// offered Bob Baker.pdf in the same folder and is accepted as it stands. The third still opens on
// the file but is sent to the printer, so the fourth opens on the printer and is offered a name
// outside the folder. That makes two files and two spooled jobs.
TEST_F(Printing, AfterAPrintToAFileTheNextIsOfferedInItsFolder)
{
    const ScratchFolder folder;
    QStringList offered;
    QList<bool> openedOnFile;
    // The entry picked: none, the printer (0) or the file (-1, the last).
    const auto to = [&](std::optional<int> entry, const QString& path = {}) {
        // The entry and the path are copied, since the answer is used after this call has
        // returned. The two lists are taken by reference to gather what all four dialogs showed.
        return [&, entry, path](QDialog& dialog) {
            auto& printers = control<QComboBox>(dialog, "printers");
            auto& file = control<QLineEdit>(dialog, "filename");
            // What the dialog offers is noted before anything is changed in it.
            offered << file.text();
            openedOnFile << (printers.currentIndex() == printers.count() - 1);
            if (entry)
                printers.setCurrentIndex(*entry < 0 ? printers.count() + *entry : *entry);
            if (!path.isEmpty())
                file.setText(path);
            dialog.accept();
        };
    };
    printOn(letter, to(-1, folder / "Chosen.pdf"), "Ann.pdf");
    printOn(letter, to(std::nullopt), "Bob Baker.pdf");
    printOn(letter, to(0), "Cy.pdf");
    printOn(letter, to(std::nullopt), "Dee.pdf");

    ASSERT_EQ(offered.size(), 4);
    EXPECT_EQ(offered[1], folder / "Bob Baker.pdf");
    EXPECT_EQ(offered[2], folder / "Cy.pdf");
    EXPECT_FALSE(offered[3].startsWith(folder.path())) << offered[3];
    EXPECT_EQ(openedOnFile, (QList<bool>{false, true, true, false}));
    EXPECT_EQ(listFiles(folder.path(), "*.pdf"), (QStringList{"Bob Baker.pdf", "Chosen.pdf"}));
    EXPECT_EQ(cups.jobs().size(), 2U);
}

TEST_F(Printing, PrintsNothingWhenCancelledOrAbandoned)
{
    EXPECT_EQ(jobWithAllNames([](QDialog& dialog) { dialog.reject(); }), nullptr);
    // Destroying a job that has all its pages but was not finished must not send it.
    jobWithAllNames().reset();

    EXPECT_TRUE(cups.jobs().empty());
}

TEST_F(Printing, ReportsAJobThatDidNotArrive)
{
    // Both jobs are started while the server still takes them, because once it refuses jobs a new
    // one fails before it could be finished, as the second check shows.
    const auto refused = jobWithAllNames();
    const auto lost = jobWithAllNames();

    cups.rejectJobs();
    EXPECT_THAT(errorFrom([&] { refused->finish(); }), HasText("not accepting jobs"));
    EXPECT_THAT(errorFrom([&] { jobWithAllNames(); }), HasText("not accepting jobs"));
    cups.stop();
    EXPECT_THAT(errorFrom([&] { lost->finish(); }), HasText("Cannot print on Keepsakes"));
}

// The disk fills up only after the job has started, so the error has to come from adding pages.
// There are many of them because a few might wait in a buffer without reaching the disk. The job
// has to remember the failure: finishing it once there is room again would otherwise send a
// document with a gap.
TEST_F(Printing, SendsNothingOfAJobWhoseSpoolFileFilledTheDisk)
{
    const auto job = jobWithAllNames();
    {
        const FullDisk disk(1000);
        const auto addMany = [&] {
            for (int i = 0; i < 500; ++i)
                job->add(pageSaying("Eve"));
        };
        EXPECT_THAT(errorFrom(addMany), HasText("Cannot write the print job"));
    }

    // A stopped run ends its job, and by then there may be room again.
    EXPECT_THAT(errorFrom([&] { job->finish(); }), HasText("Cannot write the print job"));
    EXPECT_TRUE(cups.jobs().empty());
}

TEST_F(Printing, PrintsToAFileWhenThereIsNoPrinter)
{
    const ScratchFolder folder;
    cups.stop();

    // The answer gives a file name but picks no entry, so without a printer the dialog must
    // already stand on printing to a file.
    jobWithAllNames([&](QDialog& dialog) {
        control<QLineEdit>(dialog, "filename").setText(folder / "all.pdf");
        dialog.accept();
    })->finish();

    EXPECT_EQ(pdfPageTexts(readFile(folder / "all.pdf")), names);
}

} // namespace
} // namespace yp::test
