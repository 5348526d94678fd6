/*
 * Asks the user which of the given recipients' pages really came out, starting with all of them
 * ticked. MarkBirthPrint first drops the rows whose record is gone and opens the window only if
 * some are left. The model keeps the rows and their ticks side by side, and the tree view changes
 * the ticks through setData. When the window is released, the ids still ticked go to markPrinted.
 */
#include "screens/output/printed_names.h"

#include "base/dates.h"
#include "core/output/batch.h"
#include "screens/shell/dialog_parts.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QTreeView>

namespace yp {
namespace {

/// Each name with the occasion's date beside it, which tells namesakes apart.
class PrintedNames : public QAbstractTableModel {
public:
    // The size is read from the member, because the parameter has been moved from by then. This
    // relies on rows_ being declared before ticks_.
    explicit PrintedNames(std::vector<PageRecipient> rows) : rows_(std::move(rows)), ticks_(rows_.size(), true) {}

    // Ids come in row order: with ids 4, 7 and 9 and the second row unticked, the result is 4 and
    // 9.
    std::vector<RowId> ticked() const
    {
        std::vector<RowId> ids;
        for (std::size_t i = 0; i < rows_.size(); ++i) {
            if (ticks_[i])
                ids.push_back(rows_[i].id);
        }
        return ids;
    }

    // A valid parent is itself a row. Reporting no children for it keeps the list flat in the tree
    // view.
    int rowCount(const QModelIndex& parent) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(rows_.size());
    }

    int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : 2; }

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        return QAbstractTableModel::flags(index) | (index.column() == 0 ? Qt::ItemIsUserCheckable : Qt::NoItemFlags);
    }

    QVariant headerData(int section, Qt::Orientation, int role) const override
    {
        return role == Qt::DisplayRole ? (section == 0 ? "Name" : "Date") : QVariant();
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        const PageRecipient& row = rows_[index.row()];
        // The date column is answered before the check role is looked at; otherwise it would show
        // a check box as well.
        if (index.column() == 1)
            return role == Qt::DisplayRole ? formatDate(row.recorded) : QVariant();
        if (role == Qt::CheckStateRole)
            return ticks_[index.row()] ? Qt::Checked : Qt::Unchecked;
        return role == Qt::DisplayRole ? row.name : QVariant();
    }

    bool setData(const QModelIndex& index, const QVariant& value, int role) override
    {
        if (role != Qt::CheckStateRole || index.column() != 0)
            return false;
        // The view passes the new check state as a number. Anything but a full tick counts as
        // unticked.
        ticks_[index.row()] = value.toInt() == Qt::Checked;
        Q_EMIT dataChanged(index, index, {role});
        return true;
    }

private:
    std::vector<PageRecipient> rows_;
    std::vector<bool> ticks_;
};

class PrintedNamesWindow : public Form {
public:
    PrintedNamesWindow(Desktop& desktop, std::vector<PageRecipient> printed)
        : Form(desktop, "MarkBirthPrint", "Birth Date Printed List", CloseBox::Yes), names_(std::move(printed))
    {
        auto* grid = named("grdNames", new QTreeView);
        grid->setModel(&names_);
        grid->setAccessibleName("Printed names");
        grid->setRootIsDecorated(false);
        grid->setUniformRowHeights(true);
        grid->header()->setStretchLastSection(false);
        // The name takes the spare width, so stretching of the last column, the date, is turned
        // off above.
        grid->header()->setSectionResizeMode(0, QHeaderView::Stretch);
        grid->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
        grid->setMinimumSize(380, 280);

        setContent(column({label("Uncheck those names which were not printed"),
                           {grid, 1},
                           row({button("cmdHelp", "&Help", helpRequest("markbirth", false)), stretch,
                                dismissButton(*this, "cmdClose", "&Close")})},
                          12));
        grid->setFocus();
    }

    void released() override { markPrinted(session(), names_.ticked()); }

private:
    PrintedNames names_;
};

} // namespace

void MarkBirthPrint(Desktop& desktop, std::vector<PageRecipient> printed)
{
    // This must come before the test for an empty list, so that no empty window opens when every
    // record is gone.
    std::erase_if(printed, [&](const PageRecipient& row) { return !desktop.session().store.cust.find(row.id); });
    if (!printed.empty())
        PrintedNamesWindow(desktop, std::move(printed)).runModal();
}

} // namespace yp
