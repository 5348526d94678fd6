/*
 * Puts lines of shaped text on a page and notes their text and extent along the way. For each
 * line, setLine takes up the paragraph's scale and color, finds the starting point, decorates a
 * heading and sets the words. setWord only collects glyphs; flushGlyphs makes them one mark when
 * font, scale or color is about to change. Positions are ems from the corner until they reach the
 * page. finish has to come last, as it adds what is still collected and gives the notes away.
 */
#include "report/text/line_setter.h"

#include <algorithm>

namespace yp {
namespace {

/// A justified line that needs more than this in each space stays short instead.
constexpr double widestExtraSpace = 0.6;
constexpr double widestExtraCellGap = 1.5;
// In page units, like the pen widths in decorateHeading, so it does not grow with the text; the
// constants around it are ems.
constexpr double hairlineWidth = 0.35;
constexpr double bandIndent = 0.5;

QColor paleTint(const QColor& color)
{
    // Keeps an eighth of each channel's distance from white, in whole numbers: 0 becomes 255 - 31
    // = 224, and 255 stays 255.
    const auto pale = [](int channel) { return 255 - (255 - channel) / 8; };
    return {pale(color.red()), pale(color.green()), pale(color.blue())};
}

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
    // The last piece is left out because setPieces does not set its space. The line must have at
    // least one piece, which setLine checks.
    const auto spaces = std::count_if(line.pieces.begin(), line.pieces.end() - 1,
                                      [](const Piece& piece) { return piece.space != nullptr; });
    const bool brokeAtDash = line.opensParagraph && line.pieces.back().isDash();
    // Closing lines, and opening ones that end in a dash, are not stretched, but with negative
    // slack they are squeezed like the others. A slack of 2 over 5 spaces gives 0.4 each; over 3
    // it would be 0.67, beyond the widest, so the line stays short.
    if (spaces == 0 || ((line.closesParagraph || brokeAtDash) && slack >= 0))
        return 0;
    const double extra = slack / static_cast<double>(spaces);
    return extra <= widestExtraSpace ? extra : 0;
}

} // namespace

LineSetter::LineSetter(Page& page, const ShapedText& text, const TextStyle& style, QPointF corner, double size)
    : page_(page), text_(text), style_(style), corner_(corner), set_{.size = size}
{
}

void LineSetter::setLine(const Line& line, QPointF topLeft)
{
    const Paragraph& paragraph = *line.paragraph;
    takeUp(paragraph);
    if (!set_.text.isEmpty())
        set_.text += '\n';

    const bool isTableRow = !paragraph.cells.empty();
    const double tracking = paragraph.isHeading() ? style_.heading.tracking : style_.tracking;
    // Tracking after the last glyph is not seen, so it counts as free: room 20, width 18.5 and
    // tracking 0.1 leave 1.6. Negative tracking gives nothing back.
    const double slack = line.room - widthOf(line.pieces) + std::max(tracking, 0.0);
    QPointF at = topLeft + QPointF(0, line.padding + lineAscent * scale_);
    if (!isTableRow && paragraph.align == Align::Center)
        at.rx() += slack / 2 * scale_;
    else if (!isTableRow && paragraph.align == Align::Right)
        at.rx() += slack * scale_;
    else if (paragraph.isHeading() && style_.heading.rule == HeadingStyle::Rule::Band)
        at.rx() += std::clamp(slack * scale_, 0.0, bandIndent);

    // Needs the final x, since rules beside the heading stop short of its text.
    if (paragraph.isHeading())
        decorateHeading(line, {topLeft, QSizeF(line.room * scale_, line.height())}, at.x());
    if (line.opensParagraph && paragraph.bullet) {
        setWord(*paragraph.bullet, at);
        set_.text += ' ';
    }
    const bool justifies = paragraph.align == Align::Justify && !line.pieces.empty();
    setPieces(line.pieces, at + QPointF(line.indent, 0), justifies ? extraSpaceFor(line, slack) : 0);
    // Only a row's first line carries the further cells, so a first cell that wraps does not
    // repeat them.
    if (isTableRow && line.opensParagraph)
        setCells(line, topLeft.x() + line.indent + line.room + text_.tableWidth(), at.y());
}

void LineSetter::setCutLine(const Line& line, QPointF topLeft)
{
    std::vector<Piece> pieces(line.pieces.begin(), line.pieces.end());
    while (!pieces.empty() && widthOf(pieces) + text_.ellipsis->width > line.room)
        pieces.pop_back();
    // The ellipsis follows as another piece, so without this the space before it would be set.
    if (!pieces.empty())
        pieces.back().space = nullptr;
    pieces.push_back({text_.ellipsis});

    Line cut = line;
    cut.pieces = pieces;
    // Keeps a justified line from being stretched, and lets a heading's rule below still be drawn.
    cut.closesParagraph = true;
    setLine(cut, topLeft);
    set_.cut = true;
}

