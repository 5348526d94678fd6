#pragma once

#include <QPainterPath>
#include <QString>

namespace yp {

/// Reads a ReportObject::outline, as far as it makes sense, and stretches it to fill a frame.
QPainterPath outlineIn(const QString& outline, const QRectF& frame);

} // namespace yp
