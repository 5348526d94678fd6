/*
 * Lays out charts of one to three bars and checks their axis, labels, colors and caption side. The
 * chart goes through PageValues into a chart object of 300 by 175 at the corner of the page, so at
 * 72 dots an inch the pixels tested are also page coordinates.
 */
#include "report/designs.h"
#include "support/testing.h"

namespace yp::test {
namespace {

Chart chartOf(const std::vector<std::pair<int, double>>& measures, int highlighted)
{
    Chart chart{.highlighted = highlighted, .caption = "Average Car price in 1950:", .valueLabel = "$1,800"};
    for (const auto& [year, measure] : measures)
        chart.bars.push_back({QDate(year, 1, 1), measure});
    return chart;
}

Page drawn(const Chart& chart)
{
    PageValues values;
    values.chart = chart;
    return laidOut({.kind = ReportObject::Kind::Chart, .frame = {0, 0, 300, 175}}, values);
}

TEST(Chart, ShowsItsAxisCaptionAndYearsInItsColors)
{
    Chart chart = chartOf({{1900, 1000}, {1950, 1800}, {2000, 5000}}, 1);
    // Red is in the lowest byte of these numbers, so 16711680, which is 255 times 65536, reads as
    // blue.
    chart.colors = ChartColors::fromText("1~2~3~4~5~6~7~16711680~9");
    EXPECT_EQ(chart.colors.bars, QColor(Qt::blue));
    EXPECT_EQ(chart.colors.toText(), "1~2~3~4~5~6~7~16711680~9");
    EXPECT_EQ(ChartColors::fromText("").toText(),
              "16777215~8454143~8421376~4210816~65280~16777215~4227327~16777088~8421504");

    const Page page = drawn(chart);
    EXPECT_EQ(page.text(), "$1,000.00\n$2,000.00\n$3,000.00\n$4,000.00\n$5,000.00\n"
                           "Average Car price in 1950:\n$1,800\n1900\n1950\n2000");
    const QImage image = page.toImage(72);
    EXPECT_EQ(image.pixelColor(255, 60), chart.colors.bars);
    // Both points at 172 are in the column of the highlighted year. Its 1800 on an axis up to 5000
    // reaches the lower point but not the upper one.
    EXPECT_EQ(image.pixelColor(172, 60), chart.colors.birthdayBar);
    EXPECT_EQ(image.pixelColor(172, 135), chart.colors.bars);
}

TEST(Chart, EqualMeasuresStandOnZero)
{
    Chart chart = chartOf({{1900, 4}, {1950, 4}}, 0);
    chart.dollarAxis = false;
    EXPECT_TRUE(drawn(chart).text().startsWith("0.00\n1.00\n2.00\n3.00\n4.00\n"));
    EXPECT_TRUE(drawn(chartOf({{1900, 0}}, 0)).text().startsWith("$0.00\n$0.25\n"));
}

TEST(Chart, TheCaptionGoesToTheThirdOfItsYear)
{
    // The highlighted bar is the middle one of three each time, so the side follows from its year
    // and not from its place in the list.
    for (const auto& [year, side] :
         {std::pair{1942, Qt::AlignLeft}, {1943, Qt::AlignHCenter}, {1983, Qt::AlignHCenter}, {1984, Qt::AlignRight}})
        EXPECT_EQ(chartOf({{1900, 1}, {year, 2}, {2025, 3}}, 1).captionAlignment(), side) << year;
}

} // namespace
} // namespace yp::test
