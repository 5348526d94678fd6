/*
 * Shows the page in a scrollable, zoomable view and turns mouse and keys into work for the current
 * tool. Mouse events are mapped to paper coordinates by pointerAt() and passed to the tool, after
 * which afterTool() replaces a finished tool and redraws. Whatever alters the layout, such as a
 * document change, a resize or a zoom, goes through arrange(), which settles extent, scale and
 * scroll ranges before refresh() updates scene, cursor and rulers. view() derives the mapping from
 * that state on every call, so painting and hit testing agree.
 */
#include "screens/designer/page_canvas.h"

#include "core/designer/edits.h"
#include "core/designer/select_tool.h"
#include "screens/designer/ruler.h"
#include "screens/look/shades.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

namespace yp {
namespace {

constexpr int surround = 16; // pixels of desk around the page
constexpr double leastZoom = 0.1;
constexpr double mostZoom = 6;

} // namespace

PageCanvas::PageCanvas(DesignDocument& document)
    : document_(document), scene_(document), tool_(std::make_unique<SelectTool>(document)),
      topRuler_(new Ruler(Qt::Horizontal, this)), leftRuler_(new Ruler(Qt::Vertical, this))
{
    setObjectName("canvas");
    setAccessibleName("Page");
    setFrameShape(NoFrame);
    setViewportMargins(Ruler::thickness, Ruler::thickness, 0, 0);
    setMinimumSize(300, 240);
    // Without tracking, the tool would hear of moves only while a button is down.
    viewport()->setMouseTracking(true);
    document.observe([this] { arrange(); });
    arrange();
}

void PageCanvas::useTool(std::unique_ptr<CanvasTool> tool)
{
    tool_ = std::move(tool);
    setFocus();
    refresh();
}

bool PageCanvas::cancel()
{
    // Asked before afterTool(), which may put another tool in place of this one.
    const bool wasBusy = tool_->cancel();
    afterTool();
    return wasBusy;
}

void PageCanvas::zoomToFit()
{
    fits_ = true;
    arrange();
}

// Each step multiplies the zoom by 1.25, so two steps from 1 give 1.5625, and one step from 5
// stops at the limit of 6. The point of the paper under the pixel is noted first and scrolled back
// there afterwards, as far as the scroll ranges allow.
void PageCanvas::zoomAround(QPointF pixel, double steps)
{
    const QPointF held = view().inverted().map(pixel);
    // Has to be off before arrange(), which would otherwise replace the new scale with the fitting
    // one.
    fits_ = false;
    scale_ = std::clamp(zoom() * std::pow(1.25, steps), leastZoom, mostZoom) * trueScale();
    arrange();
    // If the held point has moved from pixel 300 to 340, scrolling on by 40 brings it back.
    const QPoint drift = (view().map(held) - pixel).toPoint();
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() + drift.x());
    verticalScrollBar()->setValue(verticalScrollBar()->value() + drift.y());
}

void PageCanvas::setShowsGrid(bool shows)
{
    showsGrid_ = shows;
    refresh();
}

// Scrolls only when no part of the selection is in view, and then centers it.
void PageCanvas::scrollToSelection()
{
    // The added pixel gives a line, whose bounds may have no height or width, an area that can
    // intersect.
    const QRect shown = view().mapRect(boundsOf(document_.selected())).toRect().adjusted(0, 0, 1, 1);
    if (document_.selection().isEmpty() || viewport()->rect().intersects(shown))
        return;
    const QPoint away = shown.center() - viewport()->rect().center();
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() + away.x());
    verticalScrollBar()->setValue(verticalScrollBar()->value() + away.y());
}

QTransform PageCanvas::view() const
{
    // Where the paper's origin falls along one axis. A page of 600 pixels in a room of 800 starts
    // at 100, centered; one of 900 starts at the surround, less what is scrolled. An extent that
    // begins left of the paper, at a negative position, pushes the origin to the right by as much.
    // Rounding keeps the page on whole pixels.
    const auto start = [this](double from, double length, int room, const QScrollBar* bar) {
        return std::round(std::max<double>(surround, (room - length * scale_) / 2) - from * scale_) - bar->value();
    };
    return QTransform::fromTranslate(start(extent_.x(), extent_.width(), viewport()->width(), horizontalScrollBar()),
                                     start(extent_.y(), extent_.height(), viewport()->height(), verticalScrollBar()))
        .scale(scale_, scale_);
}

void PageCanvas::arrange()
{
    // Objects off the paper count too, so that they can be scrolled to.
    extent_ = paperOf(document_.design()) | boundsOf(placedObjects(document_.design()));
    const QSize room = viewport()->size().shrunkBy({surround, surround, surround, surround});
    if (fits_) {
        // The tighter of the two directions decides, so the whole extent fits.
        const double fitting = std::min(room.width() / extent_.width(), room.height() / extent_.height());
        scale_ = std::max(fitting, leastZoom * trueScale());
    }
    const auto setRange = [this](QScrollBar* bar, double length, int visible) {
        // With 1000 pixels to show and 800 visible the range ends at 200. As the visible length
        // excludes the surround on both sides, the far end keeps its margin as well.
        bar->setRange(0, std::max(0, qRound(length * scale_) - visible));
        bar->setPageStep(visible);
        bar->setSingleStep(24);
    };
    setRange(horizontalScrollBar(), extent_.width(), room.width());
    setRange(verticalScrollBar(), extent_.height(), room.height());
    refresh();
    // Called after every arrangement, even when the zoom has stayed the same.
    if (onZoomed)
        onZoomed();
}

