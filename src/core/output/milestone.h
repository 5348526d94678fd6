#pragma once

#include "core/session.h"

namespace yp {

/// An earlier birthday or anniversary to print for.
struct Milestone {
    QString wording; ///< "40th Birthday"
    int years = 0;   ///< 0 for the occasion's own date
};

Milestone milestoneAfter(int years, Occasion occasion);

/// Makes it the occasion's milestone: for later runs too, unless the birth date was typed without a year.
void chooseMilestone(const Session& session, Occasion occasion, const Milestone& milestone);

/// Whether the typed date is that of a celebration, today or later, rather than of the birth or wedding.
bool isCelebrationDate(const Session& session);

/// Back to the occasion's own date, for this run only.
void resetMilestone(OccasionState& occasion);

/// Moves the typed date of the birthday or anniversary back. The date is then the birth or wedding date itself, so
/// the milestone goes back to it.
void moveTypedDateBack(State& state, int years);

} // namespace yp
