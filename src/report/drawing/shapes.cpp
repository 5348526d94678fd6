/*
 * Draws lines and boxes in the stroke styles of a report. Most styles are split by strandsOf()
 * into parallel strands, one mark for each, with a pen from penFor(). Braids are waves along the
 * line and go through drawBraids() instead, and a box with an outline is drawn with a single pen.
 */
#include "report/drawing/shapes.h"

#include "report/drawing/outline.h"

#include <algorithm>

namespace yp {
namespace {

/// One of the parallel lines of a stroke, in shares of the stroke's width.
struct Strand {
    double middle; ///< From the outer, or upper, edge.
    double width;
};

std::vector<Strand> strandsOf(Stroke::Style style)
{
    switch (style) {
    case Stroke::Style::Double:
        // The strands cover 0 to 0.22 and 0.78 to 1 of the width, so their outer edges match those
        // of a solid stroke.
        return {{0.11, 0.22}, {0.89, 0.22}};
    case Stroke::Style::ThickThin:
        return {{0.25, 0.5}, {0.93, 0.14}};
    default:
        return {{0.5, 1}};
    }
}

QPen penFor(const Stroke& stroke, double share)
{
    QPen pen(stroke.color, stroke.width * share, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    // Qt counts dash patterns in pen widths: a pen 2 wide gives dashes of 12 and gaps of 8.
    if (stroke.style == Stroke::Style::Dashed)
        pen.setDashPattern({6, 4});
    if (stroke.style == Stroke::Style::Dotted) {
        // The dash is almost nothing. The round caps turn it into a dot one pen width across.
        pen.setDashPattern({0.01, 2.5});
        pen.setCapStyle(Qt::RoundCap);
    }
    return pen;
}

/// Two pairs of crossing waves, which meet at both ends of the line.
void addBraid(QPainterPath& path, const QLineF& line, double width)
{
    if (line.isNull())
        return;
    const int loops = qRound(std::clamp(line.length() / (1.5 * width), 1.0, 500.0));
    const QPointF along = (line.p2() - line.p1()) / loops;
    const QLineF normal = line.normalVector().unitVector();
    for (const double reach : {1.0, -1.0, 0.45, -0.45}) {
        // A curve with both control points this far out rises to three quarters of it, so the
        // widest waves peak at half the stroke's width on either side.
        QPointF across = QPointF(normal.dx(), normal.dy()) * reach * width * 2 / 3;
        path.moveTo(line.p1());
        // Turning the offset round after each loop makes the wave cross the line there.
        for (int loop = 0; loop < loops; ++loop, across = -across) {
            const QPointF start = line.p1() + along * loop;
            path.cubicTo(start + along * 0.36 + across, start + along * 0.64 + across, start + along);
        }
    }
}

void drawBraids(Page& page, const QPolygonF& corners, const Stroke& stroke)
{
    QPainterPath path;
    // A rectangle passed in becomes a closed polygon of five points, the last equal to the first,
    // so this covers its four sides.
    for (qsizetype i = 1; i < corners.size(); ++i)
        addBraid(path, {corners[i - 1], corners[i]}, stroke.width);
    page.add(ShapeMark{path, penFor(stroke, 0.05)});
}

QRectF inset(const QRectF& frame, double by)
{
    return frame.adjusted(by, by, -by, -by);
}

QPainterPath roundedBox(const QRectF& frame, double radius)
{
    QPainterPath path;
    path.addRoundedRect(frame, radius, radius);
    return path;
}

} // namespace

void drawLine(Page& page, const QLineF& line, const Stroke& stroke)
{
    if (stroke.width <= 0 || line.isNull())
        return;
    if (stroke.style == Stroke::Style::Braid)
        return drawBraids(page, QList{line.p1(), line.p2()}, stroke);

    const QLineF up = line.normalVector().unitVector();
    for (const Strand strand : strandsOf(stroke.style)) {
        // For a line drawn from left to right the normal points up. A Double stroke 10 wide puts
        // its strands 3.9 above and 3.9 below the line.
        const QLineF moved = line.translated(QPointF(up.dx(), up.dy()) * (0.5 - strand.middle) * stroke.width);
        QPainterPath path(moved.p1());
        path.lineTo(moved.p2());
        page.add(ShapeMark{path, penFor(stroke, strand.width)});
    }
}

void drawBox(Page& page, const QRectF& frame, const ReportObject& object)
{
    const Stroke& stroke = object.stroke;
    const QBrush fill = object.fill.isValid() ? QBrush(object.fill) : QBrush();
    if (!object.outline.isEmpty()) {
        // Half the stroke lies outside the path, so the inset brings its outer edge to the frame.
        const QPainterPath shape = outlineIn(object.outline, inset(frame, stroke.width / 2));
        // The check is needed because Qt draws a pen of width 0 as a thin line.
        QPen pen = stroke.width > 0 ? penFor(stroke, 1) : QPen(Qt::NoPen);
        // A mitred join could stick out past the frame at a sharp corner.
        pen.setJoinStyle(Qt::RoundJoin);
        return page.add(ShapeMark{shape, pen, fill});
    }

    if (object.fill.isValid())
        page.add(ShapeMark{.path = roundedBox(frame, object.cornerRadius), .brush = fill});
    if (stroke.width <= 0)
        return;
    if (stroke.style == Stroke::Style::Braid)
        return drawBraids(page, inset(frame, stroke.width / 2), stroke);
    for (const Strand strand : strandsOf(stroke.style)) {
        const double depth = strand.middle * stroke.width;
        // The radius shrinks with the depth, which keeps the corners concentric: radius 12 and a
        // Double stroke 10 wide give 10.9 and 3.1. At zero or below Qt draws square corners.
        page.add(ShapeMark{roundedBox(inset(frame, depth), object.cornerRadius - depth), penFor(stroke, strand.width)});
    }
}

} // namespace yp
