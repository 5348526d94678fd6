#pragma once

#include <QDate>
#include <QString>

// An invalid QDate is "no date" throughout the program; every function here passes it through.
namespace yp {

/// The first year that the content covers, and the lower limit of the date and year boxes.
inline constexpr int firstYear = 1880;

/// 07/04/1950.
QString formatDate(QDate date);

/// Reads month/day/year. Years 00 to 19 are 20xx, 20 to 99 are 19xx. Anything else than a calendar date is no date.
QDate parseDate(const QString& text);

/// The same month and day some years later or earlier; 29 February becomes 28 February where the year lacks it.
QDate moveByYears(QDate date, int years);

QString weekdayName(QDate date);
QString monthName(QDate date);

/// Tuesday, July 4, 1950.
QString longDate(QDate date);

// The keys of the content tables.
QString yearKey(QDate date);         ///< YYYY
QString monthKey(QDate date);        ///< MM
QString dayKey(QDate date);          ///< DD
QString monthDayKey(QDate date);     ///< MMDD
QString yearMonthKey(QDate date);    ///< YYYYMM
QString yearMonthDayKey(QDate date); ///< YYYYMMDD

/// Reads YYYYMMDD.
QDate dateFromKey(const QString& key);

} // namespace yp
