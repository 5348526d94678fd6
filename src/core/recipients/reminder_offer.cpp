#include "core/recipients/reminder_offer.h"

#include "base/dates.h"
#include "core/recipients/reminder.h"

namespace yp {

void offerBirthdayReminder(const Session& session)
{
    const Settings settings = session.settings();
    if (settings.autoremind != 1 || session.gversion == Edition::Basic)
        return;

    const QDate today = session.today();
    calcBdays(session.store, today, false);
    const int count = session.store.cust.count(RecipientSet::Listed);
    if (count == 0)
        return;

    const QString question = QString("You have [ %1 ] number of birthday greetings for the date range %2 to %3\n"
                                     "Click Yes to bring these records to the name list.")
                                 .arg(count)
                                 .arg(formatDate(today), formatDate(today.addDays(settings.autodays)));
    if (session.prompts().confirm(question, "Birth dates"))
        session.state.occasion.glbirthdateprinting = true;
    else
        session.store.cust.clearMarks();
}

} // namespace yp
