#pragma once

#include "make_guide/blocks.h"

namespace yp {

/// The guide as a PDF file: cover, table of contents and chapters. The same text gives the same bytes, provided that
/// the time zone and the seed of Qt's hashes are the same.
QByteArray printBook(const std::vector<Block>& blocks, const QImage& coverPicture);

} // namespace yp
