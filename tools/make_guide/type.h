#pragma once

#include <QColor>
#include <QRectF>
#include <QTextLayout>

#include <memory>

namespace yp {

// The guide's lengths are points.
inline constexpr QSizeF paperSize{612, 792};
inline constexpr QRectF textArea{66, 58, 480, 672};

inline constexpr QColor ink{0x22, 0x20, 0x1e};
inline constexpr QColor accent{0x7a, 0x1c, 0x1c};
inline constexpr QColor quiet{0x6b, 0x65, 0x5e};
inline constexpr QColor hairline{0xcf, 0xc7, 0xb8};
inline constexpr QColor cream{0xfa, 0xf5, 0xe8};

inline constexpr auto headlineFamily = "Old Standard TT";
inline constexpr auto captionFamily = "TeX Gyre Heros Cn";

struct Type {
    const char* family = "TeX Gyre Schola";
    double size = 10.5;
    double leading = 1.38;
    QColor color = ink;
    bool bold = false;
    bool italic = false;
    double tracking = 0; ///< ems
    Qt::Alignment alignment = Qt::AlignLeft;
};

/// A text broken into lines, with its **bold**, *italic* and `file name` marks applied.
class Lines {
public:
    Lines(const QString& markdown, const Type& type, double width);

    double height() const { return height_; }
    double naturalWidth() const { return naturalWidth_; }
    void paint(QPainter& painter, QPointF topLeft) const;

private:
    std::shared_ptr<QTextLayout> layout_ = std::make_shared<QTextLayout>();
    QColor color_;
    double height_ = 0;
    double naturalWidth_ = 0;
};

/// A rule across the text area.
void paintRule(QPainter& painter, double y, double thickness, QColor color);

/// The thick and thin rule of a newspaper's masthead.
void paintDoubleRule(QPainter& painter, double y);

/// A picture inside a hairline, on a slight shadow.
void paintPicture(QPainter& painter, const QRectF& frame, const QImage& picture);

} // namespace yp