void PageCanvas::afterTool()
{
    if (tool_->isFinished()) {
        // Selecting is in place before the callback runs, so a tool that the callback chooses with
        // useTool() is kept.
        tool_ = std::make_unique<SelectTool>(document_);
        if (onToolFinished)
            onToolFinished();
    }
    refresh();
}

void PageCanvas::refresh()
{
    // Comes first, since the cursor, the painting and the marks on the rulers below follow the
    // tool's current state.
    scene_.update(*tool_);
    viewport()->setCursor(tool_->cursor());
    viewport()->update();

    // Measured in the scene's design, which has just been updated with the tool, and not in the
    // document's.
    const QRectF marked = boundsOf(placedObjects(scene_.design(), document_.selection()));
    const QSizeF paper = scene_.design().page.size;
    topRuler_->setScale({view().dx(), scale_, paper.width(), marked.left(), marked.right()});
    leftRuler_->setScale({view().dy(), scale_, paper.height(), marked.top(), marked.bottom()});
}

void PageCanvas::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), mixed(palette().window().color(), Qt::black, isDark(palette()) ? 0.3 : 0.1));
    scene_.paintPage(painter, view(), showsGrid_);
    scene_.paintMarks(painter, view(), tool_->feedback());
}

void PageCanvas::resizeEvent(QResizeEvent*)
{
    // The rulers are children of the canvas and lie beside the viewport. Lining them up with its
    // edges lets them use the same pixel offsets as view().
    const QRect area = viewport()->geometry();
    topRuler_->setGeometry(area.left(), 0, area.width(), Ruler::thickness);
    leftRuler_->setGeometry(0, area.top(), Ruler::thickness, area.height());
    arrange();
}

Pointer PageCanvas::pointerAt(QPointF pixel, Qt::KeyboardModifiers modifiers) const
{
    return {.at = view().inverted().map(pixel),
            .pixel = 1 / scale_,
            .extends = modifiers.testAnyFlags(Qt::ShiftModifier | Qt::ControlModifier),
            .snaps = snaps_};
}

void PageCanvas::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        tool_->press(pointerAt(event->position(), event->modifiers()));
    else
        tool_->cancel();
    afterTool();
}

void PageCanvas::mouseMoveEvent(QMouseEvent* event)
{
    tool_->move(pointerAt(event->position(), event->modifiers()));
    afterTool();
}

void PageCanvas::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        tool_->release();
    afterTool();
}

void PageCanvas::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt sends this event in place of the second press, so a double click that is not acted on is
    // passed on as a press. Otherwise quick clicks with Ctrl or Shift would lose every other one.
    if (event->button() == Qt::LeftButton && !event->modifiers() && onDoubleClick)
        onDoubleClick();
    else
        mousePressEvent(event);
}

void PageCanvas::contextMenuEvent(QContextMenuEvent* event)
{
    cancel();
    if (event->reason() == QContextMenuEvent::Mouse) {
        // A press selects what lies there, and keeps a selection that it is part of.
        tool_->press(pointerAt(event->pos(), {}));
        // Ends the drag that the press has begun, as the menu is about to take over the mouse. A
        // menu opened from the keyboard skips this and keeps the selection.
        cancel();
    }
    if (onMenuRequest)
        onMenuRequest(event->globalPos());
}

void PageCanvas::wheelEvent(QWheelEvent* event)
{
    if (event->modifiers() & Qt::ControlModifier)
        zoomAround(event->position(), event->angleDelta().y() / double(QWheelEvent::DefaultDeltasPerStep));
    else
        QAbstractScrollArea::wheelEvent(event);
}

void PageCanvas::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    // Differences of truth values: Right gives (1, 0) and Up gives (0, -1), as y grows downward.
    // Any other key gives a null direction and goes to the base class, as do the arrows when
    // nothing is selected.
    const QPointF direction((key == Qt::Key_Right) - (key == Qt::Key_Left),
                            (key == Qt::Key_Down) - (key == Qt::Key_Up));
    if (direction.isNull() || document_.selection().isEmpty())
        return QAbstractScrollArea::keyPressEvent(event);
    // One point at a time, or a whole grid step with Shift.
    const QPointF by = direction * (event->modifiers() & Qt::ShiftModifier ? gridStep : 1);
    document_.change(
        "Nudge", [&](Template& design) { moveObjects(design, document_.selection(), by); }, DesignDocument::Merge::Yes);
}

} // namespace yp
