#pragma once

#include "report/text/paragraphs.h"

// Breaking paragraphs into lines, and lines into columns. Lengths are ems.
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

double heightOf(Lines lines);

/// How many of the lines fit into a height.
size_t linesFitting(Lines lines, double height);

/// Fills the style's columns one after the other. Lines that find no room are in none of them.
std::vector<Lines> fillColumns(Lines lines, const TextStyle& style, double height);

/// The same with columns as even as can be, for lines that all find room.
std::vector<Lines> balanceColumns(Lines lines, const TextStyle& style, double height);

/// The lines with sections, paragraphs and then lines moved apart, within reason, toward filling a height.
std::vector<Line> spreadOver(Lines lines, double height);

size_t lineCount(const std::vector<Lines>& columns);

} // namespace yp
