#include "report/text/paragraphs.h"

#include "base/text.h"

#include <QTextBoundaryFinder>

#include <numeric>

namespace yp {
namespace {

constexpr double bulletGap = 0.4;
constexpr qsizetype longestLeadIn = 48;

/// The no-break space binds; control characters have no glyph and count as blanks.
bool separatesWords(QChar c)
{
    return c.unicode() <= ' ' || (c.unicode() >= 0x7f && c != QChar::Nbsp && c.isSpace());
}

/// Where the piece that begins at `start` ends: at a blank, or after a dash between two syllables.
qsizetype pieceEnd(QStringView text, qsizetype start)
{
    qsizetype end = start;
    while (end < text.size() && !separatesWords(text[end])) {
        const QChar c = text[end++];
        if ((c == '-' || c == u'—') && end - start > 3 && end + 2 < text.size() && text[end].isLetter())
            break;
    }
    return end;
}

bool isSentence(QStringView line)
{
    line = line.trimmed();
    return !line.isEmpty() && QStringView(u".!?”\"’").contains(line.back());
}

class Shaper {
public:
    Shaper(const TextStyle& style, double widestWord, Typesetter& typesetter)
        : style_(style), widestWord_(widestWord), typesetter_(typesetter), plain_(typeface(style.bold))
    {
    }

    Paragraph paragraph(QStringView line, bool isHeading)
    {
        Typeface& face = isHeading ? typeface(true) : plain_;
        const QList<QStringView> cells = line.split('\t');
        Paragraph paragraph{.laterIndent = style_.hangingIndent};
        const qsizetype leadIn = leadInLength(cells.first());
        if (leadIn > 0)
            append(paragraph.pieces, cells.first().first(leadIn), typeface(true));
        append(paragraph.pieces, cells.first().sliced(leadIn), face);
        for (const QStringView cell : cells.sliced(1))
            append(paragraph.cells.emplace_back(), cell, face);

        if (!style_.bullet.isEmpty() && !isHeading && !paragraph.pieces.empty()) {
            paragraph.bullet = &plain_.word(style_.bullet);
            paragraph.firstIndent = paragraph.laterIndent = paragraph.bullet->width + bulletGap;
        }
        return paragraph;
    }

    const Word& ellipsis() { return plain_.word("…"); }

private:
    Typeface& typeface(bool bold) { return typesetter_.typeface(style_.font, bold, style_.italic, style_.tracking); }

    qsizetype leadInLength(QStringView line) const
    {
        if (style_.boldUpTo.isEmpty())
            return 0;
        const qsizetype mark = line.indexOf(style_.boldUpTo + ' ');
        return mark < 0 || mark > longestLeadIn ? 0 : mark + style_.boldUpTo.size();
    }

    void append(std::vector<Piece>& pieces, QStringView text, Typeface& face) const
    {
        const Word& space = face.word(u" "_qs);
        for (qsizetype start = 0; start < text.size();) {
            if (separatesWords(text[start])) {
                if (!pieces.empty())
                    pieces.back().space = &space;
                ++start;
                continue;
            }
            const qsizetype end = pieceEnd(text, start);
            QString letters = text.sliced(start, end - start).toString();
            // Pieces are placed from left to right, so words that run the other way have to stay one piece.
            if (!pieces.empty() && letters.isRightToLeft() && pieces.back().word->text.isRightToLeft()) {
                letters.prepend(pieces.back().word->text + ' ');
                pieces.pop_back();
            }
            appendWord(pieces, letters, face);
            start = end;
        }
    }

    void appendWord(std::vector<Piece>& pieces, const QString& letters, Typeface& face) const
    {
        const Word& word = face.word(letters);
        if (word.width <= widestWord_) {
            pieces.push_back({&word});
            return;
        }
        QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, letters);
        for (qsizetype start = 0, end = 0; (end = graphemes.toNextBoundary()) > 0; start = end)
            pieces.push_back({&face.word(letters.sliced(start, end - start))});
    }

    const TextStyle& style_;
    double widestWord_;
    Typesetter& typesetter_;
    Typeface& plain_;
};

} // namespace

double widthOf(Pieces pieces)
{
    double width = 0;
    for (const Piece& piece : pieces)
        width += piece.word->width + (piece.space && &piece != &pieces.back() ? piece.space->width : 0);
    return width;
}

double ShapedText::tableWidth() const
{
    return std::accumulate(cellWidths.begin(), cellWidths.end(), leastCellGap * static_cast<double>(cellWidths.size()));
}

ShapedText shapeText(const QString& text, const TextStyle& style, double widestWord, Typesetter& typesetter)
{
    const QString cased = style.capitals ? text.toUpper() : text;
    QList<QStringView> lines = QStringView(cased).split('\n');
    while (!lines.isEmpty() && isBlank(lines.last()))
        lines.removeLast();
    while (!lines.isEmpty() && isBlank(lines.first()))
        lines.removeFirst();

    Shaper shaper(style, widestWord, typesetter);
    ShapedText shaped{.ellipsis = &shaper.ellipsis()};
    for (const QStringView line : std::as_const(lines)) {
        if (style.closeUp && isBlank(line))
            continue;
        const bool isHeading =
            style.boldFirstLine && shaped.paragraphs.empty() && lines.size() > 1 && !isSentence(line);
        const Paragraph& paragraph = shaped.paragraphs.emplace_back(shaper.paragraph(line, isHeading));
        shaped.cellWidths.resize(std::max(shaped.cellWidths.size(), paragraph.cells.size()));
        for (size_t cell = 0; cell < paragraph.cells.size(); ++cell)
            shaped.cellWidths[cell] = std::max(shaped.cellWidths[cell], widthOf(paragraph.cells[cell]));
    }
    return shaped;
}

} // namespace yp
