#pragma once

#include "core/session.h"

namespace yp {

struct Template;

inline constexpr int firstChartYear = 1900;

/// The `cmeasure` that charts the user's own values.
inline constexpr auto userMeasure = "User Graph Data";

/// Builds the current template's chart for `the_date`. False, and the shared birthdays print instead, when the
/// template has no chart or the figures do not reach.
bool genGraphs(const Session& session);

/// The same with the template's design at hand.
bool genGraphs(const Session& session, const Template& design);

/// The number in a stored price or value, without its currency sign and commas.
double chartValue(QString text);

} // namespace yp
