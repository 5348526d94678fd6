/*
 * Turns a text of path commands and numbers into a painter path stretched over a frame.
 * readOutline() gathers numbers word by word and offers them to addSegment() until the command has
 * enough, and outlineIn() then fits the result.
 */
#include "report/drawing/outline.h"

#include <QTransform>

#include <algorithm>

namespace yp {
namespace {

/// Draws one segment, once the command has all its numbers.
bool addSegment(QPainterPath& path, QChar command, const QList<double>& n)
{
    const QPointF here = path.currentPosition();
    // A lowercase command counts from the current point, an uppercase one from the origin. At (10,
    // 10), "l 5 0" draws to (15, 10) and "L 5 0" to (5, 0).
    const QPointF base = command.isLower() ? here : QPointF();
    const auto point = [&](int index) { return base + QPointF(n[2 * index], n[2 * index + 1]); };
    const auto is = [&](char letter, int count) { return command.toUpper() == letter && n.size() == count; };

    if (is('M', 2))
        path.moveTo(point(0));
    else if (is('L', 2))
        path.lineTo(point(0));
    else if (is('H', 1))
        path.lineTo(base.x() + n[0], here.y());
    else if (is('V', 1))
        path.lineTo(here.x(), base.y() + n[0]);
    else if (is('Q', 4))
        path.quadTo(point(0), point(1));
    else if (is('C', 6))
        path.cubicTo(point(0), point(1), point(2));
    else if (is('Z', 0))
        path.closeSubpath();
    else
        return false;
    return true;
}

QPainterPath readOutline(QStringView outline)
{
    QPainterPath path;
    QChar command;
    QList<double> numbers;
    for (QStringView word : outline.split(' ', Qt::SkipEmptyParts)) {
        // A letter may stand alone or be joined to its first number, as in "M0 0". Numbers left
        // over from an unfinished command are dropped.
        if (word.front().isLetter()) {
            command = word.front();
            numbers.clear();
            word = word.sliced(1);
        }
        if (!word.isEmpty())
            numbers << std::clamp(word.toDouble(), -1e6, 1e6);
        // The command stays in force, so "L 1 2 3 4" draws two lines. An unknown letter draws
        // nothing and its numbers pile up until the next letter.
        if (addSegment(path, command, numbers))
            numbers.clear();
    }
    return path;
}

} // namespace

QPainterPath outlineIn(const QString& outline, const QRectF& frame)
{
    const QPainterPath path = readOutline(outline);
    // A path without width or height, such as one level line, gives an empty result, which keeps
    // the divisions below from zero.
    const QRectF drawn = path.boundingRect();
    if (drawn.isEmpty())
        return {};
    QTransform fit;
    fit.translate(frame.left(), frame.top());
    fit.scale(frame.width() / drawn.width(), frame.height() / drawn.height());
    // The step set last acts first: the path moves to the origin, is scaled, then moves to the
    // frame. Width and height scale separately, so proportions can change.
    fit.translate(-drawn.left(), -drawn.top());
    return fit.map(path);
}

} // namespace yp
