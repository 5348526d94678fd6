/*
 * Draws one borrowed page as a sheet on a darker desk, with zooming and scrolling. The zoom is
 * either a fixed factor or, while none is set, worked out from the room in the view, so a fitted
 * page follows a resize. Page measures are in points, and one points-to-pixels factor turns them
 * into the paper's rectangle and the scroll ranges. Ranges have to be set before scroll values,
 * because a scroll bar clamps its value to its range.
 */
#include "screens/output/page_view.h"

#include "report/page.h"
#include "screens/look/shades.h"

#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include <array>

namespace yp {
namespace {

constexpr std::array zoomSteps{0.25, 0.5, 0.75, 1.0, 1.25, 1.5, 2.0, 3.0, 4.0};
constexpr double leastZoom = 0.05;
constexpr double pointsPerInch = 72;
constexpr int deskMargin = 20;
constexpr int scrollStep = 24;

// Seven faint layers overlap, so the shadow is darkest at the paper and fades outwards. The shift
// of 2 pixels lets the widest show 5 above the sheet and 9 below.
void paintShadow(QPainter& painter, const QRect& paper)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 9));
    for (int spread = 1; spread <= 7; ++spread)
        painter.drawRoundedRect(paper.adjusted(-spread, 2 - spread, spread, 2 + spread), spread, spread);
}

} // namespace

PageView::PageView(std::function<void()> zoomChanged) : zoomChanged_(std::move(zoomChanged))
{
    setFrameShape(QFrame::NoFrame);
    setAccessibleName("Page");
    horizontalScrollBar()->setSingleStep(scrollStep);
    verticalScrollBar()->setSingleStep(scrollStep);
}

void PageView::showPage(const Page& page)
{
    page_ = &page;
    updateScrollRanges();
    verticalScrollBar()->setValue(0);
}

double PageView::zoom() const
{
    if (zoom_ || !page_)
        return zoom_.value_or(1);
    // The maximum viewport size ignores scroll bars, so the fit does not depend on whether they
    // show. At 96 dpi, 612 by 792 points are 816 by 1056 pixels; a view of 1000 by 800 leaves 960
    // by 760, and the smaller ratio, 0.72, wins.
    const QSizeF room = maximumViewportSize() - 2 * QSize(deskMargin, deskMargin);
    const QSizeF trueSize = page_->size() * logicalDpiX() / pointsPerInch;
    return std::max(leastZoom, std::min(room.width() / trueSize.width(), room.height() / trueSize.height()));
}

bool PageView::canZoomIn() const
{
    return zoom() < zoomSteps.back();
}

bool PageView::canZoomOut() const
{
    return zoom() > zoomSteps.front();
}

void PageView::zoomIn()
{
    // A fitted 0.72 goes to 0.75, and 0.75 goes to 1. The check ensures that a larger step exists
    // to dereference.
    if (canZoomIn())
        setZoom(*std::ranges::upper_bound(zoomSteps, zoom()));
}

void PageView::zoomOut()
{
    // Both 0.72 and 0.75 go to 0.5; the check ensures that there is a smaller step.
    if (canZoomOut())
        setZoom(*std::prev(std::ranges::lower_bound(zoomSteps, zoom())));
}

void PageView::fit()
{
    setZoom({});
}

void PageView::setZoom(std::optional<double> zoom)
{
    // Taken in page points, which zooming does not alter, and before zoom_ changes, as paper()
    // depends on it.
    const QPointF inTheMiddle = QPointF(viewport()->rect().center() - paper().topLeft()) / pixelsPerPoint();
    zoom_ = zoom;
    updateScrollRanges();

    const QPoint scrolled =
        (inTheMiddle * pixelsPerPoint()).toPoint() + QPoint(deskMargin, deskMargin) - viewport()->rect().center();
    horizontalScrollBar()->setValue(scrolled.x());
    verticalScrollBar()->setValue(scrolled.y());
    zoomChanged_();
}

void PageView::updateScrollRanges()
{
    // The empty size of a fitted page is -1 by -1, which ends as a range of 0, so no scroll bars
    // appear.
    const QSize hidden = zoom_ ? paper().size() + 2 * QSize(deskMargin, deskMargin) - viewport()->size() : QSize();
    horizontalScrollBar()->setRange(0, std::max(0, hidden.width()));
    horizontalScrollBar()->setPageStep(viewport()->width());
    verticalScrollBar()->setRange(0, std::max(0, hidden.height()));
    verticalScrollBar()->setPageStep(viewport()->height());
    viewport()->update();
}

double PageView::pixelsPerPoint() const
{
    return zoom() * logicalDpiX() / pointsPerInch;
}

QRect PageView::paper() const
{
    const QSize size = page_ ? (page_->size() * pixelsPerPoint()).toSize() : QSize();
    // Paper narrower than the view is centred: 816 pixels in 1000 start at 92. Larger paper starts
    // at the margin, less what is scrolled.
    const QSize spare = viewport()->size() - size;
    return {QPoint(std::max(deskMargin, spare.width() / 2) - horizontalScrollBar()->value(),
                   std::max(deskMargin, spare.height() / 2) - verticalScrollBar()->value()),
            size};
}

void PageView::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), mixed(palette().window().color(), Qt::black, 0.16));
    if (!page_)
        return;
    const QRect sheet = paper();
    painter.setRenderHint(QPainter::Antialiasing);
    paintShadow(painter, sheet);
    painter.fillRect(sheet, Qt::white);
    painter.setClipRect(sheet);
    painter.translate(sheet.topLeft());
    painter.scale(pixelsPerPoint(), pixelsPerPoint());
    page_->paint(painter);
}

void PageView::resizeEvent(QResizeEvent* event)
{
    // What was in the middle stays there, also when a scroll bar comes or goes.
    const QSize shrunk = event->oldSize().isValid() ? event->oldSize() - event->size() : QSize();
    updateScrollRanges();
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() + shrunk.width() / 2);
    verticalScrollBar()->setValue(verticalScrollBar()->value() + shrunk.height() / 2);
    zoomChanged_();
}

void PageView::wheelEvent(QWheelEvent* event)
{
    if (event->modifiers() != Qt::ControlModifier)
        return QAbstractScrollArea::wheelEvent(event);

    // A touch pad sends many small turns for one notch of a wheel.
    wheelTurn_ += event->angleDelta().y();
    // Three turns of 40 make the 120 of one notch. The sum then restarts at 0, so one event moves
    // the zoom by one step at most.
    if (std::abs(wheelTurn_) >= QWheelEvent::DefaultDeltasPerStep)
        std::exchange(wheelTurn_, 0) > 0 ? zoomIn() : zoomOut();
}

void PageView::keyPressEvent(QKeyEvent* event)
{
    // At the paper's edge these two are left to the window, which turns the page.
    const QScrollBar& bar = *verticalScrollBar();
    // A fitted page has a range of 0, so it is at both edges and both keys turn pages.
    if ((event->key() == Qt::Key_PageDown && bar.value() == bar.maximum()) ||
        (event->key() == Qt::Key_PageUp && bar.value() == bar.minimum()))
        event->ignore();
    else
        QAbstractScrollArea::keyPressEvent(event);
}

} // namespace yp