void LineSetter::hairline(QPointF from, QPointF to)
{
    hairlines_.moveTo(onPage(from));
    hairlines_.lineTo(onPage(to));
}

void LineSetter::finish(int objectId)
{
    flushGlyphs();
    if (!hairlines_.isEmpty())
        page_.add(ShapeMark{hairlines_, QPen(QColor(150, 150, 150), hairlineWidth, Qt::SolidLine, Qt::FlatCap)});
    set_.objectId = objectId;
    set_.extent = {onPage(set_.extent.topLeft()), set_.extent.size() * set_.size};
    page_.note(std::move(set_));
}

void LineSetter::takeUp(const Paragraph& paragraph)
{
    const QColor color = paragraph.isHeading() && style_.heading.color.isValid() ? style_.heading.color : style_.color;
    // flushGlyphs applies the current scale and color to all it has collected, so it must run
    // before either changes.
    if (paragraph.scale != scale_ || color != color_)
        flushGlyphs();
    scale_ = paragraph.scale;
    color_ = color;
}

void LineSetter::decorateHeading(const Line& line, const QRectF& area, double textLeft)
{
    using Rule = HeadingStyle::Rule;
    const Rule rule = style_.heading.rule;
    const auto draw = [&](double left, double right, double y, double points, const QColor& color) {
        QPainterPath path(onPage({left, y}));
        path.lineTo(onPage({right, y}));
        if (right > left)
            page_.add(ShapeMark{path, QPen(color, points, Qt::SolidLine, Qt::FlatCap)});
    };
    if (rule == Rule::Above && line.opensParagraph) {
        draw(area.left(), area.right(), area.top(), 1, color_);
    } else if (rule == Rule::Below && line.closesParagraph) {
        draw(area.left(), area.right(), area.bottom(), 0.6, color_);
    } else if (rule == Rule::Beside) {
        draw(area.left(), textLeft - 0.6, area.center().y(), 0.5, color_);
        draw(textLeft + widthOf(line.pieces) * scale_ + 0.6, area.right(), area.center().y(), 0.5, color_);
    } else if (rule == Rule::Band) {
        // A band is a line as thick as the text line is high. Later lines reach up over their gap
        // so that the bands meet: from 5 to 6.2 with a gap of 0.3, it runs from 4.7 at size 10 as
        // a pen 15 wide, centered on 5.45.
        const double top = area.top() - (line.opensParagraph ? 0 : line.gapBefore);
        draw(area.left(), area.right(), (top + area.bottom()) / 2, (area.bottom() - top) * set_.size, paleTint(color_));
    }
}

void LineSetter::setCells(const Line& line, double right, double baseline)
{
    // Spare room widens the gaps between the columns, but leaves most of itself after the first.
    const auto count = static_cast<double>(text_.cellWidths.size());
    const double spare = line.indent + line.room - widestStub(text_);
    // One share more than there are columns, and that one stays behind the first cell: a spare 3
    // with 2 columns widens each gap by 1.
    const double extraGap = std::clamp(spare / (count + 1), 0.0, widestExtraCellGap);

    double edge = right - text_.tableWidth() - count * extraGap;
    for (size_t column = 0; column < line.paragraph->cells.size(); ++column) {
        const Pieces cell = line.paragraph->cells[column];
        // Now the right edge of this column, against which the cell is set. A row may not have
        // more cells than there are cellWidths.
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
        at.rx() += piece.word->width * scale_;
        if (piece.space && &piece != &pieces.back()) {
            setWord(*piece.space, at);
            at.rx() += (piece.space->width + extraSpace) * scale_;
        }
    }
    if (!pieces.empty())
        set_.extent |=
            QRectF(start, at.y() - lineAscent * scale_, at.x() - start - std::max(style_.tracking, 0.0), scale_);
}

void LineSetter::setWord(const Word& word, QPointF at)
{
    set_.text += word.text;
    // Divided by the scale because the transform in flushGlyphs multiplies by it again: x = 6 at
    // scale 2 is kept as 3 times shapingSize, and comes out as 3 * 2 = 6 times the text size.
    const QPointF origin = at / scale_;
    for (const Glyph& glyph : word.glyphs) {
        if (glyph.font != font_) {
            flushGlyphs();
            font_ = glyph.font;
        }
        indexes_.push_back(glyph.index);
        positions_.push_back((origin + QPointF(glyph.x, glyph.y)) * shapingSize);
    }
}

void LineSetter::flushGlyphs()
{
    if (indexes_.empty())
        return;
    QGlyphRun run;
    run.setRawFont(*font_);
    run.setGlyphIndexes(QList<quint32>(indexes_.begin(), indexes_.end()));
    run.setPositions(QList<QPointF>(positions_.begin(), positions_.end()));
    indexes_.clear();
    positions_.clear();
    const double scale = set_.size * scale_ / shapingSize;
    page_.add(TextMark{run, QTransform(scale, 0, 0, scale, corner_.x(), corner_.y()), color_});
}

} // namespace yp
