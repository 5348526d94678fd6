#include "report/text/lines.h"

namespace yp {
namespace {

constexpr double tolerance = 1e-6;

/// A justified line may take this share out of each space to make room for one more word.
constexpr double spaceShrink = 0.25;

/// How many pieces make the next line: at least one.
size_t piecesFitting(Pieces pieces, double room, double spaceFactor)
{
    double width = 0;
    for (size_t count = 0; count < pieces.size(); ++count) {
        width += pieces[count].word->width;
        if (width > room + tolerance)
            return std::max<size_t>(count, 1);
        if (pieces[count].space)
            width += pieces[count].space->width * spaceFactor;
    }
    return pieces.size();
}

/// `unused` is kept free at the end of every line.
void breakParagraph(const Paragraph& paragraph, const TextStyle& style, double width, double unused,
                    std::vector<Line>& lines)
{
    const double spaceFactor = style.align == Align::Justify ? 1 - spaceShrink : 1;
    Pieces rest = paragraph.pieces;
    bool first = true;
    do {
        const double indent = first ? paragraph.firstIndent : paragraph.laterIndent;
        const size_t count = piecesFitting(rest, width - indent - unused, spaceFactor);
        lines.push_back({&paragraph, rest.first(count), indent, width - indent, first, count == rest.size()});
        rest = rest.subspan(count);
        first = false;
    } while (!rest.empty());
}

/// Centred lines look best when they are about equally long: narrows them as far as costs no further line.
void breakEvenly(const Paragraph& paragraph, const TextStyle& style, double width, std::vector<Line>& lines)
{
    const size_t before = lines.size();
    const auto linesWith = [&](double unused) {
        lines.resize(before);
        breakParagraph(paragraph, style, width, unused, lines);
        return lines.size() - before;
    };
    const size_t fewest = linesWith(0);
    if (fewest == 1)
        return;
    double unused = 0;
    for (double step = width / 4; step > 0.25; step /= 2) {
        if (linesWith(unused + step) == fewest)
            unused += step;
    }
    linesWith(unused);
}

/// A paragraph's first or last line should not stand alone in a column.
bool mayOpenColumn(Lines lines, size_t index)
{
    return lines[index].opensParagraph || !(lines[index].closesParagraph || lines[index - 1].opensParagraph);
}

double advanceTo(const Line& line, const TextStyle& style)
{
    return style.leading + (line.opensParagraph ? style.paragraphGap : 0);
}

} // namespace

BrokenText breakLines(const ShapedText& text, const TextStyle& style, double width)
{
    BrokenText broken;
    for (const Paragraph& paragraph : text.paragraphs) {
        if (!paragraph.cells.empty())
            breakParagraph(paragraph, style, width - text.tableWidth(), 0, broken.lines);
        else if (style.align == Align::Center)
            breakEvenly(paragraph, style, width, broken.lines);
        else
            breakParagraph(paragraph, style, width, 0, broken.lines);
    }
    broken.tooWide = std::ranges::any_of(broken.lines, [](const Line& line) {
        return (line.pieces.empty() ? 0 : line.pieces.front().word->width) > line.room + tolerance;
    });
    return broken;
}

double heightOf(Lines lines, const TextStyle& style)
{
    if (lines.empty())
        return 0;
    double height = 1;
    for (const Line& line : lines.subspan(1))
        height += advanceTo(line, style);
    return height;
}

size_t linesFitting(Lines lines, const TextStyle& style, double height)
{
    double used = 0;
    for (size_t count = 0; count < lines.size(); ++count) {
        used += count == 0 ? 1 : advanceTo(lines[count], style);
        if (used > height + tolerance)
            return count;
    }
    return lines.size();
}

std::vector<Lines> fillColumns(Lines lines, const TextStyle& style, double height)
{
    std::vector<Lines> columns;
    for (int column = 1; column <= style.columns && !lines.empty(); ++column) {
        size_t count = linesFitting(lines, style, height);
        while (column < style.columns && count > 2 && count < lines.size() && !mayOpenColumn(lines, count))
            --count;
        columns.push_back(lines.first(count));
        lines = lines.subspan(count);
    }
    return columns;
}

std::vector<Lines> balanceColumns(Lines lines, const TextStyle& style, double height)
{
    if (style.columns > 1) {
        for (double even = heightOf(lines, style) / style.columns - 1; even < height; even += 0.25) {
            std::vector<Lines> columns = fillColumns(lines, style, even);
            if (lineCount(columns) == lines.size())
                return columns;
        }
    }
    return fillColumns(lines, style, height);
}

size_t lineCount(const std::vector<Lines>& columns)
{
    size_t count = 0;
    for (const Lines column : columns)
        count += column.size();
    return count;
}

} // namespace yp
