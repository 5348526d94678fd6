#pragma once

#include "core/state.h"

// The two lines above the content. Build the date line first: a title that holds the date empties it.
namespace yp {

inline constexpr auto noOccasionDate = "No Occasion Date";

/// The date line for a date, in the form that the settings ask for: in full, month and year, or nothing.
QString dateLine(QDate date, const Settings& settings);

/// Sets `lttr_date` to the date line of `the_date`, and leaves out stone and sign if the settings say so.
void processDate(PageState& page, const Settings& settings);

/// Sets `what_brthday` from the settings' pattern. For an own date it stays the description that it is.
void get_what_brthday(PageState& page, const OccasionState& occasion, const Settings& settings);

} // namespace yp
