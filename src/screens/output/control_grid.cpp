#include "screens/output/control_grid.h"

#include "screens/widgets/layouts.h"

#include <QHeaderView>

namespace yp {
namespace {

constexpr int cellMargin = 2;

} // namespace

ControlGrid::ControlGrid(const QString& objectName, const QStringList& headings, const QList<int>& widths)
    : QTableWidget(0, static_cast<int>(headings.size()))
{
    setObjectName(objectName);
    setHorizontalHeaderLabels(headings);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    for (int column = 0; column < columnCount(); ++column) {
        horizontalHeader()->setSectionResizeMode(column, widths[column] ? QHeaderView::Fixed : QHeaderView::Stretch);
        setColumnWidth(column, widths[column]);
    }
    verticalHeader()->hide();
    setShowGrid(false);
    setEditTriggers(NoEditTriggers);
    setSelectionMode(NoSelection);
    setFocusPolicy(Qt::NoFocus);
    setTabKeyNavigation(false);
}

void ControlGrid::addRow(const QString& caption, const std::vector<QWidget*>& controls)
{
    const int row = rowCount();
    insertRow(row);
    setItem(row, 0, new QTableWidgetItem(caption));
    int column = 0;
    for (QWidget* control : controls) {
        setCellWidget(row, ++column, control);
        control->setAccessibleName(horizontalHeaderItem(column)->text() + ' ' + caption);
        setRowHeight(row, std::max(rowHeight(row), control->sizeHint().height() + 2 * cellMargin));
        controls_.push_back(control);
    }
}

void ControlGrid::setTabChainBetween(QWidget* before, const std::vector<QWidget*>& after) const
{
    std::vector chain{before};
    chain.insert(chain.end(), controls_.begin(), controls_.end());
    chain.insert(chain.end(), after.begin(), after.end());
    setTabChain(chain);
}

} // namespace yp
