/*
 * Fits texts into frames: shapes a text, breaks it into lines at trial sizes, and hands the lines
 * of the chosen size to a LineSetter. Shaped widths are ems, so a trial needs no new shaping, only
 * the frame's lengths divided by the size. Lines point into the ShapedText, which therefore has to
 * live until the setter has finished. Upward text is set level on a page of its own and then
 * turned, while running text skips the search for a size and can go on from a given line.
 */
#include "report/text/text_block.h"

#include "report/text/columns.h"
#include "report/text/line_setter.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace yp {
namespace {

constexpr double sizeStep = 0.25;

// Columns may be set a few steps smaller than would fit, if they then break at better places.
constexpr int mostStepsGivenUp = 4;
constexpr double blemishOfAStep = 1.2;

double columnWidth(const TextBlock& block)
{
    const TextStyle& style = block.style;
    // In points: a frame of 320 with three columns and gaps of 10 gives (320 - 20) / 3 = 100. The
    // lower bound keeps the width positive when the gaps use up the frame.
    return std::max((block.frame.width() - (style.columns - 1) * style.columnGap) / style.columns, 1.0);
}

/// Shapes the text so that no word or table row is wider than a column of `width` ems.
ShapedText shapeWithin(const TextBlock& block, double width, Typesetter& typesetter)
{
    // A bullet's real indent is known only once it is shaped, so 1.5 ems are held back for it.
    const double widestWord = width - std::max(block.style.hangingIndent, block.style.bullet.isEmpty() ? 0 : 1.5);
    ShapedText shaped = shapeText(block.text, block.style, widestWord, typesetter);
    if (shaped.cellWidths.empty() || !breakLines(shaped, block.style, width).tooWide)
        return shaped;
    // A table too wide for the column is given up: with blanks for tabs, each row becomes an
    // ordinary paragraph that can be broken.
    Passages untabbed = block.text;
    for (Passage& passage : untabbed)
        passage.text.replace('\t', ' ');
    return shapeText(untabbed, block.style, widestWord, typesetter);
}

bool fits(const ShapedText& shaped, const TextBlock& block, double size)
{
    // The text fits when no word sticks out and the columns take up as many lines as there are.
    const BrokenText broken = breakLines(shaped, block.style, columnWidth(block) / size);
    return !broken.tooWide && lineCount(fillColumns(broken.lines, block.style.columns, block.frame.height() / size)) ==
                                  broken.lines.size();
}

/// Nothing when not even the smallest size fits.
std::optional<double> fittingSize(const ShapedText& shaped, const TextBlock& block, double smallest)
{
    // Tries the two ends first, then halves the range between them. This relies on a text that
    // fits at one size also fitting at smaller ones.
    const double largest = std::max(block.style.size, block.style.growTo);
    if (fits(shaped, block, largest))
        return largest;
    if (!fits(shaped, block, smallest))
        return std::nullopt;
    int fitting = 0;
    // Counts steps up from `smallest`: from 6 to 10 there are 16. Rounding up puts the last step
    // at or above `largest`, which has just failed, so `fitting` is a step that fits and
    // `tooLarge` one that does not, here and after each halving.
    int tooLarge = static_cast<int>(std::ceil((largest - smallest) / sizeStep));
    while (tooLarge - fitting > 1) {
        const int middle = (fitting + tooLarge) / 2;
        (fits(shaped, block, smallest + middle * sizeStep) ? fitting : tooLarge) = middle;
    }
    return smallest + fitting * sizeStep;
}

double bestSizeForColumns(const ShapedText& shaped, const TextBlock& block, double fitting)
{
    double best = fitting;
    double leastBlemish = std::numeric_limits<double>::infinity();
    // Stops once the cost of the steps alone reaches the least blemish. If the first try has 3,
    // steps 1 and 2 cost 1.2 and 2.4 and are tried; step 3 costs 3.6 and is not.
    for (int step = 0; step <= mostStepsGivenUp && step * blemishOfAStep < leastBlemish; ++step) {
        const double size = fitting - step * sizeStep;
        // Only growth is given up: no smaller step may go below the style's own size. Step 0 is
        // exempt, because the fitting size may already lie below it.
        if (step > 0 && size < block.style.size)
            break;
        const BrokenText broken = breakLines(shaped, block.style, columnWidth(block) / size);
        const double blemish = step * blemishOfAStep +
                               balanceColumns(broken.lines, block.style.columns, block.frame.height() / size).blemish;
        if (blemish < leastBlemish) {
            leastBlemish = blemish;
            best = size;
        }
    }
    return best;
}

/// `area` is in ems.
void setColumn(LineSetter& setter, Lines lines, const TextStyle& style, const QRectF& area, bool endsCut)
{
    double top = area.top();
    for (size_t index = 0; index < lines.size(); ++index) {
        const Line& line = lines[index];
        if (index > 0) {
            top += line.gapBefore;
            // No rule goes above a new section or straight below a heading.
            const bool ruled = style.paragraphRules && line.opensParagraph && !line.paragraph->opensSection &&
                               !lines[index - 1].paragraph->isHeading();
            // `top` already includes the gap, so half of it leads back to the middle. With `top`
            // at 5 and a gap of 0.6 the rule lies at 4.67.
            if (const double between = top - line.gapBefore / 2 - 0.03; ruled)
                setter.hairline({area.left(), between}, {area.right(), between});
        }
        if (endsCut && index + 1 == lines.size())
            setter.setCutLine(line, {area.left(), top});
        else
            setter.setLine(line, {area.left(), top});
        top += line.height();
    }
}

void setColumns(LineSetter& setter, const Columns& columns, const TextBlock& block, double size, bool cut)
{
    const TextStyle& style = block.style;
    const double height = block.frame.height() / size;
    const double width = columnWidth(block) / size;
    const double gap = style.columnGap / size;

    std::vector<std::vector<Line>> spread;
    double tallest = 0;
    for (const Lines column : columns)
        tallest = std::max(tallest, heightOf(spread.emplace_back(spreadOver(column, style.spread ? height : 0))));

    // The alignment's value counts halves of the free height. With a height of 20 and a tallest
    // column of 12, the values 0, 1 and 2 put the top at 0, 4 and 8. The columns share this top.
    QRectF area(0, (height - tallest) * static_cast<int>(style.verticalAlign) / 2, width, tallest);
    // Has to go by reference, since the first and last columns are told by their addresses.
    for (const std::vector<Line>& column : spread) {
        if (style.columnRules && &column != &spread.front())
            setter.hairline({area.left() - gap / 2, area.top()}, {area.left() - gap / 2, area.bottom()});
        setColumn(setter, column, style, area, cut && &column == &spread.back());
        area.translate(width + gap, 0);
    }
}

} // namespace

