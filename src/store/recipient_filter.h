#pragma once

#include <QDate>
#include <QString>
#include <QVariant>

namespace yp {

class Database;

/// A condition on the rows of `cust`. Every character of a text stands for itself; a column that the table lacks
/// throws.
class RecipientFilter {
public:
    static RecipientFilter everyone();

    static RecipientFilter blank(const QString& column);
    static RecipientFilter filled(const QString& column);

    static RecipientFilter containing(const QString& column, const QString& text);
    static RecipientFilter beginningWith(const QString& column, const QString& text, Qt::CaseSensitivity letterCase);

    /// Both ends included.
    static RecipientFilter between(const QString& column, QDate first, QDate last);

    /// By month and day alone; across the year end when `last` comes before `first`.
    static RecipientFilter betweenDaysOfYear(const QString& column, QDate first, QDate last);

    /// Filled, and held by another recipient too, letter for letter.
    static RecipientFilter duplicated(const QString& column);

    RecipientFilter operator&&(const RecipientFilter& other) const;

    /// Makes those who meet it the name list and unmarks everyone.
    void replaceNameList(Database& database) const;

    /// Adds those who meet it to the name list and gives their number, counting any who were in it already.
    int addToNameList(Database& database) const;

private:
    /// "%1" in the condition stands for the column.
    RecipientFilter(const QString& condition, const QString& column, QVariantList values = {});
    RecipientFilter() = default;

    QString condition_ = "1";
    QVariantList values_;
};

} // namespace yp
