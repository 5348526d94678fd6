#include "report/text/line_setter.h"

#include <algorithm>

namespace yp {
namespace {

/// A justified line that needs more than this in each space stays short instead.
constexpr double widestExtraSpace = 0.6;
constexpr double widestExtraCellGap = 1.5;
constexpr double hairlineWidth = 0.35;

/// The widest first cell of a table.
double widestStub(const ShapedText& text)
{
    double widest = 0;
    for (const Paragraph& paragraph : text.paragraphs) {
        if (!paragraph.cells.empty())
            widest = std::max(widest, paragraph.firstIndent + widthOf(paragraph.pieces));
    }
    return widest;
}

double extraSpaceFor(const Line& line, double slack)
{
    const auto spaces = std::count_if(line.pieces.begin(), line.pieces.end() - 1,
                                      [](const Piece& piece) { return piece.space != nullptr; });
    if (spaces == 0 || (line.closesParagraph && slack >= 0))
        return 0;
    const double extra = slack / static_cast<double>(spaces);
    return extra <= widestExtraSpace ? extra : 0;
}

} // namespace

LineSetter::LineSetter(Page& page, const ShapedText& text, const TextStyle& style, QPointF corner, double size)
    : page_(page), text_(text), style_(style), corner_(corner), set_{.size = size}
{
}

void LineSetter::setLine(const Line& line, double left, double baseline)
{
    if (!set_.text.isEmpty())
        set_.text += '\n';
    const bool isTableRow = !line.paragraph->cells.empty();
    if (!line.pieces.empty()) {
        const double slack = line.room - widthOf(line.pieces) + std::max(style_.tracking, 0.0);
        if (!isTableRow && style_.align == Align::Center)
            left += slack / 2;
        else if (!isTableRow && style_.align == Align::Right)
            left += slack;
        if (line.opensParagraph && line.paragraph->bullet) {
            setWord(*line.paragraph->bullet, {left, baseline});
            set_.text += ' ';
        }
        setPieces(line.pieces, {left + line.indent, baseline},
                  style_.align == Align::Justify ? extraSpaceFor(line, slack) : 0);
    }
    if (isTableRow && line.opensParagraph)
        setCells(line, left + line.indent + line.room + text_.tableWidth(), baseline);
}

void LineSetter::setCutLine(const Line& line, double left, double baseline)
{
    std::vector<Piece> pieces(line.pieces.begin(), line.pieces.end());
    while (!pieces.empty() && widthOf(pieces) + text_.ellipsis->width > line.room)
        pieces.pop_back();
    if (!pieces.empty())
        pieces.back().space = nullptr;
    pieces.push_back({text_.ellipsis});

    Line cut = line;
    cut.pieces = pieces;
    cut.closesParagraph = true;
    setLine(cut, left, baseline);
    set_.cut = true;
}

void LineSetter::hairline(QPointF from, QPointF to)
{
    hairlines_.moveTo(corner_ + from * set_.size);
    hairlines_.lineTo(corner_ + to * set_.size);
}

void LineSetter::finish(int objectId)
{
    flushGlyphs();
    if (!hairlines_.isEmpty())
        page_.add(ShapeMark{hairlines_, QPen(QColor(150, 150, 150), hairlineWidth, Qt::SolidLine, Qt::FlatCap)});
    set_.objectId = objectId;
    set_.extent = {corner_ + set_.extent.topLeft() * set_.size, set_.extent.size() * set_.size};
    page_.note(std::move(set_));
}

void LineSetter::setCells(const Line& line, double right, double baseline)
{
    // Spare room widens the gaps between the columns, but leaves most of itself after the first.
    const auto count = static_cast<double>(text_.cellWidths.size());
    const double spare = line.indent + line.room - widestStub(text_);
    const double extraGap = std::clamp(spare / (count + 1), 0.0, widestExtraCellGap);

    double edge = right - text_.tableWidth() - count * extraGap;
    for (size_t column = 0; column < line.paragraph->cells.size(); ++column) {
        const Pieces cell = line.paragraph->cells[column];
        edge += leastCellGap + extraGap + text_.cellWidths[column];
        set_.text += '\t';
        setPieces(cell, {edge - widthOf(cell), baseline});
    }
}

void LineSetter::setPieces(Pieces pieces, QPointF at, double extraSpace)
{
    const double start = at.x();
    for (const Piece& piece : pieces) {
        setWord(*piece.word, at);
        at.rx() += piece.word->width;
        if (piece.space && &piece != &pieces.back()) {
            setWord(*piece.space, at);
            at.rx() += piece.space->width + extraSpace;
        }
    }
    if (!pieces.empty())
        set_.extent |= QRectF(start, at.y() - lineAscent, at.x() - start - std::max(style_.tracking, 0.0), 1);
}

void LineSetter::setWord(const Word& word, QPointF at)
{
    set_.text += word.text;
    for (const Glyph& glyph : word.glyphs) {
        if (glyph.font != font_) {
            flushGlyphs();
            font_ = glyph.font;
        }
        indexes_.append(glyph.index);
        positions_.append({(at.x() + glyph.x) * shapingSize, (at.y() + glyph.y) * shapingSize});
    }
}

void LineSetter::flushGlyphs()
{
    if (indexes_.isEmpty())
        return;
    QGlyphRun run;
    run.setRawFont(*font_);
    run.setGlyphIndexes(std::exchange(indexes_, {}));
    run.setPositions(std::exchange(positions_, {}));
    const double scale = set_.size / shapingSize;
    page_.add(TextMark{run, QTransform(scale, 0, 0, scale, corner_.x(), corner_.y()), style_.color});
}

} // namespace yp
