/*
 * Sets text with simple marks into lines and paints it, along with the rules and framed pictures
 * of the pages. The constructor of Lines does all of the layout at an enlarged size and keeps its
 * measures in points, so a caller can ask for the height before it decides where to paint.
 * Painting scales the finished layout down again and leaves it unchanged, so copies of a Lines can
 * share one.
 */
#include "make_guide/type.h"

#include <QPainter>
#include <QRegularExpression>

namespace yp {
namespace {

/// Fonts come in whole pixels, so text is set this much larger and painted small.
constexpr double enlargement = 20;

QFont fontOf(const Type& type)
{
    QFont font(type.family);
    // A size of 10.5 becomes 210 whole pixels, where without the enlargement it would be rounded
    // to 11.
    font.setPixelSize(qRound(type.size * enlargement));
    font.setBold(type.bold);
    font.setItalic(type.italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    // Any spacing at all turns ligatures off, which a search in the PDF file would not find.
    font.setLetterSpacing(QFont::AbsoluteSpacing, std::max(1.0 / 64, type.tracking * font.pixelSize()));
    return font;
}

QString withCurlyQuotes(QString text)
{
    // A quote opens at the start of the text, after a blank or after "(". These must be replaced
    // first, since the next step turns every double quote that is left into a closing one.
    static const QRegularExpression opening(R"re((?<![^\s(])")re");
    return text.replace(opening, "“").replace('"', "”").replace('\'', "’");
}

void setMarkedText(QTextLayout& layout, const QString& markdown, const Type& type)
{
    static const QRegularExpression marked(R"((\*\*|\*|`)(.+?)\1)");

    QString text = withCurlyQuotes(markdown);
    QList<QTextLayout::FormatRange> formats;
    // Each round removes one pair of marks and searches the shortened text from its start. "a
    // **b** *c*" gives bold at 2 and then, in "a b *c*", italic at 4, both of them positions in
    // the final "a b c". Backquotes give italics too.
    for (auto match = marked.match(text); match.hasMatch(); match = marked.match(text)) {
        Type changed = type;
        (match.captured(1) == "**" ? changed.bold : changed.italic) = true;
        QTextCharFormat format;
        format.setFont(fontOf(changed));
        formats.push_back({static_cast<int>(match.capturedStart()), static_cast<int>(match.capturedLength(2)), format});
        text.replace(match.capturedStart(), match.capturedLength(), match.captured(2));
    }
    layout.setFont(fontOf(type));
    layout.setText(text);
    layout.setFormats(formats);
}

} // namespace

Lines::Lines(const QString& markdown, const Type& type, double width) : color_(type.color)
{
    QTextOption option(type.alignment);
    option.setUseDesignMetrics(true);
    layout_->setTextOption(option);
    layout_->setCacheEnabled(true);
    setMarkedText(*layout_, markdown, type);

    const double step = type.size * type.leading;
    // With size 10.5 and leading 1.38 a line is 14.49 high and its baseline lies 7.245 + 3.5 =
    // 10.745 below its top.
    const double baseline = step / 2 + type.size / 3;
    layout_->beginLayout();
    for (QTextLine line = layout_->createLine(); line.isValid(); line = layout_->createLine()) {
        // The width must be set first, as that fills the line and so settles its ascent and
        // natural width.
        line.setLineWidth(width * enlargement);
        // Qt positions a line by its top, so the ascent is taken off to put the baseline where it
        // belongs. Lines thus stay evenly spaced even when their fonts differ in ascent.
        line.setPosition({0, (height_ + baseline) * enlargement - line.ascent()});
        height_ += step;
        naturalWidth_ = std::max(naturalWidth_, line.naturalTextWidth() / enlargement);
    }
    layout_->endLayout();
}

void Lines::paint(QPainter& painter, QPointF topLeft) const
{
    painter.save();
    painter.translate(topLeft);
    painter.scale(1 / enlargement, 1 / enlargement);
    painter.setPen(color_);
    layout_->draw(&painter, {});
    painter.restore();
}

void paintRule(QPainter& painter, double y, double thickness, QColor color)
{
    painter.fillRect(QRectF(textArea.left(), y, textArea.width(), thickness), color);
}

// Takes up 4 points in all: 2 of thick rule, a gap of 1.5 and 0.5 of thin rule.
void paintDoubleRule(QPainter& painter, double y)
{
    paintRule(painter, y, 2, ink);
    paintRule(painter, y + 3.5, 0.5, ink);
}

void paintPicture(QPainter& painter, const QRectF& frame, const QImage& picture)
{
    // Painted before the picture, which covers all of it but 2 points on the right and at the
    // bottom.
    painter.fillRect(frame.translated(2, 2), hairline.lighter(112));
    painter.drawImage(frame, picture);
    painter.setPen(QPen(hairline.darker(120), 0.6));
    painter.drawRect(frame);
}

} // namespace yp
