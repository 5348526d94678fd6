#include "store/birthdays.h"

#include "store/sql.h"

namespace yp {
namespace {

/// ?1 is today.
const QString nextBirthday = "((substr(?1, 1, 4) + (substr(brth_date, 6) < substr(?1, 6))) || substr(brth_date, 5))";

} // namespace

void clearStalePrintDates(Database& database, QDate today, int leadDays)
{
    Query(database,
          "UPDATE cust SET lastprint = '' WHERE lastprint > '' AND brth_date > '' AND julianday(" + nextBirthday +
              ") - julianday(lastprint) > ?2",
          {today, leadDays})
        .run();
}

void listBirthdays(Database& database, QDate today, QDate last, bool includePrinted)
{
    Query(database,
          "UPDATE cust SET chosen = 'X' WHERE brth_date > '' AND " + nextBirthday + " <= ?2 AND (?3 OR lastprint = '')",
          {today, last, includePrinted})
        .run();
}

} // namespace yp
