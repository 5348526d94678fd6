/*
 * Builds the text of a block from a row of content, either by filling the capitalised placeholders
 * of a description or by joining a few columns. For a described category, descriptionTemplate
 * finds the pattern and describedText fills it from the row. Prices also pass through the report
 * variables, which are set first and then read to fill the present-day placeholders.
 */
#include "core/fill/block_text.h"

#include "base/text.h"

namespace yp {
namespace {

struct PresentPrice {
    const char* placeholder;
    int span; ///< how many characters give way to the value; the templates are written for these widths
    const char* column;
    QString ReportVariables::*variable;
};

constexpr PresentPrice presentPrices[] = {
    {"CYEAR", 5, "year", &ReportVariables::cyear},       {"CMILK", 7, "milk", &ReportVariables::cmilk},
    {"CGAS", 4, "gas", &ReportVariables::cgas},          {"CBREAD", 6, "bread", &ReportVariables::cbread},
    {"CINCOME", 7, "income", &ReportVariables::cincome}, {"CCAR", 5, "car", &ReportVariables::ccar},
    {"CHOUSE", 6, "house", &ReportVariables::chouse},    {"CDOW", 6, "dow", &ReportVariables::cdow},
};

// The span may exceed the placeholder: CMILK is 5 letters but gives up 7 characters, so the two
// after it go as well. Text without the placeholder is left alone.
void replaceFirst(QString& text, const QString& placeholder, qsizetype span, const QString& value)
{
    if (const qsizetype position = text.indexOf(placeholder); position >= 0)
        text.replace(position, span, value.trimmed());
}

void fillPlaceholder(QString& text, const TextRow& row, const QString& column)
{
    replaceFirst(text, column.toUpper(), column.size(), row[column]);
}

} // namespace

QString withPlaceholdersFilled(QString pattern, const TextRow& row)
{
    for (const QString& column : row.columns())
        fillPlaceholder(pattern, row, column);
    return pattern;
}

// Values are stored as the table has them; trimming happens only when they are put into a text.
void setPresentPrices(ReportVariables& variables, const TextRow& prices)
{
    for (const PresentPrice& price : presentPrices)
        variables.*price.variable = prices[price.column];
}

std::optional<QString> descriptionTemplate(Store& store, const Category& category, const QString& item, QDate date)
{
    // The year 1927 itself still counts as early. For category number 12, such a film looks up
    // "12003" whatever item was asked for.
    const bool earlyFilms = sameName(category.dbfname, u"movies") && date.year() <= lastYearBeforeAwards;
    const std::optional<TextRow> row =
        store.table("desc").seek(category.db_num.trimmed() + (earlyFilms ? "003" : item));
    // An empty result means that there is no record, which a caller can tell apart from a
    // description that is blank.
    return row ? std::optional((*row)["desc"]) : std::nullopt;
}

QString describedText(const TextTable& table, const std::optional<TextRow>& row, const QString& description,
                      ReportVariables& variables)
{
    QString text = row ? withPlaceholdersFilled(description, *row) : QString();
    if (table.name() != "costlive")
        return text;

    // Runs even when the date has no row, so the present-day variables are set although the text
    // stays empty. The table's last row stands for the present, or a blank one if the table is
    // empty.
    setPresentPrices(variables, table.last().value_or(table.blankRow()));
    for (const PresentPrice& price : presentPrices)
        replaceFirst(text, price.placeholder, price.span, variables.*price.variable);
    if (row)
        fillPlaceholder(text, *row, "year"); // a template may name the year twice
    return text;
}

QString plainText(const TextTable& table, const TextRow& row)
{
    const QString& name = table.name();
    if (name == "stone")
        return row["stone"] + '\n' + row["stonedesc"];
    if (name == "zodiac")
        return row["sign"] + '\n' + row["sign_desc"];
    if (name == "chzodiac")
        return row["animal"] + '\n' + row["message"];
    if (name == "day")
        return row["day"] + '\n' + row["day_desc"];
    if (name == "presvp")
        return row["presveep"] + '\r' + row["memo"];
    if (name == "dow")
        return row["close"];
    // Other tables keep their text in a column named after the table; without such a column the
    // block is empty.
    return row.columns().contains(name) ? row[name] : QString();
}

} // namespace yp
