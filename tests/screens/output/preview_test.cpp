/*
 * Drives the preview window with clicks and keys and reads the results from its labels and from
 * the recorded print jobs. The script for the window is registered first and runs while the
 * preview call is in progress, which is why it may refer to the test's locals. Pages come from the
 * prepared session, from a report file or straight from a list.
 */
#include "core/output/page_maker.h"
#include "screens/output/output_test.h"
#include "screens/output/page_view.h"
#include "screens/output/preview.h"

#include <QScrollBar>

namespace yp::test {
namespace {

using Preview = OutputTest;

TEST_F(Preview, ShowsAndPrintsThePageAsItStands)
{
    preparePage(session(), {.name = "Margaret Whitfield", .date = {1969, 7, 20}});
    expectWindow("preview", [&] {
        window("preview")->showNormal();
        window("preview")->resize(1100, 860);
        screenshot("preview");
        click("cmdPrint");
        press(Qt::Key_Escape);
    });
    EXPECT_TRUE(pre_view(desktop()));

    // Changed after the page was prepared; the second job must carry this text, which shows that
    // printing takes the page as it stands and does not fill it again.
    state.page.variables.txt340_1 = "Typed by hand";
    EXPECT_TRUE(pre_view(desktop(), Destination::Printer));
    ASSERT_EQ(printers.jobs.size(), 2U);
    EXPECT_THAT(printers.jobs[0].at(0).text(), HasText("1969"));
    EXPECT_THAT(printers.jobs[1].at(0).text(), HasText("Typed by hand"));

    // A template name that is not known makes the call return false, with no window expected.
    state.current.m_scrnname = "unknown";
    EXPECT_FALSE(pre_view(desktop()));
}

TEST_F(Preview, ShowsANamedReportWithoutOfferingToPrintIt)
{
    expectWindow("preview", [&] {
        EXPECT_FALSE(control("cmdPrint").isVisible());
        click("cmdClose");
    });
    PrevReport(desktop(), pathIn(folder.rpts(), "A-1.FRX"));
    EXPECT_THAT(errorFrom([&] { PrevReport(desktop(), pathIn(folder.rpts(), "gone.FRX")); }), HasText("gone"));
}

TEST_F(Preview, StepsThroughPagesAndZooms)
{
    expectWindow("preview", [&] {
        EXPECT_FALSE(control("cmdPrevious").isEnabled());
        press(Qt::Key_PageDown);
        EXPECT_EQ(text("lblPage"), "Page 2 of 3");
        click("cmdLast");
        // Already on the last page, so the key must leave it at 3 of 3.
        press(Qt::Key_PageDown);
        EXPECT_EQ(text("lblPage"), "Page 3 of 3");
        press(Qt::Key_Home);
        EXPECT_EQ(text("lblPage"), "Page 1 of 3");

        const QScrollBar& bar = *control<PageView>("pageView").verticalScrollBar();
        const QString fitted = text("lblZoom");
        for (int i = 0; i < 12; ++i)
            press(Qt::Key_Plus);
        EXPECT_EQ(text("lblZoom"), "400%");
        EXPECT_NEAR(bar.value(), bar.maximum() / 2, 2) << "the middle of the page stays in view";
        click("cmdFit");
        EXPECT_EQ(text("lblZoom"), fitted);
        // A maximum of 0 means there is nothing left to scroll: the fitted page is in view from
        // top to bottom.
        EXPECT_EQ(bar.maximum(), 0);
        click("cmdClose");
    });
    // Empty pages are enough, since the script looks at page numbers, zoom and scrolling but not
    // at content.
    previewPages(desktop(), "Three", std::vector<Page>(3));
}

} // namespace
} // namespace yp::test
