/*
 * Paints a page's marks in the order they were added, so later ones cover earlier ones, and
 * answers questions about its texts from the separate list of notes. toImage() runs the same
 * paint() on a white image, scaled from points to pixels.
 */
#include "report/page.h"

#include <QPainter>

#include <algorithm>

namespace yp {
namespace {

struct MarkPainter {
    QPainter& painter;
    QTransform points;

    void operator()(const TextMark& mark) const
    {
        // The left factor applies first: from glyph units to points, then from points to the
        // device.
        painter.setTransform(mark.placement * points);
        painter.setPen(mark.color);
        painter.drawGlyphRun({}, mark.glyphs);
    }

    void operator()(const ShapeMark& mark) const
    {
        painter.setTransform(points);
        painter.setPen(mark.pen);
        painter.setBrush(mark.brush);
        painter.drawPath(mark.path);
    }

    void operator()(const PictureMark& mark) const
    {
        painter.setTransform(points);
        painter.drawImage(mark.frame, mark.image);
    }
};

} // namespace

void Page::paint(QPainter& painter) const
{
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform |
                           QPainter::VerticalSubpixelPositioning);
    // Marks replace the painter's transform instead of adding to it, so the caller's is captured
    // here and built into each.
    const MarkPainter paintMark{painter, painter.transform()};
    for (const Mark& mark : marks_)
        std::visit(paintMark, mark);
    painter.restore();
}

QImage Page::toImage(double dotsPerInch) const
{
    // A point is 1/72 inch: at 144 dots per inch, 612 by 792 points give 1224 by 1584 pixels.
    const double scale = dotsPerInch / 72;
    QImage image((size_ * scale).toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(scale, scale);
    paint(painter);
    return image;
}

void Page::add(const Page& other)
{
    marks_.insert(marks_.end(), other.marks_.begin(), other.marks_.end());
    texts_.insert(texts_.end(), other.texts_.begin(), other.texts_.end());
}

QString Page::text() const
{
    QStringList all;
    for (const SetText& set : texts_)
        all << set.text;
    return all.join('\n');
}

bool Page::hasCutText() const
{
    return std::ranges::any_of(texts_, &SetText::cut);
}

double Page::smallestTextSize() const
{
    return texts_.empty() ? 0 : std::ranges::min_element(texts_, {}, &SetText::size)->size;
}

} // namespace yp
