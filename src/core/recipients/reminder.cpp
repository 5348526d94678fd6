/*
 * Applies the stored `autodays` to the store's birthday queries: the days from today to today plus
 * `autodays` are listed or counted, while leadDays() decides which print dates are stale.
 */
#include "core/recipients/reminder.h"

#include "store/birthdays.h"
#include "store/store.h"

#include <algorithm>

namespace yp {
namespace {

/// A print belongs to the nearer birthday, unless the reminder looks further ahead than half a year.
int leadDays(int autodays)
{
    constexpr int halfAYear = 182;
    constexpr int underAYear = 364;
    // A setting of 30 gives 182, 200 stays 200 and 400 gives 364.
    return std::clamp(autodays, halfAYear, underAYear);
}

} // namespace

void calcBdays(Store& store, QDate today, bool includelastprinted)
{
    const int autodays = store.sysinfo.read().autodays;
    store.transact([&] {
        // Comes before the listing, which would otherwise still meet the print dates of birthdays
        // gone by.
        clearStalePrintDates(store.database, today, leadDays(autodays));
        listBirthdays(store.database, today, today.addDays(autodays), includelastprinted);
    });
}

int countBdays(const Store& store, QDate today, bool includelastprinted)
{
    const int autodays = store.sysinfo.read().autodays;
    return countListedWithBirthdays(store.database, today, today.addDays(autodays), leadDays(autodays),
                                    includelastprinted);
}

void clearPastPrintDates(Store& store, QDate today)
{
    clearStalePrintDates(store.database, today, leadDays(store.sysinfo.read().autodays));
}

} // namespace yp
