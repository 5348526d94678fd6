#pragma once

#include "store/text_table.h"

#include <QDate>

// Which row of a content table belongs to a date. The fills, the data bank and the editors all ask here.
namespace yp {

/// By the table's own rule: its key cut from the date, or one of the searches below.
std::optional<TextRow> rowForDate(const TextTable& table, QDate date);

/// The first sign whose range holds the day; Capricorn's runs over the turn of the year.
std::optional<TextRow> signFor(const TextTable& zodiac, const QString& monthDay);

/// The last term begun on or before the day, else the first.
std::optional<TextRow> termFor(const TextTable& terms, const QString& yearMonthDay);

/// The last animal whose list holds the year, else the first.
std::optional<TextRow> animalFor(const TextTable& chzodiac, const QString& year);

/// The year whose animal the day belongs to: an animal's year begins at the Lunar New Year, so until then a day
/// belongs to the year before. A year that `newyear` lacks goes by the calendar. Empty for no date.
QString animalYear(const TextTable& newyear, QDate date);

/// The last row with all six prices, else the first.
std::optional<TextRow> latestCompletePrices(const TextTable& costlive);

} // namespace yp
