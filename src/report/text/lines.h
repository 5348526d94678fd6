#pragma once

#include "report/text/paragraphs.h"

// Breaking paragraphs into lines. Lengths are ems.
namespace yp {

/// A line is as high as its paragraph's em, and this much of it lies above the baseline.
inline constexpr double lineAscent = 0.78;

struct Line {
    const Paragraph* paragraph = nullptr;
    Pieces pieces;
    double indent = 0;    ///< In its paragraph's ems.
    double room = 0;      ///< The same, from the indent to the column's edge or to the table columns.
    double gapBefore = 0; ///< Falls away at the top of a column.
    double padding = 0;   ///< Above and below a heading, for its rule or band.
    bool opensParagraph = false;
    bool closesParagraph = false;

    double height() const { return paragraph->scale + 2 * padding; }
};

using Lines = std::span<const Line>;

struct BrokenText {
    std::vector<Line> lines;
    bool tooWide = false; ///< A word sticks out.
};

BrokenText breakLines(const ShapedText& text, const TextStyle& style, double width);

} // namespace yp
