#pragma once

#include "core/report_variables.h"
#include "store/store.h"

// How a row of content becomes the text of a block.
namespace yp {

/// Replaces the first occurrence of each column's name in capitals by its value, in the table's order.
QString withPlaceholdersFilled(QString pattern, const TextRow& row);

/// Sets `cyear`, `cmilk` and the others from a row of `costlive`.
void setPresentPrices(ReportVariables& variables, const TextRow& prices);

/// The description template for a category's block: the item given, or the first when none is. Films from before
/// the Academy Awards have their own.
std::optional<QString> descriptionTemplate(Store& store, const Category& category, const QString& item, QDate date);

/// A card's block of a described category. For the cost of living this also sets the present-day variables.
QString describedText(const TextTable& table, const std::optional<TextRow>& row, const QString& description,
                      ReportVariables& variables);

/// A card's block of a plain category, or a poem or greeting.
QString plainText(const TextTable& table, const TextRow& row);

/// The last year whose films get no awards in a block.
inline constexpr int lastYearBeforeAwards = 1927;

} // namespace yp
