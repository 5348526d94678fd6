/*
 * Supplies the name list from a vector of row ids and a cache of names and marks. reload fetches
 * the ids and empties the cache; data fills it again through rowAt, row by row, as a view asks.
 */
#include "screens/recipient/name_list_model.h"

#include "base/error.h"

namespace yp {

void NameListModel::reload(RecipientOrder order)
{
    std::vector<RowId> ids = cust_.ids(RecipientSet::Listed, order);
    read_.clear();
    // A reset makes a view drop its current row and scroll position, so ids that are the same and
    // in the same order lead to a mere notice that the contents may differ.
    if (ids != ids_) {
        beginResetModel();
        ids_ = std::move(ids);
        endResetModel();
    } else if (!ids_.empty()) {
        Q_EMIT dataChanged(index(0), index(rowCount() - 1));
    }
}

bool NameListModel::toggle(int row)
{
    const bool picked = !rowAt(row).picked;
    // The table is written before the cached copy, so a write that throws leaves the cache as it
    // was.
    cust_.setPicked(ids_.at(row), picked);
    rowAt(row).picked = picked;
    Q_EMIT dataChanged(index(row), index(row));
    return picked;
}

int NameListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(ids_.size());
}

QVariant NameListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != NameRole && role != PickedRole))
        return {};
    try {
        const Row& row = rowAt(index.row());
        if (role == Qt::DisplayRole)
            return QString((row.picked ? "X   " : "   ") + row.name);
        return role == NameRole ? QVariant(row.name) : QVariant(row.picked);
    } catch (const Error&) {
        return {}; // painting cannot report it; the next action on the list will
    }
}

NameListModel::Row& NameListModel::rowAt(int row) const
{
    // An id that finds no recipient gives a blank, unmarked row.
    if (!read_.contains(row)) {
        const Recipient recipient = cust_.find(ids_.at(row)).value_or(Recipient{});
        read_.insert(row, {recipient.rcpt_name.trimmed(), recipient.picked});
    }
    return read_[row];
}

} // namespace yp
