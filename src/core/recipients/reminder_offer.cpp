#include "core/recipients/reminder_offer.h"

#include "base/dates.h"
#include "core/recipients/reminder.h"

namespace yp {

void offerBirthdayReminder(const Session& session)
{
    const Settings settings = session.settings();
    if (settings.autoremind != 1 || session.gversion == Edition::Basic)
        return;

    // Nothing is marked until the user has answered, so that a run cut short meanwhile leaves the list as it was.
    const QDate today = session.today();
    const int count = countBdays(session.store, today, false);
    const QString question = QString("You have [ %1 ] number of birthday greetings for the date range %2 to %3\n"
                                     "Click Yes to bring these records to the name list.")
                                 .arg(count)
                                 .arg(formatDate(today), formatDate(today.addDays(settings.autodays)));
    if (count > 0 && session.prompts().confirm(question, "Birth dates")) {
        calcBdays(session.store, today, false);
        session.state.occasion.glbirthdateprinting = true;
    } else {
        clearPastPrintDates(session.store, today);
    }
}

} // namespace yp
