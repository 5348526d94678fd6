#pragma once

#include "report/page.h"
#include "report/text/lines.h"

namespace yp {

/// Turns the lines of one text into marks on a page. Positions are ems from the corner given.
class LineSetter {
public:
    LineSetter(Page& page, const ShapedText& text, const TextStyle& style, QPointF corner, double size);

    void setLine(const Line& line, QPointF topLeft);

    /// Sets as much of the line as leaves room for an ellipsis, and the ellipsis.
    void setCutLine(const Line& line, QPointF topLeft);

    void hairline(QPointF from, QPointF to);

    /// Adds what is still pending, and notes the text on the page.
    void finish(int objectId);

private:
    void takeUp(const Paragraph& paragraph);
    void decorateHeading(const Line& line, const QRectF& area, double textLeft);
    QPointF onPage(QPointF at) const { return corner_ + at * set_.size; }
    void setCells(const Line& line, double right, double baseline);
    void setPieces(Pieces pieces, QPointF at, double extraSpace = 0);
    void setWord(const Word& word, QPointF at);
    void flushGlyphs();

    Page& page_;
    const ShapedText& text_;
    const TextStyle& style_;
    QPointF corner_;
    SetText set_;

    double scale_ = 1;
    QColor color_;
    const QRawFont* font_ = nullptr;
    std::vector<quint32> indexes_;
    std::vector<QPointF> positions_;
    QPainterPath hairlines_;
};

} // namespace yp
