#pragma once

#include "report/chart.h"
#include "report/page.h"
#include "report/typesetter.h"

namespace yp {

/// Draws a chart to fill a frame, lettered in the given font. Its texts are noted under `objectId`.
void drawChart(Page& page, const Chart& chart, const QRectF& frame, const QString& font, int objectId,
               Typesetter& typesetter);

} // namespace yp
