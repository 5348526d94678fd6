/*
 * Works with milestones, the years and wording that shift a birthday or anniversary to a later or
 * earlier one. Chosen milestones go to the stored settings and to the running state, which
 * changeOccasion() fills from those settings. Resetting touches the running state alone, so the
 * stored choice comes back with the next change of occasion.
 */
#include "core/output/milestone.h"

#include "base/dates.h"
#include "base/text.h"

namespace yp {

Milestone milestoneAfter(int years, Occasion occasion)
{
    const bool isBirthday = occasion == Occasion::Birthday;
    if (years == 0)
        return {isBirthday ? dayOfBirth : occasionDate, 0};
    return {ordinal(years) + (isBirthday ? " Birthday" : " Anniversary"), years};
}

void chooseMilestone(const Session& session, Occasion occasion, const Milestone& milestone)
{
    if (!session.state.typed.glnoyearbdate) {
        session.store.sysinfo.change([&](Settings& settings) {
            const bool isBirthday = occasion == Occasion::Birthday;
            (isBirthday ? settings.milestn : settings.milestn_a) = milestone.wording;
            (isBirthday ? settings.milebrth : settings.mileanniv) = milestone.years;
        });
    }

    // The user may have passed to another occasion while choosing; that one keeps its own milestone.
    OccasionState& current = session.state.occasion;
    if (current.occ_radio == occasion) {
        current.m_milestne = milestone.wording;
        current.m_milebrth = milestone.years;
    }
}

bool isCelebrationDate(const Session& session)
{
    const Occasion occasion = session.state.occasion.occ_radio;
    const TypedRecipient& typed = session.state.typed;
    const QDate date = typed.dateFor(occasion);
    // A birth date typed with its year is a date of birth, so it never counts. An anniversary date
    // counts from today on, and an own date does not.
    return byOccasion(occasion, !typed.glnoyearbdate, true, false) && date.isValid() && date >= session.today();
}

void resetMilestone(OccasionState& occasion)
{
    occasion.m_milebrth = 0;
    occasion.m_milestne = occasion.occ_radio == Occasion::Birthday ? dayOfBirth : occasionDate;
}

void moveTypedDateBack(State& state, int years)
{
    QDate& date = state.occasion.occ_radio == Occasion::Birthday ? state.typed.m_brth_date : state.typed.m_anniv_date;
    date = moveByYears(date, -years);
    state.page.the_date = date;
    // Keeping the milestone would apply the years a second time when the page date is worked out.
    // A move by 0 years changes no date and leaves the milestone alone.
    if (years > 0)
        resetMilestone(state.occasion);
}

} // namespace yp
