#pragma once

#include "report/layout.h"

#include <set>

namespace yp::test {

inline ReportObject field(const QString& text, const QRectF& frame, const TextStyle& style = {})
{
    return {.kind = ReportObject::Kind::Field, .frame = frame, .text = text, .style = style};
}

/// A full-page template of these objects, numbered from 1.
inline Template pageOf(std::vector<ReportObject> objects)
{
    int id = 0;
    for (ReportObject& object : objects)
        object.id = ++id;
    return {.bands = {{.height = 792, .objects = std::move(objects)}}};
}

inline Page laidOut(const ReportObject& object, const PageValues& values = {})
{
    Typesetter typesetter;
    return layOut(pageOf({object}), values, typesetter);
}

/// The baselines of a column's lines, and of its headings.
struct ColumnOfLines {
    std::set<double> lines;
    std::set<double> headings;
};

/// Those of each column of a frame, as its glyphs stand. A heading is told by its font.
inline std::vector<ColumnOfLines> columnsOf(const Page& page, const QRectF& in, int count, const QString& headingFont)
{
    std::vector<ColumnOfLines> columns(count);
    for (const Mark& mark : page.marks()) {
        const auto* text = std::get_if<TextMark>(&mark);
        if (!text)
            continue;
        for (const QPointF glyph : text->glyphs.positions()) {
            const QPointF at = text->placement.map(glyph);
            if (!in.contains(at))
                continue;
            const int column = std::clamp(static_cast<int>((at.x() - in.left()) / in.width() * count), 0, count - 1);
            const double baseline = std::round(at.y() * 100) / 100;
            columns[column].lines.insert(baseline);
            if (text->glyphs.rawFont().familyName() == headingFont)
                columns[column].headings.insert(baseline);
        }
    }
    return columns;
}

/// How many lines of a column follow its heading that has the fewest below it; none without a heading.
inline std::optional<std::ptrdiff_t> leastLinesBelowAHeading(const Page& page, const QRectF& in, int count,
                                                             const QString& headingFont)
{
    std::optional<std::ptrdiff_t> least;
    for (const ColumnOfLines& column : columnsOf(page, in, count, headingFont)) {
        for (const double heading : column.headings) {
            const std::ptrdiff_t below = std::distance(column.lines.upper_bound(heading), column.lines.end());
            least = std::min(least.value_or(below), below);
        }
    }
    return least;
}

} // namespace yp::test
