#pragma once

#include "report/page.h"
#include "report/template.h"

namespace yp {

void drawLine(Page& page, const QLineF& line, const Stroke& stroke);

/// An object's fill and its border, which lies inside the frame.
void drawBox(Page& page, const QRectF& frame, const ReportObject& object);

} // namespace yp
