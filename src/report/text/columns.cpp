#include "report/text/columns.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace yp {
namespace {

constexpr double tolerance = 1e-6;

/// The blemish of a column that is empty beside a full one; it falls with the square of the difference.
constexpr double unevenness = 260;

/// A heading with its text, and a paragraph's lines, part here.
bool opensSection(const Line& line)
{
    return line.opensParagraph && line.paragraph->opensSection;
}

/// Whether a column whose lines these are may end before the line `end`.
bool mayEndBefore(Lines lines, size_t end)
{
    if (end >= lines.size() || opensSection(lines[end]))
        return true;
    int textBelow = 0;
    for (size_t index = end; index-- > 0 && textBelow < 2;) {
        if (lines[index].paragraph->isHeading())
            return false;
        ++textBelow;
    }
    return true;
}

/// The blemish of beginning a column with this line.
double breakBlemish(Lines lines, size_t index)
{
    const Line& line = lines[index];
    const Line& before = lines[index - 1];
    if (opensSection(line))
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

/// Finds the breaks of least blemish.
class Balancer {
public:
    Balancer(Lines lines, double height, int count)
        : lines_(lines), height_(height), count_(count), even_(heightOf(lines) / count), ways_(count * lines.size())
    {
        bottoms_.reserve(lines.size() + 1);
        for (const Line& line : lines)
            bottoms_.push_back(bottoms_.back() + line.gapBefore + line.height());
    }

    BalancedColumns balance()
    {
        BalancedColumns balanced{.blemish = bestFrom(0, 0).blemish};
        for (size_t start = 0; start < lines_.size();) {
            const size_t end = bestFrom(static_cast<int>(balanced.columns.size()), start).end;
            balanced.columns.push_back(lines_.subspan(start, end - start));
            start = end;
        }
        return balanced;
    }

private:
    struct Way {
        double blemish;
        size_t end; ///< Of its first column.
    };

    /// The best way to set the lines from `start` on, beginning with this column.
    Way bestFrom(int column, size_t start)
    {
        const size_t all = lines_.size();
        if (start == all)
            return {(count_ - column) * unevenBlemish(0), all};
        std::optional<Way>& known = ways_[column * all + start];
        if (known)
            return *known;

        Way best{std::numeric_limits<double>::infinity(), all};
        const bool isLast = column + 1 == count_;
        const Lines rest = lines_.subspan(start);
        const size_t fitting = start + linesFitting(rest, height_);
        // As in filling: where no break keeps a heading with its text, the column holds what fits.
        const size_t forced =
            start + columnLength(rest, height_) == fitting && !mayEndBefore(rest, fitting - start) ? fitting : all + 1;
        for (size_t end = isLast ? all : fitting; end > start; --end) {
            const double filled = bottoms_[end] - bottoms_[start] - lines_[start].gapBefore;
            if (filled > height_ + 2 * tolerance)
                break;
            if (end != forced && !mayEndBefore(rest, end - start))
                continue;
            // Keeping headings with their text, a rest that finds no room may fit from an earlier line on.
            const double later = bestFrom(column + 1, end).blemish;
            if (std::isinf(later))
                continue;
            const double blemish = later + unevenBlemish(filled) + (end < all ? breakBlemish(lines_, end) : 0);
            if (blemish < best.blemish)
                best = {blemish, end};
            if (isLast)
                break;
        }
        return *(known = best);
    }

    double unevenBlemish(double filled) const
    {
        const double share = (filled - even_) / height_;
        return unevenness * share * share;
    }

    Lines lines_;
    double height_;
    int count_;
    double even_;
    std::vector<double> bottoms_{0}; ///< Of the lines before each, were they all in one column.
    std::vector<std::optional<Way>> ways_;
};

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

size_t columnLength(Lines lines, double height)
{
    const size_t fitting = linesFitting(lines, height);
    for (size_t end = fitting; end > 0; --end) {
        if (mayEndBefore(lines, end))
            return end;
    }
    return fitting;
}

Columns fillColumns(Lines lines, int count, double height)
{
    Columns columns;
    while (std::ssize(columns) < count && !lines.empty()) {
        columns.push_back(lines.first(columnLength(lines, height)));
        lines = lines.subspan(columns.back().size());
    }
    return columns;
}

BalancedColumns balanceColumns(Lines lines, int count, double height)
{
    return count == 1 ? BalancedColumns{{lines}} : Balancer(lines, height, count).balance();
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
