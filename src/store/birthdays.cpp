#include "store/birthdays.h"

#include "store/sql.h"

namespace yp {
namespace {

/// ?1 is today.
const QString nextBirthday = "((substr(?1, 1, 4) + (substr(brth_date, 6) < substr(?1, 6))) || substr(brth_date, 5))";

/// A print date that belongs to an earlier birthday, `lead` naming the parameter that holds the days.
QString staleAt(const QString& lead)
{
    return "julianday(" + nextBirthday + ") - julianday(lastprint) > " + lead;
}

/// A birthday from today to ?2 that no print date holds back: none does when ?3 is true, nor one that `passedBy`
/// lets pass.
QString comingBirthday(const QString& passedBy = "0")
{
    return "brth_date > '' AND " + nextBirthday + " <= ?2 AND (?3 OR lastprint = '' OR " + passedBy + ")";
}

} // namespace

void clearStalePrintDates(Database& database, QDate today, int leadDays)
{
    Query(database, "UPDATE cust SET lastprint = '' WHERE lastprint > '' AND brth_date > '' AND " + staleAt("?2"),
          {today, leadDays})
        .run();
}

void listBirthdays(Database& database, QDate today, QDate last, bool includePrinted)
{
    Query(database, "UPDATE cust SET chosen = 'X' WHERE " + comingBirthday(), {today, last, includePrinted}).run();
}

int countListedWithBirthdays(const Database& database, QDate today, QDate last, int leadDays, bool includePrinted)
{
    // A stale print date holds nobody back, since listing them clears it first.
    return static_cast<int>(
        Query(database, "SELECT count(*) FROM cust WHERE chosen = 'X' OR (" + comingBirthday(staleAt("?4")) + ")",
              {today, last, includePrinted, leadDays})
            .scalar());
}

} // namespace yp
