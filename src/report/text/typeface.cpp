/*
 * Shapes words with Qt's text layout and keeps them, so that a word met again is not laid out
 * twice. Widths and glyph positions are divided by the shaping size, which makes them ems. Words
 * and raw fonts are handed out by address, so the containers that hold them must not move their
 * elements as they grow.
 */
#include "report/text/typeface.h"

#include <QGlyphRun>
#include <QTextLayout>

#include <algorithm>

namespace yp {

Typeface::Typeface(const QString& family, bool bold, bool italic, double tracking)
{
    // The second stands in for accented letters that the first lacks.
    font_.setFamilies({family, family.contains("Script") ? "TeX Gyre Chorus" : "TeX Gyre Pagella"});
    font_.setPixelSize(shapingSize);
    font_.setBold(bold);
    font_.setItalic(italic);
    font_.setHintingPreference(QFont::PreferNoHinting);
    font_.setStyleHint(QFont::Serif, QFont::NoSubpixelAntialias);
    // Any spacing at all turns ligatures off, which a search in the PDF file would not find.
    font_.setLetterSpacing(QFont::AbsoluteSpacing, tracking == 0 ? 1.0 / 64 : tracking * shapingSize);
    // Shapes a blank with the font as it now is, so the settings above have to come first.
    space_ = &word(u" ");
}

const Word& Typeface::word(QStringView text)
{
    if (const auto known = words_.find(text); known != words_.end())
        return known->second;
    const QString letters = text.toString();
    return words_.emplace(letters, shape(letters)).first->second;
}

Word Typeface::shape(const QString& text)
{
    QTextOption option;
    option.setUseDesignMetrics(true);
    // A blank shaped alone is nothing but trailing space and would otherwise have no width.
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    option.setWrapMode(QTextOption::NoWrap);
    option.setTextDirection(Qt::LeftToRight);

    QTextLayout layout(text, font_);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();

    Word word{.text = text, .width = line.naturalTextWidth() / shapingSize};
    for (const QGlyphRun& run : line.glyphRuns()) {
        const QRawFont* font = kept(run.rawFont());
        const QList<quint32> indexes = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < indexes.size(); ++i) {
            // Qt measures from the top of the line; taking off the ascent puts the baseline at 0.
            const QPointF at = (positions[i] - QPointF(0, line.ascent())) / shapingSize;
            word.glyphs.push_back({font, indexes[i], static_cast<float>(at.x()), static_cast<float>(at.y())});
        }
    }
    return word;
}

const QRawFont* Typeface::kept(const QRawFont& font)
{
    // Equal fonts get one address, so glyphs of the same font can be told by comparing pointers.
    const auto known = std::ranges::find(rawFonts_, font);
    return known != rawFonts_.end() ? &*known : &rawFonts_.emplace_back(font);
}

} // namespace yp