void setText(Page& page, const TextBlock& block, Typesetter& typesetter)
{
    if (block.text.empty())
        return;
    const TextStyle& style = block.style;
    const double smallest = std::min(style.size, smallestTypeSize);
    // At the smallest size a column holds the most ems, so a word is split only if it is too wide
    // even there. One of 15 ems in a column of 100 points stays whole for a size of 5, and `fits`
    // then refuses a size of 10.
    const ShapedText shaped = shapeWithin(block, columnWidth(block) / smallest, typesetter);
    const std::optional<double> fitting = fittingSize(shaped, block, smallest);
    const double size =
        fitting && style.columns > 1 ? bestSizeForColumns(shaped, block, *fitting) : fitting.value_or(smallest);

    // There is at least one line, as the text has a passage and even an empty paragraph makes a
    // line; front() below depends on this.
    const BrokenText broken = breakLines(shaped, style, columnWidth(block) / size);
    // Even a frame too low for it gets one line.
    const double height = std::max(block.frame.height() / size, broken.lines.front().height());
    // Columns are balanced only when the whole text goes in. Otherwise they are filled in turn, so
    // that as much as possible is shown before the cut.
    const Columns columns = fitting ? balanceColumns(broken.lines, style.columns, height).columns
                                    : fillColumns(broken.lines, style.columns, height);

    LineSetter setter(page, shaped, style, block.frame.topLeft(), size);
    // When a text failed only because a word sticks out, its lines may still all have found a
    // place, and then no ellipsis is set.
    setColumns(setter, columns, block, size, lineCount(columns) < broken.lines.size());
    setter.finish(block.objectId);
}

void setUpwardText(Page& page, const TextBlock& block, Typesetter& typesetter)
{
    Page level;
    setText(level, block, typesetter);
    const QPointF corner = block.frame.topLeft();
    // QTransform applies the last call first: the corner moves to the origin, the turn follows,
    // and the corner moves back. A point 10 to the right of the corner ends up 10 above it, and
    // one 4 below it ends up 4 to its right.
    const QTransform turn =
        QTransform().translate(corner.x(), corner.y()).rotate(-90).translate(-corner.x(), -corner.y());
    for (const Mark& mark : level.marks()) {
        if (const auto* text = std::get_if<TextMark>(&mark))
            page.add(TextMark{text->glyphs, text->placement * turn, text->color});
    }
    for (SetText set : level.texts()) {
        set.extent = turn.mapRect(set.extent);
        page.note(std::move(set));
    }
}

double naturalWidth(const QString& text, const TextStyle& style, Typesetter& typesetter)
{
    // With no limit on the width, no word is split. Only the first cell is measured, without
    // indents or a bullet.
    const ShapedText shaped = shapeText({{text}}, style, std::numeric_limits<double>::max(), typesetter);
    return shaped.paragraphs.empty() ? 0 : widthOf(shaped.paragraphs.front().pieces) * style.size;
}

RunOn setRunningText(Page& page, const TextBlock& block, size_t firstLine, Typesetter& typesetter)
{
    const TextStyle& style = block.style;
    const double width = block.frame.width() / style.size;
    const ShapedText shaped = shapeWithin(block, width, typesetter);
    // The text is broken from its start on each call, so `firstLine` means the same line only
    // while the text, style and frame width stay the same.
    const BrokenText broken = breakLines(shaped, style, width);
    if (firstLine >= broken.lines.size())
        return {};

    const Lines rest = Lines(broken.lines).subspan(firstLine);
    // Taking at least one line lets a caller that follows nextLine reach the end even with a frame
    // that is too low.
    const Lines lines = rest.first(std::max<size_t>(linesFitting(rest, block.frame.height() / style.size), 1));
    LineSetter setter(page, shaped, style, block.frame.topLeft(), style.size);
    // The area needs no height, because setColumn reads only its top and sides.
    setColumn(setter, lines, style, {0, 0, width, 0}, false);
    setter.finish(block.objectId);
    // With 12 lines, a `firstLine` of 5 and room for 4, the next line is 9.
    return {heightOf(lines) * style.size,
            lines.size() < rest.size() ? std::optional(firstLine + lines.size()) : std::nullopt};
}

} // namespace yp
