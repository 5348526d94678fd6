#include "core/recipients/reminder.h"

#include "store/birthdays.h"
#include "store/store.h"

#include <algorithm>

namespace yp {

void calcBdays(Store& store, QDate today, bool includelastprinted)
{
    // A print belongs to the nearer birthday, unless the reminder looks further ahead than half a year.
    constexpr int halfAYear = 182;
    constexpr int underAYear = 364;
    const int autodays = store.sysinfo.read().autodays;

    store.transact([&] {
        clearStalePrintDates(store.database, today, std::clamp(autodays, halfAYear, underAYear));
        listBirthdays(store.database, today, today.addDays(autodays), includelastprinted);
    });
}

} // namespace yp
