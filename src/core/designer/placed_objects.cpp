/*
 * Presents the objects of all bands in one list with frames that count from the paper's corner,
 * and answers geometric questions about them. The list follows the bands and then the objects
 * within each, which is the order from back to front. Its entries refer to objects inside the
 * template, so adding or removing objects there makes the list unusable.
 */
#include "core/designer/placed_objects.h"

#include "report/layout.h"

#include <QPolygonF>

#include <algorithm>

namespace yp {
namespace {

QRectF grown(const QRectF& frame, double by)
{
    return frame.adjusted(-by, -by, by, by);
}

double distance(QPointF point, QPointF from, QPointF to)
{
    const QPointF along = to - from;
    const double squared = QPointF::dotProduct(along, along);
    // The share says how far along the line the nearest point lies, held to its ends. For a line
    // from (0, 0) to (10, 0) and the point (13, 4) it is 1, and the distance 5. A line without
    // length is measured as a point.
    const double share = squared > 0 ? std::clamp(QPointF::dotProduct(point - from, along) / squared, 0.0, 1.0) : 0;
    return QLineF(point, from + along * share).length();
}

} // namespace

bool PlacedObject::isHit(QPointF at, double reach) const
{
    if (isLine(object))
        return distance(at, frame.topLeft(), frame.bottomRight()) <= reach + object.stroke.width / 2;

    const bool isHollow = object.kind == ReportObject::Kind::Box && !object.fill.isValid() && object.outline.isEmpty();
    // What lies inside the stroke and its reach does not count: a box of 100 by 60 with stroke 1
    // and reach 4 has a hollow of 90 by 50. In a small box nothing valid is left, and it can be
    // taken hold of anywhere.
    const QRectF hollow = grown(bounds(), -reach - object.stroke.width);
    if (isHollow && hollow.isValid() && hollow.contains(at))
        return false;
    // With a reach of 4, an object 6 high gets a margin of 4 all round, as it would be hard to hit
    // otherwise.
    const bool isSlim = std::min(bounds().width(), bounds().height()) < 2 * reach;
    return grown(bounds(), isHollow || isSlim ? reach : 0).contains(at);
}

std::vector<PlacedObject> placedObjects(const Template& design)
{
    return placedObjects(design, allObjects(design));
}

std::vector<PlacedObject> placedObjects(const Template& design, const Selection& ids)
{
    std::vector<PlacedObject> placed;
    for (const Band& band : design.bands) {
        const QPointF corner = bandCorner(design, band.kind);
        for (const ReportObject& object : band.objects) {
            if (ids.contains(object.id))
                placed.push_back({object, object.frame.translated(corner)});
        }
    }
    return placed;
}

Selection allObjects(const Template& design)
{
    Selection ids;
    for (const Band& band : design.bands) {
        for (const ReportObject& object : band.objects)
            ids << object.id;
    }
    return ids;
}

Selection objectsWithin(const Template& design, const QRectF& area)
{
    Selection ids;
    for (const PlacedObject& placed : placedObjects(design)) {
        // Testing both ends also works for a line whose width or height is negative.
        if (area.contains(placed.frame.topLeft()) && area.contains(placed.frame.bottomRight()))
            ids << placed.object.id;
    }
    return ids;
}

QRectF boundsOf(const std::vector<PlacedObject>& objects)
{
    // Collecting corners copes with flat and reversed frames alike. No objects give an empty
    // rectangle at the origin.
    QPolygonF corners;
    for (const PlacedObject& placed : objects)
        corners << placed.frame.topLeft() << placed.frame.bottomRight();
    return corners.boundingRect();
}

QRectF paperOf(const Template& design)
{
    return {{}, design.page.size};
}

bool holdsText(const ReportObject& object)
{
    return object.kind == ReportObject::Kind::Label || object.kind == ReportObject::Kind::Field;
}

bool isLine(const ReportObject& object)
{
    return object.kind == ReportObject::Kind::Line;
}

} // namespace yp
