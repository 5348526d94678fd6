/*
 * Changes a template in place, mostly by running a function over the objects whose ids are given.
 * Measurements are taken from placed objects, in paper coordinates, while the writes go to frames
 * that count from a band's corner; a plain shift is the same in both, and only setting a frame
 * needs converting. Stacking order is the order of objects within each band, so it is changed by
 * partitioning those lists.
 */
#include "core/designer/edits.h"

#include <algorithm>

namespace yp {
namespace {

// The returned function refers to the ids without copying them, so it must not outlive them.
auto isAmong(const Selection& ids)
{
    return [&ids](const ReportObject& object) { return ids.contains(object.id); };
}

// Applies the shift as given; moveObjects() is the variant that stops at the paper's edge.
void translate(Template& design, const Selection& ids, QPointF by)
{
    editObjects(design, ids, [by](ReportObject& object) { object.frame.translate(by); });
}

QPointF shiftToAlign(const QRectF& bounds, const QRectF& with, Qt::AlignmentFlag edge)
{
    switch (edge) {
    case Qt::AlignLeft:
        return {with.left() - bounds.left(), 0};
    case Qt::AlignHCenter:
        return {with.center().x() - bounds.center().x(), 0};
    case Qt::AlignRight:
        return {with.right() - bounds.right(), 0};
    case Qt::AlignTop:
        return {0, with.top() - bounds.top()};
    case Qt::AlignVCenter:
        return {0, with.center().y() - bounds.center().y()};
    default:
        return {0, with.bottom() - bounds.bottom()};
    }
}

// Several objects are measured against their common bounds. A single one takes the bounds of all
// the others for an edge, but the paper for a centre or when it is alone in the design.
QRectF alignmentTarget(const Template& design, const Selection& ids, Qt::AlignmentFlag edge)
{
    if (ids.size() > 1)
        return boundsOf(placedObjects(design, ids));
    // Printers cannot reach the paper's edge, so the design's own margins stand for it.
    const std::vector<PlacedObject> others = placedObjects(design, allObjects(design) - ids);
    const bool centres = edge == Qt::AlignHCenter || edge == Qt::AlignVCenter;
    return centres || others.empty() ? paperOf(design) : boundsOf(others);
}

} // namespace

void editObjects(Template& design, const Selection& ids, const std::function<void(ReportObject&)>& edit)
{
    for (Band& band : design.bands) {
        for (ReportObject& object : band.objects) {
            if (ids.contains(object.id))
                edit(object);
        }
    }
}

QPointF keptOnPaper(const Template& design, const QRectF& bounds, QPointF by)
{
    // With 12 points of room, a move of 30 becomes 12. Where the bounds already stick out, the
    // room is negative and counts as 0: no further outwards, but the way back stays open. The
    // limits therefore never cross, as std::clamp requires.
    const auto kept = [](double move, double roomBefore, double roomAfter) {
        return std::clamp(move, -std::max(roomBefore, 0.0), std::max(roomAfter, 0.0));
    };
    const QRectF paper = paperOf(design);
    return {kept(by.x(), bounds.left(), paper.right() - bounds.right()),
            kept(by.y(), bounds.top(), paper.bottom() - bounds.bottom())};
}

void moveObjects(Template& design, const Selection& ids, QPointF by)
{
    translate(design, ids, keptOnPaper(design, boundsOf(placedObjects(design, ids)), by));
}

void setFrame(Template& design, int id, const QRectF& frame)
{
    for (const PlacedObject& placed : placedObjects(design, {id})) {
        // The difference between the two frames is the band's corner. It is taken before the edit,
        // because `placed.object` refers to the very object that is about to change.
        const QPointF bandCorner = placed.frame.topLeft() - placed.object.frame.topLeft();
        editObjects(design, {id}, [&](ReportObject& object) { object.frame = frame.translated(-bandCorner); });
    }
}

void setBounds(Template& design, const Selection& ids, const QRectF& bounds)
{
    const std::vector<PlacedObject> objects = placedObjects(design, ids);
    if (objects.size() != 1)
        return translate(design, ids, bounds.topLeft() - boundsOf(objects).topLeft());

    const PlacedObject& placed = objects.front();
    QPointF from = bounds.topLeft();
    QPointF to = bounds.bottomRight();
    // A line that runs leftwards has a negative width, which the bounds have lost. For bounds from
    // (10, 10) to (50, 30) the swap gives a line from (50, 10) to (10, 30).
    if (placed.frame.width() < 0)
        std::swap(from.rx(), to.rx());
    if (placed.frame.height() < 0)
        std::swap(from.ry(), to.ry());
    setFrame(design, placed.object.id, {from, to});
}

void alignObjects(Template& design, const Selection& ids, Qt::AlignmentFlag edge)
{
    // Fixed before the first object moves, so that all are lined up with the same place.
    const QRectF target = alignmentTarget(design, ids, edge);
    for (const PlacedObject& placed : placedObjects(design, ids))
        translate(design, {placed.object.id}, shiftToAlign(placed.bounds(), target, edge));
}

void bringToFront(Template& design, const Selection& ids)
{
    // Sending all the others back leaves these in front, and both groups keep their own order.
    sendToBack(design, allObjects(design) - ids);
}

// The partition is stable, so objects keep their order among themselves. It works within each band
// and moves nothing between bands.
void sendToBack(Template& design, const Selection& ids)
{
    for (Band& band : design.bands)
        std::ranges::stable_partition(band.objects, isAmong(ids));
}

void removeObjects(Template& design, const Selection& ids)
{
    for (Band& band : design.bands)
        std::erase_if(band.objects, isAmong(ids));
}

void setStrokeColor(ReportObject& object, const QColor& color)
{
    object.stroke.color = color;
    // Without a width the new colour would not show.
    if (object.stroke.width <= 0)
        object.stroke.width = 1;
}

void setPenColor(ReportObject& object, const QColor& color)
{
    if (holdsText(object))
        object.style.color = color;
    else
        setStrokeColor(object, color);
}

void setPageSize(Template& design, QSizeF size, bool stretches)
{
    const QSizeF before = std::exchange(design.page.size, size);
    for (Band& band : design.bands) {
        // A band as high as the page follows it: when the page goes from 842 to 595, a band of 842
        // becomes 595 and one of 40 stays.
        if (qFuzzyCompare(band.height, before.height()))
            band.height = size.height();
    }
    if (!stretches)
        return;
    const double across = size.width() / before.width();
    const double down = size.height() / before.height();
    editObjects(design, allObjects(design), [&](ReportObject& object) {
        const QRectF& frame = object.frame;
        // All four values are computed before the assignment, which matters because `frame` refers
        // to the frame being replaced.
        object.frame = {frame.x() * across, frame.y() * down, frame.width() * across, frame.height() * down};
    });
}

} // namespace yp
