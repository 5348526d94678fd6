/*
 * Feeds RunAccount the events of a print run and compares the message it makes of them. The pages
 * of a job are reported with madePage before jobWentTo names its destination, and cancelled()
 * marks a run that the user ended early. Most cases sit in one table of runs with jobs of a single
 * page.
 */
#include "core/output/run_account.h"
#include "support/testing.h"

namespace yp::test {
namespace {

struct RunCase {
    QStringList jobs; ///< where each job of one page went; "-" for one whose page was left out
    int pages;        ///< that the run was to print
    QString account;
};

// GoogleTest finds this by the type's namespace and uses it to show the failing case by its jobs.
void PrintTo(const RunCase& run, std::ostream* out)
{
    *out << run.jobs.join(", ").toStdString();
}

class PrintedRuns : public testing::TestWithParam<RunCase> {};

TEST_P(PrintedRuns, TellWhereEachPageWent)
{
    RunAccount account(RunAccount::Output::Printer, GetParam().pages);
    for (const QString& destination : GetParam().jobs) {
        // A job whose page was left out still went somewhere, so its destination is reported
        // without a page before it.
        if (destination != "-")
            account.madePage();
        account.jobWentTo(destination == "-" ? "Keepsakes" : destination);
    }
    // Fewer jobs than pages means that the run was stopped. A page left out has its "-" among the
    // jobs, so it does not count as a stop.
    if (GetParam().jobs.size() < GetParam().pages)
        account.cancelled();
    EXPECT_EQ(account.message().text, GetParam().account);
}

QStringList filesIn(const QString& folder, int count)
{
    QStringList files;
    for (int i = 1; i <= count; ++i)
        files << QString("%1/Guest %2.pdf").arg(folder).arg(i);
    return files;
}

// A path counts as a file and a plain name as a printer. When both occur, each destination is told
// with its own pages: two of the five jobs went to Keepsakes, one page was left out, and two files
// got one page each. Of 14 files twelve are named and the rest counted.
INSTANTIATE_TEST_SUITE_P(
    , PrintedRuns,
    testing::Values(
        RunCase{{"Keepsakes", "Keepsakes", "Keepsakes"}, 3, "3 pages went to the printer Keepsakes."},
        RunCase{{"-"}, 1, "No page went to the printer Keepsakes."},
        RunCase{{"/out/LEFT01.pdf", "/out/Ortiz.pdf", "/out/Shah.pdf"},
                3,
                "3 pages went to 3 files in /out, one page in each:\nLEFT01.pdf\nOrtiz.pdf\nShah.pdf"},
        RunCase{{"/out/LEFT01.pdf", "/out/second.pdf"},
                5,
                "2 of 5 pages went to 2 files in /out, one page in each:\nLEFT01.pdf\nsecond.pdf\n\n"
                "You stopped the run."},
        // A file written again holds only its last page.
        RunCase{{"/out/Ann.pdf", "/out/Bob.pdf", "/out/Ann.pdf"},
                3,
                "2 of 3 pages went to 2 files in /out, one page in each:\nAnn.pdf\nBob.pdf"},
        RunCase{
            {"Keepsakes", "/home/ann/Bob.pdf", "-", "Keepsakes", "/tmp/Cy.pdf"},
            5,
            "4 of 5 pages went to:\nthe printer Keepsakes, 2 pages\n/home/ann/Bob.pdf, 1 page\n/tmp/Cy.pdf, 1 page"},
        RunCase{filesIn("/out", 14), 14,
                "14 pages went to 14 files in /out, one page in each:\n" +
                    filesIn("", 12).replaceInStrings("/", "").join('\n') + "\n2 more"}));

// Four pages before a single jobWentTo belong to that one file, so the message must not speak of
// one page in each.
TEST(PrintedRunAccount, AJobOfSeveralPagesToAFileIsToldAsOne)
{
    RunAccount account(RunAccount::Output::Printer, 4);
    for (int i = 0; i < 4; ++i)
        account.madePage();
    account.jobWentTo("/out/all.pdf");
    EXPECT_EQ(account.message().text, "4 pages went to /out/all.pdf.");
}

} // namespace
} // namespace yp::test
