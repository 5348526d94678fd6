/*
 * Renders the icon files under two highlight colours and searches the pixels for each, then drives
 * a lone scroll bar in PaperStyle with mouse events, without starting the program.
 */
#include "base/files.h"
#include "screens/look/look.h"
#include "screens/look/paper_style.h"
#include "support/testing.h"

#include <QApplication>
#include <QPalette>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTest>

namespace yp::test {
namespace {

bool holdsColour(const QPixmap& pixmap, const QColor& colour)
{
    const QImage image = pixmap.toImage();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == colour)
                return true;
        }
    }
    return false;
}

TEST(Look, EveryIconFollowsThePaletteAndTheScreensDensity)
{
    // The palette belongs to the whole application, so it is put back on leaving the test; later
    // tests would otherwise draw with a yellow highlight.
    const auto restore = qScopeGuard([earlier = QApplication::palette()] { QApplication::setPalette(earlier); });
    for (const QColor accent : {Qt::darkBlue, Qt::yellow}) {
        QPalette palette;
        palette.setColor(QPalette::Highlight, accent);
        QApplication::setPalette(palette);
        for (const QString& file : listFiles(sourceFolder() + "/data/icons")) {
            // The name is the part before the first dot, "stop" for stop.svg, and 24 units at
            // ratio 2 make 48 pixels.
            const QPixmap drawn = icon(file.section('.', 0, 0)).pixmap({24, 24}, 2);
            EXPECT_EQ(drawn.width(), 48) << file;
            const bool warns = file == "stop.svg" || file == "caution.svg";
            EXPECT_EQ(holdsColour(drawn, accent), !warns) << file;
        }
    }
    EXPECT_TRUE(icon("no_such_icon").isNull());
}

TEST(Look, AScrollBarPagesAndDragsToTheEndOfALongList)
{
    PaperStyle style;
    QScrollBar bar(Qt::Vertical);
    bar.setStyle(&style);
    bar.setRange(0, 100'000);
    bar.setPageStep(20);
    bar.resize(12, 300);

    // The slider is at the top, so y 295 of 300 falls in the groove below it and moves the value
    // one page, from 0 to 20.
    QTest::mouseClick(&bar, Qt::LeftButton, {}, {6, 295});
    EXPECT_EQ(bar.value(), 20);

    // At 20 of 100,000 the slider is still at the top, so y 5 grabs it.
    QTest::mousePress(&bar, Qt::LeftButton, {}, {6, 5});
    QTest::mouseMove(&bar, {6, 295});
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, {6, 295});
    EXPECT_EQ(bar.value(), 100'000);
}

} // namespace
} // namespace yp::test
