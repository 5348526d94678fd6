/*
 * Builds SQL conditions on `cust` and applies them to the name list. The named conditions hand a
 * pattern, a column and its values to one constructor, which checks the column. Texts and dates
 * travel as bound values in the order of the question marks, so code that joins or repeats a
 * condition has to join or repeat its values in the same order.
 */
#include "store/recipient_filter.h"

#include "store/recipients.h"
#include "store/schema.h"
#include "store/sql.h"

namespace yp {

RecipientFilter::RecipientFilter(const QString& condition, const QString& column, QVariantList values)
    : condition_(condition.arg(quoted(column))), values_(std::move(values))
{
    if (!knownTable(Recipient::table).column(column))
        throw Error(QString("Recipients have no field \"%1\".").arg(column));
}

RecipientFilter RecipientFilter::everyone()
{
    return {};
}

RecipientFilter RecipientFilter::blank(const QString& column)
{
    return {"trim(%1) = ''", column};
}

RecipientFilter RecipientFilter::filled(const QString& column)
{
    return {"trim(%1) <> ''", column};
}

RecipientFilter RecipientFilter::containing(const QString& column, const QString& text)
{
    return {"contains_text(%1, ?)", column, {text}};
}

RecipientFilter RecipientFilter::beginningWith(const QString& column, const QString& text,
                                               Qt::CaseSensitivity letterCase)
{
    return {letterCase == Qt::CaseSensitive ? "instr(trim(%1), ?) = 1" : "begins_with_text(%1, ?)", column, {text}};
}

RecipientFilter RecipientFilter::between(const QString& column, QDate first, QDate last)
{
    return {"%1 BETWEEN ? AND ?", column, {first, last}};
}

RecipientFilter RecipientFilter::betweenDaysOfYear(const QString& column, QDate first, QDate last)
{
    const QString from = first.toString("MM-dd");
    const QString to = last.toString("MM-dd");
    // From 20 December to 10 January, "12-20" sorts after "01-10", so the second pattern takes
    // 12-20 onwards, or 01-01 to 01-10. The bound '01-01' keeps out empty dates, which would sort
    // before "01-10" too.
    return {from <= to ? "substr(%1, 6) BETWEEN ? AND ?" : "substr(%1, 6) >= ? OR substr(%1, 6) BETWEEN '01-01' AND ?",
            column,
            {from, to}};
}

RecipientFilter RecipientFilter::duplicated(const QString& column)
{
    // Without the trim test, rows that are blank in this column would count as duplicates of each
    // other.
    return {"%1 IN (SELECT %1 FROM cust GROUP BY %1 HAVING count(*) > 1 AND trim(%1) <> '')", column};
}

RecipientFilter RecipientFilter::operator&&(const RecipientFilter& other) const
{
    RecipientFilter both;
    // The brackets are needed because a span across the year end contains an OR, which binds less
    // tightly than AND.
    both.condition_ = QString("(%1) AND (%2)").arg(condition_, other.condition_);
    both.values_ = values_ + other.values_;
    return both;
}

void RecipientFilter::replaceNameList(Database& database) const
{
    // Writing a row costs far more than testing it twice, so only those that change are written.
    const QString mark = QString("iif(%1, 'X', '')").arg(condition_);
    // The condition stands in the statement twice, hence its values twice. SQLite works out both
    // from the row as it was, so a condition on `chosen` or `picked` is not upset by the
    // assignments.
    Query(database, QString("UPDATE cust SET chosen = %1, picked = '' WHERE picked > '' OR chosen <> %1").arg(mark),
          values_ + values_)
        .run();
}

int RecipientFilter::addToNameList(Database& database) const
{
    return Query(database, "UPDATE cust SET chosen = 'X' WHERE " + condition_, values_).run();
}

} // namespace yp
