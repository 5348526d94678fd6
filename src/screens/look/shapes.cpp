/*
 * Turns an option's state and palette into painted shapes. Most shapes come down to panel for
 * filled or outlined areas and stroke for open lines, and both save and restore the painter; edge
 * fills a plain rectangle and changes no painter state. washOf sets how strongly a button's face
 * reacts, and the focus ring goes on after the face so that it stays visible.
 */
#include "screens/look/shapes.h"

#include "screens/look/shades.h"

#include <QPainter>
#include <QStyleOption>

namespace yp::shapes {
namespace {

bool isHovered(const QStyleOption& option)
{
    return option.state.testFlags(QStyle::State_MouseOver | QStyle::State_Enabled);
}

double washOf(const QStyleOption& option)
{
    // Pressed or switched on is tested first, so it wins over hovering and applies to disabled
    // controls too.
    if (option.state & (QStyle::State_Sunken | QStyle::State_On))
        return 0.2;
    return isHovered(option) ? 0.08 : 0;
}

void stroke(QPainter& painter, QPointF origin, const QPolygonF& points, const QColor& colour, double width)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(points.translated(origin));
    painter.restore();
}

/// Draws the box or disc of a choice, and gives its centre.
QPointF choiceFace(QPainter& painter, const QStyleOption& option, bool round)
{
    // The smaller side decides, so the face stays square: an 18 by 14 rectangle gives a centred
    // face of 14, with radius 7 when round.
    const int side = qMin(option.rect.width(), option.rect.height());
    const QRectF rect = QStyle::alignedRect(option.direction, Qt::AlignCenter, {side, side}, option.rect);
    const double radius = round ? side / 2.0 : 4;
    const QPalette& palette = option.palette;
    const QColor accent = palette.highlight().color();
    // Both the checked and the partly checked state fill the face with the accent; the caller adds
    // the mark that tells them apart.
    if (option.state & (QStyle::State_On | QStyle::State_NoChange)) {
        panel(painter, rect, accent, Qt::transparent, radius);
    } else {
        const QColor line = mixed(outlineColour(palette), palette.text().color(), 0.25);
        panel(painter, rect, palette.base().color(), isHovered(option) ? accent : line, radius);
    }
    // A QRectF centre can fall on half a pixel: 6.5 for a side of 13, where QRect would give 6.
    return rect.center();
}

} // namespace

void panel(QPainter& painter, const QRectF& rect, const QColor& fill, const QColor& outline, double radius,
           double lineWidth)
{
    // A pen straddles its path, so the path moves in by half the line to keep the outline inside
    // the rectangle. A one-pixel outline with radius 5 runs 0.5 in with radius 4.5. Without an
    // outline the fill covers the full rectangle. A radius of 0 becomes negative here, and Qt then
    // draws square corners.
    const double inset = outline.alpha() > 0 ? lineWidth / 2 : 0;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(outline, lineWidth));
    painter.setBrush(fill);
    painter.drawRoundedRect(rect.adjusted(inset, inset, -inset, -inset), radius - inset, radius - inset);
    painter.restore();
}

void focusRing(QPainter& painter, const QStyleOption& option, double radius)
{
    if (option.state & QStyle::State_HasFocus)
        panel(painter, option.rect, Qt::transparent, option.palette.highlight().color(), radius, 2);
}

void chevron(QPainter& painter, const QRectF& rect, Qt::ArrowType direction, const QColor& colour)
{
    // The arrow shrinks only in tight places: 16 by 16 would give 5.3 and is held at 3.5, while 6
    // by 6 gives 2.
    const double half = qMin(3.5, qMax(rect.width(), rect.height()) / 3);
    const QPolygonF down{{-half, -half / 2}, {0, half / 2}, {half, -half / 2}};
    QTransform turn;
    // The y axis points down, so a positive angle turns clockwise and 90 takes the down arrow to
    // the left. Any direction besides down, up and left is drawn as right.
    if (direction != Qt::DownArrow)
        turn.rotate(direction == Qt::UpArrow ? 180 : direction == Qt::LeftArrow ? 90 : -90);
    stroke(painter, rect.center(), turn.map(down), colour, 1.4);
}

void button(QPainter& painter, const QStyleOption& option, bool accented)
{
    const QPalette& palette = option.palette;
    const QColor accent = palette.highlight().color();
    if (!accented) {
        const QColor line = option.state & QStyle::State_On ? accent : outlineColour(palette);
        panel(painter, option.rect, washed(palette, QPalette::Button, washOf(option)), line);
        focusRing(painter, option);
        return;
    }
    const QColor caption = palette.highlightedText().color();
    // Washing the accent with itself would change nothing, so this face moves towards the caption
    // colour instead. For the same reason its focus ring uses the caption colour and sits two
    // pixels in, where it shows against the accent.
    panel(painter, option.rect, mixed(accent, caption, washOf(option)));
    if (option.state & QStyle::State_HasFocus)
        panel(painter, option.rect.adjusted(2, 2, -2, -2), Qt::transparent, caption, cornerRadius - 2);
}

void flatButton(QPainter& painter, const QStyleOption& option)
{
    QColor wash = option.palette.highlight().color();
    // At rest the alpha is 0, so only a focus ring can show; otherwise the wash is translucent and
    // lets the background through.
    wash.setAlphaF(static_cast<float>(washOf(option)));
    panel(painter, option.rect, wash);
    focusRing(painter, option);
}

void field(QPainter& painter, const QStyleOption& option, const QColor& fill)
{
    panel(painter, option.rect, fill, outlineColour(option.palette));
    focusRing(painter, option);
}

void checkBox(QPainter& painter, const QStyleOption& option)
{
    const QPointF centre = choiceFace(painter, option, false);
    const QColor mark = option.palette.highlightedText().color();
    // Tested before State_On, so a partly checked box gets the dash even if both flags are set.
    if (option.state & QStyle::State_NoChange)
        stroke(painter, centre, QPolygonF{{-3.5, 0}, {3.5, 0}}, mark, 1.8);
    else if (option.state & QStyle::State_On)
        stroke(painter, centre, QPolygonF{{-3.7, 0.3}, {-1.2, 2.8}, {3.7, -2.8}}, mark, 1.8);
}

void radioButton(QPainter& painter, const QStyleOption& option)
{
    const QPointF centre = choiceFace(painter, option, true);
    // The default radius of 5 is more than half of the 6-pixel side, so Qt limits it and the
    // square becomes a disc.
    if (option.state & QStyle::State_On)
        panel(painter, {centre - QPointF(3, 3), QSizeF(6, 6)}, option.palette.highlightedText().color());
}

void edge(QPainter& painter, const QRect& rect, Qt::Edge side, const QColor& colour)
{
    const bool level = side == Qt::TopEdge || side == Qt::BottomEdge;
    // QRect::right() and bottom() lie inside the rectangle, so the line does too: the right edge
    // of a 100 by 30 rectangle at the origin is column 99, 30 high.
    painter.fillRect(side == Qt::RightEdge ? rect.right() : rect.left(),
                     side == Qt::BottomEdge ? rect.bottom() : rect.top(), level ? rect.width() : 1,
                     level ? 1 : rect.height(), colour);
}

} // namespace yp::shapes
