/*
 * Checks which bars, caption and label genGraphs gives a page for a date and a measure, and when
 * it gives no chart. Each call of chartFor stores the measure in the settings of template B-1,
 * sets the date and runs genGraphs, then hands out the chart that the page owns. The pointer is
 * therefore good only until the next call.
 */
#include "core/fill/decade_chart.h"
#include "report/chart.h"
#include "support/session_test.h"

namespace yp::test {

class DecadeChart : public SessionTest {
protected:
    const Chart* chartFor(QDate date, const QString& cmeasure = "Income")
    {
        useTemplate("B-1");
        ChartSettings settings = store.graphdetails.forTemplate("B-1").value();
        settings.cmeasure = cmeasure;
        store.graphdetails.update(settings);
        state.page.the_date = date;
        genGraphs(session);
        return state.page.tempgraph.get();
    }
};

TEST_F(DecadeChart, AYearBetweenDecadesGetsABarOfItsOwn)
{
    setContent("costlive", "1950", "income", "$3,000");
    setContent("costlive", "1957", "income", "$5,111");
    setContent("costlive", "1960", "income", "$6,000");

    const Chart* chart = chartFor({1957, 3, 9});
    ASSERT_TRUE(chart);
    EXPECT_EQ(chart->bars.size(), 15U);
    // 1957 lies between two decades and adds a fifteenth bar, dated with the full day asked for.
    // The bar stands at 5100 while the label keeps the exact $5,111.
    EXPECT_EQ(chart->bars[chart->highlighted], (ChartBar{{1957, 3, 9}, 5100}));
    EXPECT_EQ(chart->caption + chart->valueLabel, "Average Income in 1957:$5,111");

    chart = chartFor({1960, 3, 9}, "Milk");
    // 1960 is a decade already, so no bar is added and the highlight falls on the one dated 1
    // January.
    EXPECT_EQ(chart->bars.size(), 14U);
    EXPECT_EQ(chart->bars[chart->highlighted].date, QDate(1960, 1, 1));
    EXPECT_EQ(chart->caption, "Average Milk price in 1960:");
}

TEST_F(DecadeChart, EndsAtTheLatestYearThatHasPrices)
{
    // With the clock in 2027 the bars still end at 2025, and asking for 2026 brings a message
    // instead of a chart.
    clock.date = {2027, 2, 1};
    const Chart* chart = chartFor({2023, 1, 1}, "Dow");
    ASSERT_TRUE(chart);
    EXPECT_EQ(chart->bars.back().date.year(), 2025);
    EXPECT_FALSE(chart->dollarAxis);

    prompts.expectMessage("Please setup the Graph first from the Edit menu");
    EXPECT_FALSE(chartFor({2026, 1, 1}));
}

TEST_F(DecadeChart, SendsTheUserOnlyToAMenuThatTheEditionHas)
{
    clock.date = {2027, 2, 1};
    useTemplate("B-1");
    state.page.the_date = {2026, 1, 1};
    const Session basic{Edition::Basic, folder, ports(), store, state};
    prompts.expectMessage(
        "The graph has no figures for 2026, so the page shows the birthdays of the day in its place.");
    EXPECT_FALSE(genGraphs(basic));
    EXPECT_THAT(prompts.messages.back().text, testing::Not(HasText("menu")));
}

TEST_F(DecadeChart, GivesWayToTheBirthdaysWithoutAWord)
{
    EXPECT_FALSE(chartFor({1899, 12, 31}));
    // The clock is not moved here, and the same date that brought a message with the clock in 2027
    // is passed over silently.
    EXPECT_FALSE(chartFor({2026, 1, 1}));
    EXPECT_FALSE(chartFor({1950, 1, 1}, "No such measure"));
    state.graphexist = false;
    EXPECT_FALSE(chartFor({1950, 1, 1}));
}

TEST_F(DecadeChart, TheUsersOwnValuesNeedOneThatIsNotZero)
{
    store.sysinfo.change([](Settings& settings) { settings.usrtitle = "Rainfall"; });
    for (const char* year : {"1930", "1950", "1955"})
        setContent("usergraph", year, "usrvalue", "");
    EXPECT_FALSE(chartFor({1930, 1, 1}, "user graph data"));

    setContent("usergraph", "1950", "usrvalue", "1,200");
    const Chart* chart = chartFor({1930, 1, 1}, userMeasure);
    ASSERT_TRUE(chart);
    // The empty 1930 value is drawn as 0 because 1950 has a figure. The empty 1955 gets no bar
    // here and no chart of its own below.
    EXPECT_EQ(chart->bars, (std::vector<ChartBar>{{{1930, 1, 1}, 0}, {{1950, 1, 1}, 1200}}));
    EXPECT_EQ(chart->caption, "Average Rainfall in 1930:");
    EXPECT_FALSE(chartFor({1955, 1, 1}, userMeasure));
}

} // namespace yp::test
