#include "report/text/lines.h"

#include <optional>

namespace yp {
namespace {

constexpr double tolerance = 1e-6;

/// A justified line may take this share out of each space to make room for one more word.
constexpr double spaceShrink = 0.25;

constexpr double shortWord = 3.5;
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

/// The place after a dash in a full line, beyond its first `kept` pieces, from which all the rest makes one more line.
std::optional<size_t> breakAtDash(Pieces pieces, size_t count, size_t kept, double nextRoom)
{
    for (size_t index = count; index > kept; --index) {
        if (pieces[index - 1].isDash() && widthOf(pieces.subspan(index)) <= nextRoom)
            return index;
    }
    return {};
}

/// Takes back pieces from a full line where that reads better: after a dash, never before one, and so that no short
/// word is left alone on the last line.
size_t betterBreak(Pieces pieces, size_t count, double nextRoom)
{
    if (const std::optional<size_t> atDash = breakAtDash(pieces, count, 0, nextRoom))
        return *atDash;
    const auto restFits = [&](size_t from) { return widthOf(pieces.subspan(from)) <= nextRoom; };
    const bool leavesShortWord = count > 2 && count + 1 == pieces.size() && pieces.back().word->width < shortWord;
    return (count > 1 && pieces[count].isDash()) || (leavesShortWord && restFits(count - 1)) ? count - 1 : count;
}

/// `unused` is kept free at the end of every line.
void breakParagraph(const Paragraph& paragraph, double width, double unused, std::vector<Line>& lines)
{
    const double spaceFactor = paragraph.align == Align::Justify ? 1 - spaceShrink : 1;
    Pieces rest = paragraph.pieces;
    bool first = true;
    do {
        const double indent = first ? paragraph.firstIndent : paragraph.laterIndent;
        size_t count = piecesFitting(rest, width - indent - unused, spaceFactor);
        const double nextRoom = width - paragraph.laterIndent - unused;
        if (count < rest.size() && paragraph.align != Align::Justify)
            count = betterBreak(rest, count, nextRoom);
        else if (count < rest.size() && first) // an entry of a list, such as a song and its singer
            count = breakAtDash(rest, count, count / 2, nextRoom).value_or(count);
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
    // A break at a dash reads better still.
    if (fewest == 1 || (fewest == 2 && lines[before].pieces.back().isDash()))
        return;
    double unused = 0;
    for (double step = width / 4; step > 0.25; step /= 2) {
        if (linesWith(unused + step) == fewest)
            unused += step;
    }
    linesWith(unused);
}

double gapBetween(const Line& before, const Line& line, const TextStyle& style)
{
    if (!line.opensParagraph)
        return line.paragraph->role == Passage::Role::Text ? style.leading - 1 : displayLineGap - 2 * line.padding;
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
    broken.lines.reserve(3 * text.paragraphs.size());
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
        // There must be room for an ellipsis at least.
        return std::max(line.pieces.empty() ? 0 : line.pieces.front().word->width, 1.0) > line.room + tolerance;
    });
    return broken;
}

} // namespace yp
