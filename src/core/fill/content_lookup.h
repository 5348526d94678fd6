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

/// The last row with all six prices, else the first.
std::optional<TextRow> latestCompletePrices(const TextTable& costlive);

} // namespace yp
