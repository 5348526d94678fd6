#pragma once

#include <QDate>

namespace yp {

class Database;

/// Empties `lastprint` where it lies more than `leadDays` before the recipient's next birthday.
void clearStalePrintDates(Database& database, QDate today, int leadDays);

/// Puts into the name list those whose next birthday is not after `last`. 29 February lies between 28 February and
/// 1 March in every year.
void listBirthdays(Database& database, QDate today, QDate last, bool includePrinted);

/// How many the name list would hold after clearStalePrintDates() and listBirthdays(), without writing a row.
int countListedWithBirthdays(const Database& database, QDate today, QDate last, int leadDays, bool includePrinted);

} // namespace yp
