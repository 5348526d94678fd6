#pragma once

#include <QColor>
#include <QRect>

class QPainter;
class QStyleOption;

// The few shapes from which the style draws every control. Each leaves the painter as it found it.
namespace yp::shapes {

inline constexpr double cornerRadius = 5;

/// A rounded panel, its outline inside `rect`. Either colour may be transparent.
void panel(QPainter& painter, const QRectF& rect, const QColor& fill, const QColor& outline = Qt::transparent,
           double radius = cornerRadius, double lineWidth = 1);

/// The accent ring just inside a control that has the keyboard.
void focusRing(QPainter& painter, const QStyleOption& option, double radius = cornerRadius);

void chevron(QPainter& painter, const QRectF& rect, Qt::ArrowType direction, const QColor& colour);

/// The face of anything that is pressed; `accented` for the default button.
void button(QPainter& painter, const QStyleOption& option, bool accented);

/// The face of a button that shows only under the pointer, pressed, switched on or with the keyboard.
void flatButton(QPainter& painter, const QStyleOption& option);

/// The frame of anything that is typed or chosen in.
void field(QPainter& painter, const QStyleOption& option, const QColor& fill);

void checkBox(QPainter& painter, const QStyleOption& option);
void radioButton(QPainter& painter, const QStyleOption& option);

/// A one-pixel line along one edge of `rect`.
void edge(QPainter& painter, const QRect& rect, Qt::Edge side, const QColor& colour);

} // namespace yp::shapes
