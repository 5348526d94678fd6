/*
 * Restyles Qt's widgets by overriding the calls a widget makes to its style for hints, sizes,
 * rectangles and painting. The drawing overrides handle chosen elements and hand the rest to
 * QProxyStyle. Painting and geometry depend on each other: drawComplexControl takes the place of
 * arrows and scroll bar handles from subControlRect, so a change there moves what is painted.
 */
#pragma once

#include <QProxyStyle>

namespace yp {

/// Fusion, flattened: thin rounded frames, one accent and a little more room.
class PaperStyle : public QProxyStyle {
public:
    PaperStyle();

    using QProxyStyle::polish;
    // Declaring this overload alone would hide the base ones for palettes and applications; the
    // using-declaration keeps them callable.
    void polish(QWidget* widget) override;

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override;
    QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override;
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override;
};

} // namespace yp
