#pragma once

#include "core/designer/placed_objects.h"

namespace yp {

/// No frame but a line's is made narrower or lower than this.
inline constexpr double smallestFrame = 2;

struct Handle {
    Qt::Edges edges; ///< of the frame, which it moves
    QPointF at;
};

/// Eight around a frame, or a line's two ends. Around a small frame they stand off, to leave room for taking hold of
/// the object itself; `pixel` is the size of one on the screen, in points.
std::vector<Handle> handlesOf(const PlacedObject& placed, double pixel);

/// The corner of a frame that moves with these edges.
QPointF cornerAt(const QRectF& frame, Qt::Edges edges);

/// The object's frame with those edges brought to a point. Only a line can be turned inside out.
QRectF resizedFrame(const PlacedObject& placed, Qt::Edges edges, QPointF to);

/// The end of a line, made level or upright when it nearly is.
QPointF straightened(QPointF from, QPointF to, double reach);

} // namespace yp
