#pragma once

#include "make_guide/guide_text.h"

#include <functional>

class QImage;
class QPainter;

namespace yp {

/// What stands on a page in one piece, across the text area.
struct Block {
    double spaceAbove = 0;
    double height = 0;
    std::function<void(QPainter&, double top, double height)> paint;
    double give = 0; ///< how much lower it may be made, to fit the rest of a page
    bool staysWithNext = false;
    int level = 0; ///< 1 for a chapter's heading, which begins a page; 2 for a section's
    QString title;
};

/// Pictures are named from `folder`. Throws when one is missing.
std::vector<Block> blocksOf(const std::vector<Passage>& passages, const QString& folder);

QImage loadPicture(const QString& path);

} // namespace yp
