#pragma once

#include "core/state.h"

// The two lines above the content. Build the date line first: a title that holds the date empties it.
namespace yp {

/// The date line as the content screens show it, whatever the settings say.
QString screenDateLine(QDate date);

/// Sets `lttr_date` for `the_date` in the form that the settings ask for, and leaves out stone and sign if they say so.
void processDate(PageState& page, const Settings& settings);

/// Sets `what_brthday` from the settings' pattern. For an own date it stays the description that it is.
void get_what_brthday(PageState& page, const OccasionState& occasion, const Settings& settings);

} // namespace yp
