#pragma once

#include "core/session.h"

// What the user can set about the decade charts.
namespace yp {

/// What `cmeasure` may be.
QStringList chartMeasures();

/// Gives settings to every template that can carry a chart, and colours and a measure to settings without them.
void completeChartSettings(Store& store);

/// The settings of the templates that hold a chart and whose key begins with the text.
std::vector<ChartSettings> listChartSettings(const Session& session, const QString& keyPrefix);

/// Writes what was changed between two states of that list, and nothing else.
void saveChartSettings(Store& store, const std::vector<ChartSettings>& listed,
                       const std::vector<ChartSettings>& edited);

/// Chooses between chart and shared birthdays for all templates at once.
void setChartsOff(Store& store, bool nograph);

/// The rows of `usergraph` in year order, with a new one for each year since 1900 that has none.
std::vector<TextRow> userValues(const Session& session);

/// Whether a year after the first with a value has none. Zero counts as none.
bool hasGap(const std::vector<TextRow>& values);

void saveUserValues(Store& store, std::vector<TextRow> values);

} // namespace yp
