#include "base/files.h"
#include "platform/system_printers.h"
#include "report/page.h"
#include "support/peers/cups_server.h"
#include "support/peers/printer_dialog.h"
#include "support/testing.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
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
    QList<QPointF> positions{{}};
    for (const QPointF& advance : font.advancesForGlyphIndexes(glyphs.glyphIndexes()))
        positions << positions.last() + advance;
    glyphs.setPositions(positions.first(positions.size() - 1));

    Page page;
    page.add(TextMark{glyphs, QTransform::fromTranslate(100, 100), Qt::black});
    return page;
}

template <typename Control>
Control& control(QDialog& dialog, const char* name)
{
    auto* found = dialog.findChild<Control*>(name);
    if (!found)
        throw Error(QString("The dialog has no %1.").arg(name));
    return *found;
}

class Printing : public testing::Test {
protected:
    std::unique_ptr<PageSink> jobWithAllNames(std::function<void(QDialog&)> answer = {})
    {
        const PrinterDialogUser user(std::move(answer));
        auto job = printers.startJob("Zoë's greetings", static_cast<int>(names.size()), letter);
        for (const QString& name : job ? names : QStringList())
            job->add(pageSaying(name));
        return job;
    }

    static constexpr QSizeF letter{612, 792};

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
    EXPECT_FALSE(jobs[0].attributes.contains("page-ranges"));
    EXPECT_EQ(jobs[0].attributes["copies"], "2");
    EXPECT_EQ(jobs[1].pageTexts(), names);
    EXPECT_EQ(jobs[1].attributes["copies"], "1");
}

TEST_F(Printing, KnowsWhichPagesTheServerWillLeaveOut)
{
    const PrinterDialogUser user([](QDialog& dialog) {
        control<QComboBox>(dialog, "pageSetCombo").setCurrentText("Even Pages");
        dialog.accept();
    });
    const auto job = printers.startJob("Greetings", static_cast<int>(names.size()), letter);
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
    {
        const PrinterDialogUser user([](QDialog& dialog) {
            control<QComboBox>(dialog, "pageSizeCombo").setCurrentText("Legal");
            dialog.accept();
        });
        printers.pageSetup(letter);
    }
    jobWithAllNames()->finish();

    const SpooledJob job = cups.jobs().at(0);
    EXPECT_EQ(job.attributes["media"], "Legal");
    EXPECT_THAT(QString(outputOf("pdfinfo", {"-"}, job.pdf)), HasText("612 x 1008"));
}

TEST_F(Printing, EachJobIsOnThePaperOfItsPagesUnlessTheUserChoseOther)
{
    const auto printOn = [&](QSizeF paper) {
        const PrinterDialogUser user;
        const auto job = printers.startJob("Greetings", 1, paper);
        job->add(Page(paper));
        job->finish();
    };
    const QSizeF landscapeLetter = letter.transposed();
    printOn(landscapeLetter);
    printOn({595, 842});
    QString offered;
    {
        const PrinterDialogUser user([&](QDialog& dialog) {
            offered = control<QComboBox>(dialog, "pageSizeCombo").currentText();
            control<QComboBox>(dialog, "pageSizeCombo").setCurrentText("Legal");
            dialog.accept();
        });
        printers.pageSetup(landscapeLetter);
    }
    EXPECT_THAT(offered, HasText("Letter"));
    printOn(landscapeLetter);
    printOn(letter);

    const auto jobs = cups.jobs();
    ASSERT_EQ(jobs.size(), 4U);
    const auto pageSizeOf = [](const SpooledJob& job) {
        return QString(outputOf("pdfinfo", {"-"}, job.pdf)).section("Page size:", 1).section('\n', 0, 0).simplified();
    };
    EXPECT_EQ(jobs[0].attributes["media"], "Letter");
    EXPECT_THAT(pageSizeOf(jobs[0]), HasText("792 x 612"));
    EXPECT_EQ(jobs[1].attributes["media"], "A4");
    EXPECT_EQ(jobs[2].attributes["media"], "Legal");
    EXPECT_EQ(jobs[3].attributes["media"], "Letter");
    EXPECT_THAT(pageSizeOf(jobs[3]), HasText("612 x 792"));
}

TEST_F(Printing, PrintsNothingWhenCancelledOrAbandoned)
{
    EXPECT_EQ(jobWithAllNames([](QDialog& dialog) { dialog.reject(); }), nullptr);
    jobWithAllNames().reset();

    EXPECT_TRUE(cups.jobs().empty());
}

TEST_F(Printing, ReportsAJobThatDidNotArrive)
{
    const auto refused = jobWithAllNames();
    const auto lost = jobWithAllNames();

    cups.rejectJobs();
    EXPECT_THAT(errorFrom([&] { refused->finish(); }), HasText("not accepting jobs"));
    EXPECT_THAT(errorFrom([&] { jobWithAllNames(); }), HasText("not accepting jobs"));
    cups.stop();
    EXPECT_THAT(errorFrom([&] { lost->finish(); }), HasText("Cannot print on Keepsakes"));
}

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

    jobWithAllNames([&](QDialog& dialog) {
        control<QLineEdit>(dialog, "filename").setText(folder / "all.pdf");
        dialog.accept();
    })->finish();

    EXPECT_EQ(pdfPageTexts(readFile(folder / "all.pdf")), names);
}

} // namespace
} // namespace yp::test
