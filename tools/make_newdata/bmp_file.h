#pragma once

#include <QImage>

namespace yp {

/// A .bmp file of 256 colours chosen to suit a page, run-length encoded, which Qt reads but does not write.
QByteArray packedBmp(const QImage& page);

} // namespace yp
