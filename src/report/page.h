#pragma once

#include <QColor>
#include <QGlyphRun>
#include <QImage>
#include <QPainterPath>
#include <QPen>
#include <QTransform>

#include <variant>
#include <vector>

class QPainter;

namespace yp {

/// Glyphs of one font.
struct TextMark {
    QGlyphRun glyphs;
    QTransform placement; ///< From the glyphs' own units to the page's points.
    QColor color;
};

struct ShapeMark {
    QPainterPath path;
    QPen pen = Qt::NoPen;
    QBrush brush;
};

struct PictureMark {
    QImage image;
    QRectF frame;
};

using Mark = std::variant<TextMark, ShapeMark, PictureMark>;

/// A text as it was set.
struct SetText {
    int objectId = 0;
    QString text;  ///< With a line feed wherever a line was broken.
    QRectF extent; ///< The part of its frame that it fills.
    double size = 0;
    bool cut = false; ///< It did not fit, and ends in an ellipsis.
};

/// A finished page: every line is broken and every glyph placed, so it looks the same on any device.
/// It holds fonts, and so stays in the thread that laid it out.
class Page {
public:
    explicit Page(QSizeF size = {612, 792}) : size_(size) {}

    /// The paper, in points.
    QSizeF size() const { return size_; }

    /// Paints the ink, not the paper, on a painter whose unit is the point and whose origin is the paper's corner.
    void paint(QPainter& painter) const;

    /// On white paper.
    QImage toImage(double dotsPerInch) const;

    const std::vector<Mark>& marks() const { return marks_; }
    const std::vector<SetText>& texts() const { return texts_; }

    /// All its texts, line by line.
    QString text() const;
    bool hasCutText() const;

    /// 0 on a page without text.
    double smallestTextSize() const;

    void add(Mark mark) { marks_.push_back(std::move(mark)); }
    void add(const Page& other);
    void note(SetText text) { texts_.push_back(std::move(text)); }

private:
    QSizeF size_;
    std::vector<Mark> marks_;
    std::vector<SetText> texts_;
};

} // namespace yp
