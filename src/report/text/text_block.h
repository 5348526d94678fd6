#pragma once

#include "report/field_text.h"
#include "report/page.h"
#include "report/typesetter.h"

#include <optional>

namespace yp {

/// A text and where it goes.
struct TextBlock {
    Passages text;
    TextStyle style;
    QRectF frame;
    int objectId = 0;
};

/// Sets the text in the largest size that the style allows and the frame holds.
void setText(Page& page, const TextBlock& block, Typesetter& typesetter);

/// The same, turned about the frame's top left corner to read upward. Rules are left out.
void setUpwardText(Page& page, const TextBlock& block, Typesetter& typesetter);

/// Points from the left end to the right end of a single line in the style's own size.
double naturalWidth(const QString& text, const TextStyle& style, Typesetter& typesetter);

struct RunOn {
    double height = 0;              ///< Of the lines that were set.
    std::optional<size_t> nextLine; ///< Nothing when the text has ended.
};

/// Sets the text in its own size and one column, from `firstLine` on, as far as the frame holds it: one line at least.
RunOn setRunningText(Page& page, const TextBlock& block, size_t firstLine, Typesetter& typesetter);

} // namespace yp
