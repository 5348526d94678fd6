#pragma once

#include "core/designer/placed_objects.h"

#include <functional>

// What the designer does to a template. Each edit leaves alone whatever it does not name.
namespace yp {

void editObjects(Template& design, const Selection& ids, const std::function<void(ReportObject&)>& edit);

/// As much of a move as does not take `bounds` off the paper, or further off it.
QPointF keptOnPaper(const Template& design, const QRectF& bounds, QPointF by);

/// Moves them together, as far as the paper's edge.
void moveObjects(Template& design, const Selection& ids, QPointF by);

/// The frame counts from the paper's corner.
void setFrame(Template& design, int id, const QRectF& frame);

/// Gives one object the frame that covers `bounds`; a line keeps its direction. Several are only moved there.
void setBounds(Template& design, const Selection& ids, const QRectF& bounds);

/// Lines several objects up with each other at one edge or centre. A single one is lined up with the rest of the
/// design, and centred on the paper.
void alignObjects(Template& design, const Selection& ids, Qt::AlignmentFlag edge);

void bringToFront(Template& design, const Selection& ids);
void sendToBack(Template& design, const Selection& ids);
void removeObjects(Template& design, const Selection& ids);

/// An object without a stroke is given one.
void setStrokeColor(ReportObject& object, const QColor& color);

/// Colours the letters of a text, and the stroke of anything else.
void setPenColor(ReportObject& object, const QColor& color);

/// With `stretches`, every frame keeps its share of the page.
void setPageSize(Template& design, QSizeF size, bool stretches);

} // namespace yp
