/*
 * Draws the name list and turns mouse clicks, Enter and Space into one callback that carries a row
 * number. The view holds no marks itself: the delegate asks the model for name and mark at each
 * paint, so a change shows once the model announces it. An empty list gets a text painted over its
 * viewport.
 */
#include "screens/recipient/name_list_view.h"

#include "screens/look/shades.h"
#include "screens/recipient/name_list_model.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace yp {
namespace {

// Paints the row entirely by itself without calling the base class, so no style drawing of
// selection or focus appears. The row with the cursor is told apart by its outline alone.
class NameDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QPalette& palette = option.palette;
        const bool picked = index.data(NameListModel::PickedRole).toBool();
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);

        const bool hasCursor = option.state.testFlag(QStyle::State_HasFocus);
        painter->setPen(hasCursor ? QPen(palette.highlight().color()) : QPen(Qt::NoPen));
        painter->setBrush(picked ? washed(palette, QPalette::Base, 0.12) : palette.base().color());
        // The half pixels put a one-pixel outline on pixel centres, which keeps its straight edges
        // sharp. The extra pixel at the top separates neighbouring rows.
        painter->drawRoundedRect(QRectF(option.rect).adjusted(0.5, 1.5, -0.5, -0.5), 4, 4);

        // Centres the box in the painted background. In a row 20 high from 0, the centre is 9, so
        // the box runs from 3.5 to 17.5 inside a background from 1.5 to 19.5.
        const QRectF box(option.rect.left() + 5.5, option.rect.center().y() - 5.5, 14, 14);
        painter->setPen(picked ? palette.highlight().color() : outlineColour(palette));
        painter->setBrush(picked ? palette.highlight() : palette.base());
        painter->drawRoundedRect(box, 3, 3);
        if (picked) {
            const QRectF cross = box.adjusted(4, 4, -4, -4);
            painter->setPen(QPen(palette.highlightedText(), 1.6, Qt::SolidLine, Qt::RoundCap));
            painter->drawLine(cross.topLeft(), cross.bottomRight());
            painter->drawLine(cross.topRight(), cross.bottomLeft());
        }

        // The text starts at 27, clear of the box, which ends at 19.5.
        const QRect place = option.rect.adjusted(27, 1, -4, 0);
        const QString name = index.data(NameListModel::NameRole).toString();
        painter->setPen(palette.text().color());
        painter->drawText(place, Qt::AlignVCenter | Qt::TextSingleLine,
                          option.fontMetrics.elidedText(name, Qt::ElideRight, place.width()));
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override
    {
        // The height depends on the font alone. Together with uniform item sizes this lets the
        // view lay out a long list without reading its recipients.
        return {0, option.fontMetrics.height() + 8};
    }
};

} // namespace

NameListView::NameListView(std::function<void(int)> pressed) : pressed_(std::move(pressed))
{
    setItemDelegate(new NameDelegate(this));
    setUniformItemSizes(true);
    setSelectionMode(NoSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(this, &QListView::clicked, this, [this](const QModelIndex& index) { pressed_(index.row()); });
}

void NameListView::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    // These three keys are not passed to the base class, even when there is no current row and
    // nothing is called.
    if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Space)
        QListView::keyPressEvent(event);
    else if (currentIndex().isValid())
        pressed_(currentIndex().row());
}

void NameListView::paintEvent(QPaintEvent* event)
{
    QListView::paintEvent(event);
    if (model()->rowCount() > 0)
        return;
    QPainter painter(viewport());
    painter.setPen(palette().placeholderText().color());
    painter.drawText(viewport()->rect().adjusted(16, 0, -16, 0), Qt::AlignCenter | Qt::TextWordWrap, toolTip());
}

} // namespace yp
