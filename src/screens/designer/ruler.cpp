/*
 * Draws a ruler in inches from a scale that its owner sets in points and pixels. setScale() stores
 * it and asks for a repaint only on a change; paintEvent() then works out everything afresh. One
 * set of helpers serves both orientations by swapping the axes.
 */
#include "screens/designer/ruler.h"

#include "core/designer/snapper.h"
#include "screens/look/shades.h"

#include <QPainter>

namespace yp {

void Ruler::setScale(const Scale& scale)
{
    if (std::exchange(scale_, scale) != scale)
        update();
}

void Ruler::paintEvent(QPaintEvent*)
{
    const bool level = orientation_ == Qt::Horizontal;
    const auto pixelAt = [this](double points) { return qRound(scale_.origin + points * scale_.pixelsPerPoint); };
    const auto strip = [level](int from, int length, int inset, int depth) {
        return level ? QRect(from, inset, length, depth) : QRect(inset, from, depth, length);
    };
    // Both ends are rounded on their own, so the edges of a span meet the ticks at the same
    // points. Equal ends give an empty strip.
    const auto span = [&](double from, double to) {
        return strip(pixelAt(from), pixelAt(to) - pixelAt(from), 0, thickness);
    };

    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    painter.fillRect(span(0, scale_.length), palette().base());
    painter.fillRect(span(scale_.markedFrom, scale_.markedTo), washed(palette(), QPalette::Base, 0.22));
    painter.fillRect(strip(0, level ? width() : height(), thickness - 1, 1), ruleColour(palette()));

    QFont figures = font();
    figures.setPixelSize(10);
    painter.setFont(figures);
    painter.setPen(palette().placeholderText().color());
    const int ticksPerInch = gridStep * scale_.pixelsPerPoint >= 6 ? 8 : 4;
    // Multiplied out to include a tick right at the paper's end: 612 points with 8 ticks to the
    // inch run up to tick 68.
    for (int tick = 0; tick * pointsPerInch <= scale_.length * ticksPerInch; ++tick) {
        const int at = pixelAt(tick * pointsPerInch / ticksPerInch);
        const bool isInch = tick % ticksPerInch == 0;
        // With 8 ticks to the inch, tick 8 is 8 pixels deep, tick 4 is 6 and tick 3 is 3.
        const int depth = isInch ? 8 : tick % (ticksPerInch / 2) == 0 ? 6 : 3;
        painter.fillRect(strip(at, 1, thickness - 1 - depth, depth), painter.pen().color());
        if (isInch)
            painter.drawText(strip(at - 12, 25, 0, 14), Qt::AlignCenter, QString::number(tick / ticksPerInch));
    }
}

} // namespace yp
