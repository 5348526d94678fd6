/*
 * Turns dates into display text and into the fixed-width digit keys of the content tables, and
 * reads both forms back. The year, month and day keys go through one helper that gives an empty
 * string for an invalid date, and the longer keys and the slashed form are joined from those
 * three.
 */
#include "base/dates.h"

#include "base/text.h"

#include <QLocale>
#include <QStringList>

namespace yp {
namespace {

constexpr int firstYearOfLastCentury = 20;

QString keyPart(QDate date, int value, int width)
{
    return date.isValid() ? zeroPadded(value, width) : QString();
}

} // namespace

QString formatDate(QDate date)
{
    return date.isValid() ? monthKey(date) + '/' + dayKey(date) + '/' + yearKey(date) : QString();
}

QDate parseDate(const QString& text)
{
    const QList<QStringView> parts = QStringView(text).split('/');
    if (parts.size() != 3)
        return {};
    const QStringView month = parts[0].trimmed();
    const QStringView day = parts[1].trimmed();
    const QStringView year = parts[2].trimmed();
    // Digits only, because toInt() alone would also take a sign. A year of one or three digits is
    // refused rather than guessed at.
    if (!isDigits(month) || !isDigits(day) || !isDigits(year) || (year.size() != 2 && year.size() != 4))
        return {};

    int fullYear = year.toInt();
    if (year.size() == 2)
        fullYear += fullYear < firstYearOfLastCentury ? 2000 : 1900;
    // QDate itself refuses a day that the month lacks: 02/30/1950 comes back invalid.
    return {fullYear, month.toInt(), day.toInt()};
}

QDate moveByYears(QDate date, int years)
{
    return date.addYears(years);
}

QString weekdayName(QDate date)
{
    // The C locale keeps the names English whatever the system's language.
    return QLocale::c().dayName(date.dayOfWeek());
}

QString monthName(QDate date)
{
    return QLocale::c().monthName(date.month());
}

QString longDate(QDate date)
{
    if (!date.isValid())
        return {};
    return QString("%1, %2 %3, %4").arg(weekdayName(date), monthName(date), QString::number(date.day()), yearKey(date));
}

QString yearKey(QDate date)
{
    return keyPart(date, date.year(), 4);
}

QString monthKey(QDate date)
{
    return keyPart(date, date.month(), 2);
}

QString dayKey(QDate date)
{
    return keyPart(date, date.day(), 2);
}

QString monthDayKey(QDate date)
{
    return monthKey(date) + dayKey(date);
}

QString yearMonthKey(QDate date)
{
    return yearKey(date) + monthKey(date);
}

QString yearMonthDayKey(QDate date)
{
    return yearKey(date) + monthDayKey(date);
}

QDate dateFromKey(const QString& key)
{
    // The fixed slices below need exactly eight digits: 19500704 splits into 1950, 07 and 04.
    if (key.size() != 8 || !isDigits(key))
        return {};
    const QStringView digits(key);
    return {digits.first(4).toInt(), digits.sliced(4, 2).toInt(), digits.last(2).toInt()};
}

} // namespace yp
