/*
 * Works out where an object can be gripped and what frame results from dragging a grip. A handle
 * names the edges it moves, and those same edges tell the resizing which sides to bring to the
 * pointer. Lines keep their signed frame throughout, other objects are treated by their normalized
 * bounds.
 */
#include "core/designer/handles.h"

#include <algorithm>

namespace yp {

std::vector<Handle> handlesOf(const PlacedObject& placed, double pixel)
{
    using enum Qt::Edge;
    if (isLine(placed.object))
        return {{LeftEdge | TopEdge, placed.frame.topLeft()}, {RightEdge | BottomEdge, placed.frame.bottomRight()}};

    // The ring is at least 20 screen pixels each way: at 0.5 points a pixel, a frame of 6 by 40
    // gets a ring of 10 by 40 about the same centre.
    QRectF ring({}, placed.bounds().size().expandedTo(QSizeF(20, 20) * pixel));
    ring.moveCenter(placed.frame.center());
    return {{LeftEdge | TopEdge, ring.topLeft()},         {RightEdge | TopEdge, ring.topRight()},
            {LeftEdge | BottomEdge, ring.bottomLeft()},   {RightEdge | BottomEdge, ring.bottomRight()},
            {TopEdge, {ring.center().x(), ring.top()}},   {BottomEdge, {ring.center().x(), ring.bottom()}},
            {LeftEdge, {ring.left(), ring.center().y()}}, {RightEdge, {ring.right(), ring.center().y()}}};
}

// An edge that is not named counts as right or bottom, so TopEdge alone gives the top right
// corner.
QPointF cornerAt(const QRectF& frame, Qt::Edges edges)
{
    return {edges & Qt::LeftEdge ? frame.left() : frame.right(), edges & Qt::TopEdge ? frame.top() : frame.bottom()};
}

QRectF resizedFrame(const PlacedObject& placed, Qt::Edges edges, QPointF to)
{
    // Minus infinity lifts the limit for lines. Otherwise a left edge pulled to 120 against a
    // right edge at 100 stops at 98.
    const double least = isLine(placed.object) ? -qInf() : smallestFrame;
    QRectF frame = isLine(placed.object) ? placed.frame : placed.bounds();
    if (edges & Qt::LeftEdge)
        frame.setLeft(std::min(to.x(), frame.right() - least));
    if (edges & Qt::RightEdge)
        frame.setRight(std::max(to.x(), frame.left() + least));
    if (edges & Qt::TopEdge)
        frame.setTop(std::min(to.y(), frame.bottom() - least));
    if (edges & Qt::BottomEdge)
        frame.setBottom(std::max(to.y(), frame.top() + least));
    return frame;
}

QPointF straightened(QPointF from, QPointF to, double reach)
{
    const QPointF span(std::abs(to.x() - from.x()), std::abs(to.y() - from.y()));
    // The smaller span decides: from (0, 0) to (80, 3) with a reach of 4 becomes (80, 0), but (80,
    // 5) stays.
    if (std::min(span.x(), span.y()) > reach)
        return to;
    return span.x() >= span.y() ? QPointF(to.x(), from.y()) : QPointF(from.x(), to.y());
}

} // namespace yp
