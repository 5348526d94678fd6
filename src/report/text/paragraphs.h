#pragma once

#include "report/field_text.h"
#include "report/typesetter.h"

#include <span>
#include <vector>

// A text as shaped words, before its size is known. Widths are ems.
namespace yp {

/// Before each table column.
inline constexpr double leastCellGap = 0.8;

/// What lies between two places where a line may break.
struct Piece {
    const Word* word = nullptr;
    const Word* space = nullptr; ///< After it; none after a hyphen.

    bool isDash() const { return word->text == u"–"; }
};

using Pieces = std::span<const Piece>;

/// Without the space after the last.
double widthOf(Pieces pieces);

struct Paragraph {
    std::vector<Piece> pieces;
    std::vector<std::vector<Piece>> cells; ///< Of a table row, those after the first.
    const Word* bullet = nullptr;
    double firstIndent = 0;
    double laterIndent = 0;
    Passage::Role role = Passage::Role::Text;
    bool opensSection = false;
    double scale = 1; ///< Its own em, in which its widths are measured, as a multiple of the text's.
    Align align = Align::Left;

    bool isHeading() const { return role == Passage::Role::Heading; }
};

struct ShapedText {
    std::vector<Paragraph> paragraphs;
    std::vector<double> cellWidths; ///< The widest cell of each table column.
    const Word* ellipsis = nullptr;

    /// The least room that the table columns take, with the gaps before them.
    double tableWidth() const;
};

/// A word wider than `widestWord` is split into letters.
ShapedText shapeText(const Passages& text, const TextStyle& style, double widestWord, Typesetter& typesetter);

} // namespace yp
