/*
 * Turns a pointer position into the point a tool works with, snapped to the paper or neighbouring
 * objects and then kept on the paper.
 */
#include "core/designer/canvas_tool.h"

#include <algorithm>

namespace yp {

Snapper CanvasTool::snapperFor(const Pointer& pointer, const Selection& dragged) const
{
    std::vector<PlacedObject> neighbours;
    for (const PlacedObject& placed : document_.shown()) {
        // Left in, the dragged objects would attract themselves.
        if (!dragged.contains(placed.object.id))
            neighbours.push_back(placed);
    }
    return {paperOf(document_.design()), neighbours, pointer.reach() / 2};
}

QPointF CanvasTool::settled(QPointF point, const Pointer& pointer, const Selection& dragged)
{
    // Without snapping, the empty Snap also clears earlier guides.
    const Snap snap = pointer.snaps ? snapperFor(pointer, dragged).snap(point) : Snap{};
    feedback_.guides = snap.guides;
    point += snap.shift;
    const QSizeF paper = document_.design().page.size;
    return {std::clamp(point.x(), 0.0, paper.width()), std::clamp(point.y(), 0.0, paper.height())};
}

} // namespace yp
