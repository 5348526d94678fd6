/*
 * Keeps the mapping of an import in one table row, which has a column for each recipient field
 * that can be mapped. The methods that change it all go through store, which saves the whole row.
 */
#include "core/import/column_map.h"

namespace yp {
namespace {

constexpr QStringView columnPrefix = u"Field_";

} // namespace

std::vector<ImportableField> importableFields(Store& store)
{
    std::vector<ImportableField> fields;
    for (const TextRow& row : store.table("custdesc").rowsAsStored())
        fields.push_back({row["field_desc"], row["field_name"].trimmed().toLower()});
    return fields;
}

ColumnMap::ColumnMap(Store& store) : table_(store.table("map")), row_(table_.first().value_or(table_.blankRow())) {}

std::vector<ColumnMap::Pairing> ColumnMap::pairings() const
{
    const QStringList importable = row_.columns();
    std::vector<Pairing> pairings;
    for (const Field<Recipient>& field : Recipient::fields()) {
        if (!importable.contains(field.name))
            continue;
        // Field_12 gives 12. An empty value gives 0 and is passed over, as is a number above 100.
        const int column = row_[field.name].mid(columnPrefix.size()).toInt();
        if (column >= 1 && column <= importColumns)
            pairings.push_back({&field, column});
    }
    return pairings;
}

void ColumnMap::clear()
{
    store(row_.columns(), {});
}

void ColumnMap::pair(const QString& field, int column)
{
    store({field}, columnPrefix.toString() + QString::number(column));
}

void ColumnMap::unpair(const QString& field)
{
    store({field}, {});
}

void ColumnMap::store(const QStringList& fields, const QString& value)
{
    // The change is made to a copy, so that if save throws, row_ still holds the earlier values.
    TextRow changed = row_;
    for (const QString& field : fields)
        changed.set(field, value);
    table_.save(changed);
    row_ = std::move(changed);
}

} // namespace yp
