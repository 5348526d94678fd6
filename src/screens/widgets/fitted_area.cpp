#include "screens/widgets/fitted_area.h"

#include <QEvent>
#include <QLayout>
#include <QScrollBar>

namespace yp {

FittedArea::FittedArea(QLayout* content)
{
    setObjectName("fittedArea");
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus); // Tab goes from control to control, as if there were no area
    setWidgetResizable(true);
    auto* inner = new QWidget;
    inner->setLayout(content);
    setWidget(inner);
    // The window shows through, as if there were no area at all.
    viewport()->setAutoFillBackground(false);
    inner->setAutoFillBackground(false);
    inner->installEventFilter(this);
}

void FittedArea::setRoom(const QSize& room)
{
    room_ = room;
    updateGeometry();
}

QSize FittedArea::sizeHint() const
{
    return fitted(widget()->sizeHint().expandedTo(widget()->minimumSizeHint()));
}

QSize FittedArea::minimumSizeHint() const
{
    return fitted(widget()->minimumSizeHint());
}

bool FittedArea::hasHeightForWidth() const
{
    return widget()->hasHeightForWidth();
}

int FittedArea::heightForWidth(int width) const
{
    const int height = widget()->heightForWidth(width);
    return room_.isValid() ? std::min(height, room_.height()) : height;
}

bool FittedArea::eventFilter(QObject* watched, QEvent* event)
{
    // The content has changed its size, so the window may have to follow.
    if (watched == widget() && event->type() == QEvent::LayoutRequest)
        updateGeometry();
    return QScrollArea::eventFilter(watched, event);
}

/// Content that does not fit gets the room there is, and a scroll bar for the other direction takes its own.
QSize FittedArea::fitted(QSize content) const
{
    if (!room_.isValid())
        return content;
    QSize result = content;
    if (content.height() > room_.height())
        result.rwidth() += verticalScrollBar()->sizeHint().width();
    if (content.width() > room_.width())
        result.rheight() += horizontalScrollBar()->sizeHint().height();
    return result.boundedTo(room_);
}

} // namespace yp
