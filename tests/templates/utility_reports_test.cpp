/*
 * Lays out the label, list and help reports from the built template files and checks where their
 * rows land. Each test makes rows of values, hands them to `report` with a template's name, and
 * reads the texts and their positions off the pages that come back.
 */
#include "report/designs.h"
#include "report/template_file.h"
#include "support/testing.h"

namespace yp::test {
namespace {

std::vector<Page> report(const QString& name, const std::vector<PageValues>& rows)
{
    Typesetter typesetter;
    return layOut(loadTemplate(builtProgramFolder() + "/newdata/" + name), {{"today", "01/02/2020"}}, rows, typesetter);
}

std::vector<PageValues> people(int count)
{
    std::vector<PageValues> rows;
    for (int number = 1; number <= count; ++number) {
        // The full stop keeps "Name 1." from being found inside "Name 10.", which the counting of
        // rows relies on.
        rows.push_back({{"rcpt_name", QString("Name %1.").arg(number)},
                        {"addr1", "ann@example.org"},
                        {"addr3", "1 Main St"},
                        {"city", "Salem"},
                        {"state", "OR"},
                        {"zip", "97301"}});
    }
    return rows;
}

TEST(UtilityReports, LabelsFallOnAvery5160AndCloseUpEmptyLines)
{
    std::vector<PageValues> rows = people(28);
    // The blank rows each use up a label without printing, so the first name stands at place 3.
    // The 3 + 28 rows are one more than a sheet of 30 holds.
    rows.insert(rows.begin(), 3, {});
    const std::vector<Page> sheets = report("replabels", rows);

    ASSERT_EQ(sheets.size(), 2u);
    ASSERT_EQ(sheets[0].texts().size(), 27u);
    for (int place = 3; place < 30; ++place) {
        // Three columns 2.75 inches apart, in rows an inch apart; `place / 3` is a whole-number
        // division. Place 4 starts 2.9375 inches from the left and 1.5 from the top.
        const QRectF inches(3.0 / 16 + place % 3 * 2.75, 0.5 + place / 3, 2.625, 1);
        const SetText& label = sheets[0].texts()[place - 3];
        EXPECT_EQ(label.text, QString("Name %1.\n1 Main St\nSalem, OR 97301").arg(place - 2));
        EXPECT_NEAR(label.extent.left(), inches.left() * 72 + 11, 0.01);
        EXPECT_NEAR(label.extent.center().y(), inches.center().y() * 72, 0.01);
    }
    EXPECT_LT(sheets[1].texts().at(0).extent.bottom(), 108);
}

TEST(UtilityReports, ListsPrintEveryRowOnceOnNumberedPages)
{
    for (const char* name : {"names", "NAMELIST", "repemail"}) {
        const std::vector<Page> pages = report(name, people(70));
        ASSERT_GT(pages.size(), 1u) << name;
        QString all;
        for (const Page& page : pages) {
            all += page.text();
            EXPECT_THAT(page.text(), HasText("01/02/2020"));
        }
        for (int number = 1; number <= 70; ++number)
            EXPECT_EQ(all.count(QString("Name %1.").arg(number)), 1) << name;
        EXPECT_THAT(pages[1].text(), HasText(QString("Page 2 of %1").arg(pages.size())));
        // A report without rows still gives one page.
        EXPECT_EQ(report(name, {}).size(), 1u);
    }
}

TEST(UtilityReports, ALongHelpTextRunsOnOverPagesAndTheNextFollowsIt)
{
    QStringList lines;
    for (int number = 0; number < 100; ++number)
        lines << QString("Line %1").arg(number);
    const std::vector<Page> pages = report("help", {{{"cardhelp", lines.join('\n')}}, {{"cardhelp", "The next"}}});

    ASSERT_EQ(pages.size(), 3u);
    QStringList printed;
    for (const Page& page : pages) {
        printed << page.texts()[0].text;
        EXPECT_LT(page.texts()[0].extent.bottom(), page.texts().back().extent.top());
    }
    // Joining the pieces gives back the whole text, so no line is lost or printed twice at a page
    // break.
    EXPECT_EQ(printed.join('\n'), lines.join('\n'));
    EXPECT_EQ(pages[2].texts()[1].text, "The next");
    EXPECT_GT(pages[2].texts()[1].extent.top(), pages[2].texts()[0].extent.bottom());
}

} // namespace
} // namespace yp::test
