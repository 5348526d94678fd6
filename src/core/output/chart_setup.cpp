/*
 * Keeps the settings of decade charts in `graphdetails` and the user's own yearly values in
 * `usergraph`. completeChartSettings() fills gaps in the settings, listChartSettings() hands out
 * rows to edit, and saveChartSettings() merges the edits into what is stored by then. Changes to
 * existing settings go through changeEach(), which compares before it writes. The yearly values
 * take a separate path: userValues() pads the years in memory, and nothing is stored until
 * saveUserValues() gets the rows back.
 */
#include "core/output/chart_setup.h"

#include "base/error.h"
#include "base/text.h"
#include "core/catalogue/template_files.h"
#include "core/fill/decade_chart.h"
#include "report/chart.h"
#include "report/template_file.h"

namespace yp {
namespace {

// A missing row or a template that cannot be loaded counts as holding no chart, so one damaged
// file drops its own settings from the list instead of ending the listing.
bool templateHoldsChart(const Session& session, const QString& key)
{
    try {
        const std::optional<TemplateEntry> entry = session.store.scrntabl.byKey(key);
        return entry && holdsChart(loadTemplate(templateFile(session, *entry)));
    } catch (const Error&) {
        return false;
    }
}

/// Writes back the rows that `edit` changes.
void changeEach(Store& store, const std::function<void(ChartSettings&)>& edit)
{
    store.transact([&] {
        for (const ChartSettings& stored : store.graphdetails.all()) {
            ChartSettings row = stored;
            edit(row);
            if (row != stored)
                store.graphdetails.update(row);
        }
    });
}

} // namespace

QStringList chartMeasures()
{
    return {"Car", "House", "Milk", "Gas", "Bread", "Income", "Dow", userMeasure};
}

void completeChartSettings(Store& store)
{
    store.transact([&] {
        for (const TemplateEntry& entry : store.scrntabl.all()) {
            if (!entry.nograph && !store.graphdetails.forTemplate(entry.scrnname))
                store.graphdetails.add({.creport = entry.scrnname.trimmed()});
        }
        // Has to follow the loop above: the rows added there carry just `creport` and get their
        // colours and measure here.
        changeEach(store, [](ChartSettings& row) {
            if (isBlank(row.ccolor))
                row.ccolor = ChartColors().toText();
            if (isBlank(row.cmeasure))
                row.cmeasure = "Income";
        });
    });
}

std::vector<ChartSettings> listChartSettings(const Session& session, const QString& keyPrefix)
{
    std::vector<ChartSettings> rows = session.store.graphdetails.all();
    // The prefix is tested first, so that templates are loaded just for rows that match it. A
    // blank prefix matches every row.
    std::erase_if(rows, [&](const ChartSettings& row) {
        return !row.creport.trimmed().startsWith(keyPrefix.trimmed(), Qt::CaseInsensitive) ||
               !templateHoldsChart(session, row.creport);
    });
    return rows;
}

void saveChartSettings(Store& store, const std::vector<ChartSettings>& listed, const std::vector<ChartSettings>& edited)
{
    changeEach(store, [&](ChartSettings& row) {
        const auto before = std::ranges::find(listed, row.id, &ChartSettings::id);
        if (before == listed.end())
            return;
        // The place found in `listed` is used in `edited`, so both must have the same length and
        // order.
        const ChartSettings& after = *(edited.begin() + (before - listed.begin()));
        // Compares with the listed state, not the stored row. If "Gas" was listed and left alone
        // while the row became "Milk", "Milk" stays.
        for (const auto field : {&ChartSettings::cmeasure, &ChartSettings::cheader, &ChartSettings::ccolor}) {
            if (after.*field != (*before).*field)
                row.*field = after.*field;
        }
    });
}

void setChartsOff(Store& store, bool nograph)
{
    changeEach(store, [&](ChartSettings& row) { row.nograph = nograph; });
}

std::vector<TextRow> userValues(const Session& session)
{
    const TextTable usergraph = session.store.table("usergraph");
    std::vector<TextRow> values = usergraph.rows();
    for (int year = firstChartYear; year <= session.today().year(); ++year) {
        if (!usergraph.find(QString::number(year)))
            values.emplace_back(usergraph.blankRow()).set("year", QString::number(year));
    }
    // The new years were appended at the end, so they still have to be sorted in among the stored
    // ones.
    std::ranges::stable_sort(values, {}, &TextRow::key);
    return values;
}

bool hasGap(const std::vector<TextRow>& values)
{
    // Leading empty years are skipped: 0, 5, 7 has no gap, but 5, 0, 7 and 5, 0 have one. Without
    // any value the search ends at the end, and there is no gap.
    const auto hasValue = [](const TextRow& row) { return chartValue(row["usrvalue"]) != 0; };
    return !std::all_of(std::ranges::find_if(values, hasValue), values.end(), hasValue);
}

void saveUserValues(Store& store, std::vector<TextRow> values)
{
    store.transact([&] {
        TextTable usergraph = store.table("usergraph");
        for (TextRow& row : values)
            usergraph.save(row);
    });
}

} // namespace yp
