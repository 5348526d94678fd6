#include "report/text/lines.h"

namespace yp {
namespace {

constexpr double tolerance = 1e-6;

/// A justified line may take this share out of each space to make room for one more word.
constexpr double spaceShrink = 0.25;

constexpr double sectionGap = 0.7;
constexpr double afterHeadingGap = 0.3;
constexpr double displayLineGap = 0.15;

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
void breakParagraph(const Paragraph& paragraph, double width, double unused, std::vector<Line>& lines)
{
    const double spaceFactor = paragraph.align == Align::Justify ? 1 - spaceShrink : 1;
    Pieces rest = paragraph.pieces;
    bool first = true;
    do {
        const double indent = first ? paragraph.firstIndent : paragraph.laterIndent;
        const size_t count = piecesFitting(rest, width - indent - unused, spaceFactor);
        lines.push_back({.paragraph = &paragraph,
                         .pieces = rest.first(count),
                         .indent = indent,
                         .room = width - indent,
                         .opensParagraph = first,
                         .closesParagraph = count == rest.size()});
        rest = rest.subspan(count);
        first = false;
    } while (!rest.empty());
}

/// Centred lines look best when they are about equally long: narrows them as far as costs no further line.
void breakEvenly(const Paragraph& paragraph, double width, std::vector<Line>& lines)
{
    const size_t before = lines.size();
    const auto linesWith = [&](double unused) {
        lines.resize(before);
        breakParagraph(paragraph, width, unused, lines);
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

/// A heading stays with what follows it, and a paragraph's first or last line does not stand alone in a column.
bool mayOpenColumn(Lines lines, size_t index)
{
    const Line& before = lines[index - 1];
    if (before.paragraph->role != Passage::Role::Text && (before.paragraph->isHeading() || !before.closesParagraph))
        return false;
    return lines[index].opensParagraph || !(lines[index].closesParagraph || before.opensParagraph);
}

double gapBetween(const Line& before, const Line& line, const TextStyle& style)
{
    if (!line.opensParagraph)
        return line.paragraph->role == Passage::Role::Text ? style.leading - 1 : displayLineGap;
    if (line.paragraph->opensSection)
        return style.leading - 1 + style.paragraphGap + sectionGap;
    if (before.paragraph->role != Passage::Role::Text)
        return style.leading - 1 + afterHeadingGap;
    return style.leading - 1 + style.paragraphGap;
}

void spaceLines(std::vector<Line>& lines, const TextStyle& style)
{
    using Rule = HeadingStyle::Rule;
    const Rule rule = style.heading.rule;
    for (size_t index = 0; index < lines.size(); ++index) {
        if (lines[index].paragraph->isHeading() && rule != Rule::None && rule != Rule::Beside)
            lines[index].padding = rule == Rule::Above ? 0.3 : 0.22;
        if (index > 0)
            lines[index].gapBefore = gapBetween(lines[index - 1], lines[index], style);
    }
}

} // namespace

BrokenText breakLines(const ShapedText& text, const TextStyle& style, double width)
{
    BrokenText broken;
    for (const Paragraph& paragraph : text.paragraphs) {
        if (!paragraph.cells.empty())
            breakParagraph(paragraph, width - text.tableWidth(), 0, broken.lines);
        else if (paragraph.align == Align::Center)
            breakEvenly(paragraph, width / paragraph.scale, broken.lines);
        else
            breakParagraph(paragraph, width / paragraph.scale, 0, broken.lines);
    }
    spaceLines(broken.lines, style);
    broken.tooWide = std::ranges::any_of(broken.lines, [](const Line& line) {
        return (line.pieces.empty() ? 0 : line.pieces.front().word->width) > line.room + tolerance;
    });
    return broken;
}

double heightOf(Lines lines)
{
    double height = lines.empty() ? 0 : -lines.front().gapBefore;
    for (const Line& line : lines)
        height += line.gapBefore + line.height();
    return height;
}

size_t linesFitting(Lines lines, double height)
{
    double used = 0;
    for (size_t count = 0; count < lines.size(); ++count) {
        used += (count == 0 ? 0 : lines[count].gapBefore) + lines[count].height();
        if (used > height + tolerance)
            return count;
    }
    return lines.size();
}

std::vector<Lines> fillColumns(Lines lines, const TextStyle& style, double height)
{
    std::vector<Lines> columns;
    for (int column = 1; column <= style.columns && !lines.empty(); ++column) {
        size_t count = linesFitting(lines, height);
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
        for (double even = heightOf(lines) / style.columns - 1; even < height; even += 0.25) {
            std::vector<Lines> columns = fillColumns(lines, style, even);
            if (lineCount(columns) == lines.size())
                return columns;
        }
    }
    return fillColumns(lines, style, height);
}

std::vector<Line> spreadOver(Lines lines, double height)
{
    // The most that the gap before a line may widen.
    const auto give = [](const Line& line, const Line& before) {
        if (!line.opensParagraph || before.paragraph->isHeading())
            return 0.16;
        return line.paragraph->opensSection ? 2.2 : 0.9;
    };
    double allGive = 0;
    for (size_t index = 1; index < lines.size(); ++index)
        allGive += give(lines[index], lines[index - 1]);

    std::vector<Line> spread(lines.begin(), lines.end());
    const double spare = std::clamp(height - heightOf(lines), 0.0, allGive);
    for (size_t index = 1; index < lines.size(); ++index)
        spread[index].gapBefore += spare * give(lines[index], lines[index - 1]) / allGive;
    return spread;
}

size_t lineCount(const std::vector<Lines>& columns)
{
    size_t count = 0;
    for (const Lines column : columns)
        count += column.size();
    return count;
}

} // namespace yp
