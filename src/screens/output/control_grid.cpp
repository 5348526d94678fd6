#include "screens/output/control_grid.h"

#include "screens/widgets/layouts.h"

#include <QFocusEvent>
#include <QHeaderView>

namespace yp {
namespace {

constexpr int cellMargin = 3;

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
        auto* cell = new QWidget;
        cell->setLayout(yp::row({control}));
        cell->layout()->setContentsMargins(cellMargin, cellMargin, cellMargin, cellMargin);
        setCellWidget(row, ++column, cell);
        setRowHeight(row, std::max(rowHeight(row), cell->sizeHint().height()));
        control->installEventFilter(this);
        control->setAccessibleName(horizontalHeaderItem(column)->text() + ' ' + caption);
        controls_.push_back(control);
    }
}

void ControlGrid::focusRow(int row)
{
    if (row < rowCount()) {
        controls_[row * (columnCount() - 1)]->setFocus();
        scrollTo(model()->index(row, 0));
    }
}

bool ControlGrid::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn && static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason) {
        if (const auto found = std::ranges::find(controls_, watched); found != controls_.end())
            scrollTo(model()->index(static_cast<int>(found - controls_.begin()) / (columnCount() - 1), 0));
    }
    return QTableWidget::eventFilter(watched, event);
}

void ControlGrid::setTabChainBetween(QWidget* before, const std::vector<QWidget*>& after) const
{
    std::vector chain{before};
    chain.insert(chain.end(), controls_.begin(), controls_.end());
    chain.insert(chain.end(), after.begin(), after.end());
    setTabChain(chain);
}

} // namespace yp
