#include "report/text/columns.h"

#include <algorithm>
#include <limits>

namespace yp {
namespace {

constexpr double tolerance = 1e-6;

/// The blemish of a column that is empty beside a full one; it falls with the square of the difference.
constexpr double unevenness = 260;

/// The blemish of beginning a column with this line.
double breakBlemish(Lines lines, size_t index)
{
    const Line& line = lines[index];
    const Line& before = lines[index - 1];
    if (line.opensParagraph && line.paragraph->opensSection)
        return 0;
    if (before.paragraph->isHeading() || (!line.opensParagraph && line.paragraph->role != Passage::Role::Text))
        return 100;
    if (!line.opensParagraph)
        return line.closesParagraph || before.opensParagraph ? 14 : 8;

    // A paragraph should not be parted alone from the rest of its section.
    const Paragraph* const last = lines.back().paragraph;
    const bool closesSection = line.paragraph == last || (line.paragraph + 1)->opensSection;
    const bool followsOpening = before.paragraph != lines.front().paragraph && (before.paragraph - 1)->opensSection;
    return closesSection || followsOpening ? 6 : 3;
}

} // namespace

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

Columns fillColumns(Lines lines, int count, double height)
{
    Columns columns;
    while (std::ssize(columns) < count && !lines.empty()) {
        columns.push_back(lines.first(linesFitting(lines, height)));
        lines = lines.subspan(columns.back().size());
    }
    return columns;
}

BalancedColumns balanceColumns(Lines lines, int count, double height)
{
    if (count == 1)
        return {{lines}};

    // best[column][end]: the least blemish with which that many columns hold the lines before `end`.
    struct Way {
        double blemish = std::numeric_limits<double>::infinity();
        size_t start = 0;
    };
    std::vector best(count + 1, std::vector<Way>(lines.size() + 1));
    best[0][0].blemish = 0;
    const double even = heightOf(lines) / count;
    const auto consider = [&](int column, size_t start, size_t end, double filled) {
        const double share = (filled - even) / height;
        const bool breaks = start < end && end < lines.size();
        const double blemish =
            best[column][start].blemish + unevenness * share * share + (breaks ? breakBlemish(lines, end) : 0);
        if (blemish < best[column + 1][end].blemish)
            best[column + 1][end] = {blemish, start};
    };
    for (int column = 0; column < count; ++column) {
        for (size_t start = 0; start < lines.size(); ++start) {
            if (best[column][start].blemish == Way().blemish)
                continue;
            double filled = -lines[start].gapBefore;
            for (size_t end = start; end < lines.size(); ++end) {
                filled += lines[end].gapBefore + lines[end].height();
                if (filled > height + 2 * tolerance)
                    break;
                consider(column, start, end + 1, filled);
            }
        }
        consider(column, lines.size(), lines.size(), 0);
    }

    BalancedColumns balanced{.blemish = best[count].back().blemish};
    for (size_t column = count, end = lines.size(); column > 0; --column) {
        const size_t start = best[column][end].start;
        if (start < end)
            balanced.columns.insert(balanced.columns.begin(), lines.subspan(start, end - start));
        end = start;
    }
    return balanced;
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

size_t lineCount(const Columns& columns)
{
    size_t count = 0;
    for (const Lines column : columns)
        count += column.size();
    return count;
}

} // namespace yp
