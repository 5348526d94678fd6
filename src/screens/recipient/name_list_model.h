#pragma once

#include "store/recipients.h"

#include <QAbstractListModel>

namespace yp {

/// The recipients in the name list. It holds their row numbers, and reads a row only when it is shown.
class NameListModel : public QAbstractListModel {
public:
    static constexpr int NameRole = Qt::UserRole;
    static constexpr int PickedRole = Qt::UserRole + 1;

    NameListModel(RecipientTable& cust, QObject* parent) : QAbstractListModel(parent), cust_(cust) {}

    /// Reads the list again. A view keeps its place as long as the rows are the same ones.
    void reload(RecipientOrder order);

    /// Marks or unmarks a row, and gives its new mark.
    bool toggle(int row);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    struct Row {
        QString name;
        bool picked = false;
    };

    Row& rowAt(int row) const;

    RecipientTable& cust_;
    std::vector<RowId> ids_;
    mutable QHash<int, Row> read_;
};

} // namespace yp
