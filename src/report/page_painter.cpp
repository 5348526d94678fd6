#include "report/page_painter.h"

#include <QPagedPaintDevice>

namespace yp {

namespace {

// Making a page and painting one each fill the processor's cache, so both go faster when they alternate less often.
constexpr size_t pagesAtATime = 24;

} // namespace

bool PagePainter::add(const Page& page)
{
    waiting_.push_back(page);
    return (isActive() && waiting_.size() < pagesAtATime) || paintWaiting();
}

bool PagePainter::paintWaiting()
{
    return std::ranges::all_of(std::exchange(waiting_, {}), [this](const Page& page) { return paint(page); });
}

bool PagePainter::paint(const Page& page)
{
    if (page.size() != pageSize_)
        choosePaper(page.size());
    if (!(painter_.isActive() ? device_.newPage() : painter_.begin(&device_)))
        return false;

    // A printer may insist on its margins; its origin is then their corner instead of the paper's.
    const QPageLayout layout = device_.pageLayout();
    const QPointF origin = layout.paintRect(QPageLayout::Point).topLeft();
    const double spareWidth = layout.fullRectPoints().width() - page.size().width();
    painter_.setTransform(QTransform::fromScale(device_.logicalDpiX() / 72.0, device_.logicalDpiY() / 72.0));
    painter_.translate(QPointF(spareWidth / 2, 0) - origin);
    page.paint(painter_);
    return true;
}

bool PagePainter::finish()
{
    return !painter_.isActive() || (paintWaiting() && painter_.end());
}

void PagePainter::choosePaper(QSizeF size)
{
    pageSize_ = size;
    const bool landscape = size.width() > size.height();
    if (paper_ == Paper::OfPage)
        device_.setPageSize(QPageSize(landscape ? size.transposed() : size, QPageSize::Point));
    device_.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    QPageLayout layout = device_.pageLayout();
    layout.setMode(QPageLayout::FullPageMode);
    device_.setPageLayout(layout);
}

} // namespace yp
