/*
 * Builds the bar chart that sets the year of the page's date among the decades since 1900.
 * genGraphs checks that the template has a chart and settings for it, then graphProcess picks the
 * measure, collects one bar for each decade and one for the last year, and marks the bar of the
 * date. Where a step finds too little to go on, it gives back nothing and the page is left without
 * a chart. The result goes into the page state.
 */
#include "core/fill/decade_chart.h"

#include "base/dates.h"
#include "base/error.h"
#include "base/text.h"
#include "core/catalogue/template_files.h"
#include "report/chart.h"
#include "report/template_file.h"

namespace yp {
namespace {

constexpr int decade = 10;

struct Measure {
    TextTable table;
    QString column;
    QString caption; ///< up to the year
    bool dollarAxis = true;
    // Makes the chart run up to the present year, and requires at least one value other than zero.
    bool isUsers = false;
};

Measure measureNamed(const Session& session, const QString& cmeasure)
{
    if (sameName(cmeasure, QString(userMeasure))) {
        const Settings settings = session.settings();
        return {session.store.table("usergraph"), "usrvalue", "Average " + settings.usrtitle.trimmed() + " in ",
                settings.dollarsign != 1, true};
    }
    const TextTable costlive = session.store.table("costlive");
    if (sameName(cmeasure, u"Dow"))
        return {costlive, "dow", "Dow Jones Average in ", false};
    const bool isPrice = !sameName(cmeasure, u"Income");
    // The measure's name is both the column and part of the caption: Milk gives "Average Milk
    // price in ", to which graphProcess adds the year and a colon.
    return {costlive, cmeasure, "Average " + cmeasure + (isPrice ? " price in " : " in ")};
}

bool hasValues(const Measure& measure, int lastYear)
{
    return std::ranges::any_of(measure.table.rows(), [&](const TextRow& row) {
        const int year = row.key().toInt();
        return year >= firstChartYear && year <= lastYear && chartValue(row[measure.column]) != 0;
    });
}

std::vector<ChartBar> decadeBars(const Measure& measure, int lastYear)
{
    std::vector<ChartBar> bars;
    const auto addBar = [&](int year) {
        if (const std::optional<TextRow> row = measure.table.find(QString::number(year)))
            bars.push_back({QDate(year, 1, 1), chartValue((*row)[measure.column])});
    };
    // With 1995 as the last year, this tries 1900, 1910 and so on to 1990, and the call after the
    // loop adds 1995. The last year is kept out of the loop so that a year such as 2000 does not
    // get two bars. A year without a row gets no bar.
    for (int year = firstChartYear; year < lastYear; year += decade)
        addBar(year);
    addBar(lastYear);
    return bars;
}

/// Gives the place of the date's bar, adding one between its neighbours where its year has none.
std::optional<int> highlight(std::vector<ChartBar>& bars, QDate date)
{
    const int year = date.year();
    auto upper = std::ranges::find_if(bars, [&](const ChartBar& bar) { return bar.date.year() >= year; });
    // The bars run in order of year, so the one found is the nearest at or after the date's year.
    // A year past the last bar has no place.
    if (upper == bars.end())
        return {};
    if (upper->date.year() != year) {
        if (upper == bars.begin())
            return {};
        const ChartBar lower = *std::prev(upper);
        // One bar lies before the year and the other after it, so the span is never zero. More
        // than ten means that a decade in between has no row, and no height is worked out across
        // such a gap.
        const int span = upper->date.year() - lower.date.year();
        if (span > decade)
            return {};
        // For 1963, between 100 in 1960 and 200 in 1970, the share is 0.3 and the height 130.
        const double share = static_cast<double>(year - lower.date.year()) / span;
        // Inserting can move the bars in memory, so `upper` must take the iterator that insert
        // returns.
        upper = bars.insert(upper, {date, lower.measure + share * (upper->measure - lower.measure)});
    }
    return static_cast<int>(upper - bars.begin());
}

std::optional<Chart> graphProcess(const Session& session, const ChartSettings& settings, QDate date)
{
    const int thisYear = session.today().year();
    if (!date.isValid() || date.year() < firstChartYear || date.year() > thisYear)
        return {};

    const Measure measure = measureNamed(session, settings.cmeasure.trimmed());
    // The date's year needs a row of its own even where highlight works out the bar from its
    // neighbours, because the printed value is read from this row.
    const std::optional<TextRow> row = measure.table.find(yearKey(date));
    if (!row) {
        // Only the professional edition's menu has Set Graph; in the basic edition the birthdays simply take over.
        session.prompts().inform(
            session.gversion == Edition::Professional
                ? QString("Please setup the Graph first from the Edit menu")
                : QString("The graph has no figures for %1, so the page shows the birthdays of the day in its place.")
                      .arg(date.year()));
        return {};
    }
    if (measure.isUsers && !hasValues(measure, thisYear))
        return {};

    // A year's prices are known only once it is over, so until then the chart ends at the latest year that has any.
    const TextRow latest = measure.table.lastUpTo(QString::number(thisYear)).value_or(*row);
    const int lastYear = measure.isUsers ? thisYear : latest.key().toInt();
    Chart chart{.bars = decadeBars(measure, lastYear),
                .caption = measure.caption + yearKey(date) + ':',
                .valueLabel = (*row)[measure.column].trimmed(),
                .dollarAxis = measure.dollarAxis,
                .colors = ChartColors::fromText(settings.ccolor)};
    const std::optional<int> place = highlight(chart.bars, date);
    if (!place)
        return {};
    chart.highlighted = *place;
    return chart;
}

} // namespace

bool genGraphs(const Session& session)
{
    Template design;
    try {
        if (const std::optional<TemplateEntry> entry = currentEntry(session))
            design = loadTemplate(templateFile(session, *entry));
    } catch (const Error&) {
        // No chart, then; whoever goes on to print the template reports its damage.
    }
    return genGraphs(session, design);
}

bool genGraphs(const Session& session, const Template& design)
{
    PageState& page = session.state.page;
    // Cleared before the checks, so that no early return leaves an earlier chart on the page.
    page.tempgraph.reset();
    if (!session.state.graphexist || !holdsChart(design))
        return false;

    try {
        const auto settings = session.store.graphdetails.forTemplate(session.state.current.m_scrnname);
        if (!settings || settings->nograph == 1)
            return false;
        page.gcgraphheader = settings->cheader.trimmed();
        if (std::optional<Chart> chart = graphProcess(session, *settings, page.the_date))
            page.tempgraph = std::make_shared<const Chart>(std::move(*chart));
    } catch (const Error&) {
        // A page is still worth printing without its chart.
    }
    return page.graphprint();
}

double chartValue(QString text)
{
    // 1,234 becomes 1234 before it is read. The text is taken by value, so the caller's string
    // keeps its commas.
    return leadingNumber(text.remove(','));
}

} // namespace yp
