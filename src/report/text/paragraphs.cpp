/*
 * Turns passages into paragraphs of shaped pieces, measured in ems so that one result can be
 * broken into lines at many sizes. shapeText runs a single Shaper over the passages in order; it
 * splits the text at blanks and hyphens, has a Typeface measure the pieces and hangs the spaces on
 * them. Pieces only point to words that the typefaces keep, so those typefaces have to outlive the
 * result. The widest cell of each table column is gathered on the way, because line breaking takes
 * their sum off the column's width.
 */
#include "report/text/paragraphs.h"

#include <QTextBoundaryFinder>

#include <algorithm>
#include <numeric>

namespace yp {
namespace {

constexpr double bulletGap = 0.4;
constexpr double leadScale = 1.3;

/// The no-break space binds; control characters have no glyph and count as blanks.
bool separatesWords(QChar c)
{
    return c.unicode() <= ' ' || (c.unicode() >= 0x7f && c != QChar::Nbsp && c.isSpace());
}

/// A word that should not end a line: an initial, a short title, or a short word that opens a quotation.
bool leansOnNext(QStringView word, QChar next)
{
    // Before a digit this line alone decides: "No. 5" stays together, while "A. 5" may break
    // although "A." looks like an initial.
    if (word.endsWith('.') && next.isDigit())
        return word == u"No.";
    const bool isInitial = word.size() == 2 && word[0].isUpper() && word[1] == '.';
    // The size counts the opening mark, so "(The" still qualifies. An empty word, as between two
    // blanks, fails both startsWith tests, and back() is not reached.
    const bool opensQuotation =
        word.size() <= 4 && (word.startsWith(u'“') || word.startsWith('(')) && word.back().isLetter();
    constexpr QStringView titles[] = {u"St.", u"Mr.", u"Mrs.", u"Dr.", u"Vice"};
    return isInitial || opensQuotation || std::ranges::count(titles, word) > 0;
}

bool isBindingBlank(QStringView text, qsizetype at)
{
    if (text[at] != ' ' || at + 1 == text.size() || !text[at + 1].isLetterOrNumber())
        return false;
    // With no earlier blank, lastIndexOf gives -1 and the word starts at 0. The search looks
    // behind the current piece too, so in "Mr. J. Smith" both blanks bind and the name is one
    // piece.
    const QStringView before = text.first(at);
    return leansOnNext(before.sliced(before.lastIndexOf(' ') + 1), text[at + 1]);
}

/// Where the piece that begins at `start` ends: at a blank, or after a hyphen between two syllables.
qsizetype pieceEnd(QStringView text, qsizetype start)
{
    // `start` must not be at a blank, or the piece would be empty and the loop in append would
    // stand still; append skips blanks first.
    qsizetype end = start;
    while (end < text.size() && (!separatesWords(text[end]) || isBindingBlank(text, end))) {
        const QChar c = text[end++];
        // `end` is already past the hyphen here, so three characters must come before it and three
        // more must follow in the text. "well-known" gives "well-" and "known"; "re-enter" stays
        // whole.
        if ((c == '-' || c == u'—') && end - start > 3 && end + 2 < text.size() && text[end].isLower())
            break;
    }
    return end;
}

bool runsLeftward(QStringView letters)
{
    // `letters` must not be empty. The first character is compared before the longer scan, so a
    // Hebrew word behind an opening bracket does not count as running leftward.
    constexpr char16_t firstHebrewLetter = 0x590;
    return letters.front() >= firstHebrewLetter && letters.isRightToLeft();
}

class Shaper {
public:
    Shaper(const TextStyle& style, double widestWord, Typesetter& typesetter)
        : style_(style), widestWord_(widestWord), typesetter_(typesetter), plain_(typeface(style.bold))
    {
    }

    Paragraph paragraph(const Passage& passage)
    {
        Paragraph paragraph{.role = passage.role, .opensSection = passage.opensSection, .align = style_.align};
        // Has to be set before the shaping below, since appendWord uses scale_ to compare a word
        // with the column.
        scale_ = paragraph.scale = paragraph.isHeading()                 ? style_.heading.scale
                                   : passage.role == Passage::Role::Lead ? leadScale
                                                                         : 1;
        if (passage.role == Passage::Role::Text)
            shapeBody(paragraph, passage);
        else
            shapeDisplay(paragraph, passage);
        return paragraph;
    }

    const Word& ellipsis() { return plain_.word(u"…"); }

private:
    Typeface& typeface(bool bold) { return typesetter_.typeface(style_.font, bold, style_.italic, style_.tracking); }

    void shapeBody(Paragraph& paragraph, const Passage& passage)
    {
        const QString text = style_.capitals ? passage.text.toUpper() : passage.text;
        const QList<QStringView> cells = QStringView(text).split('\t');
        // The bold opening may reach past the first cell, and then the later cells are bold as
        // well: for "Total" and "12" with a tab between and a boldLength of 8, `bold` is 5, and 8
        // > 5 makes "12" bold.
        const qsizetype bold = std::min(passage.boldLength, cells.first().size());
        if (bold > 0)
            append(paragraph.pieces, cells.first().first(bold), typeface(true));
        append(paragraph.pieces, cells.first().sliced(bold), plain_);
        for (const QStringView cell : cells.sliced(1))
            append(paragraph.cells.emplace_back(), cell, passage.boldLength > bold ? typeface(true) : plain_);

        paragraph.laterIndent = style_.hangingIndent;
        // Table rows, empty paragraphs and those with a bold opening get no bullet. Where there is
        // one, both indents become its width plus the gap, in place of the hanging indent, so that
        // later lines start under the first word.
        if (!style_.bullet.isEmpty() && passage.boldLength == 0 && cells.size() == 1 && !paragraph.pieces.empty()) {
            paragraph.bullet = &plain_.word(style_.bullet);
            paragraph.firstIndent = paragraph.laterIndent = paragraph.bullet->width + bulletGap;
        }
    }

    void shapeDisplay(Paragraph& paragraph, const Passage& passage)
    {
        const HeadingStyle& heading = style_.heading;
        const QString font = heading.font.isEmpty() ? style_.font : heading.font;
        if (paragraph.isHeading()) {
            paragraph.align = heading.align;
            append(paragraph.pieces, heading.capitals ? passage.text.toUpper() : passage.text,
                   typesetter_.typeface(font, heading.bold, heading.italic, heading.tracking));
        } else {
            paragraph.align = style_.align == Align::Justify ? heading.align : style_.align;
            append(paragraph.pieces, passage.text, typeface(true));
        }
    }

    void append(std::vector<Piece>& pieces, QStringView text, Typeface& face) const
    {
        pieces.reserve(pieces.size() + text.size() / 4);
        for (qsizetype start = 0; start < text.size();) {
            // A run of blanks sets the same pointer again and so counts as one space. Blanks
            // before the first piece have nothing to hang on and are dropped.
            if (separatesWords(text[start])) {
                if (!pieces.empty())
                    pieces.back().space = &face.space();
                ++start;
                continue;
            }
            const qsizetype end = pieceEnd(text, start);
            const QStringView letters = text.sliced(start, end - start);
            // Pieces are placed from left to right, so words that run the other way have to stay one piece.
            if (!pieces.empty() && runsLeftward(letters) && runsLeftward(pieces.back().word->text)) {
                // Each further leftward word is joined to the last piece in turn, so a whole
                // phrase can grow into one. It is shaped anew in the face now in use.
                const QString both = pieces.back().word->text + ' ' + letters.toString();
                pieces.pop_back();
                appendWord(pieces, both, face);
            } else {
                appendWord(pieces, letters, face);
            }
            start = end;
        }
    }

    void appendWord(std::vector<Piece>& pieces, QStringView letters, Typeface& face) const
    {
        const Word& word = face.word(letters);
        // The word's width is in the paragraph's own ems, the limit in the text's. At a scale of
        // 2, a word of 6 ems takes 12 and is split if the limit is 10.
        if (word.width * scale_ <= widestWord_) {
            pieces.push_back({&word});
            return;
        }
        // Going by graphemes keeps an accent with its letter. The parts get no space between them,
        // so a line may break after any of them.
        QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, letters);
        for (qsizetype start = 0, end = 0; (end = graphemes.toNextBoundary()) > 0; start = end)
            pieces.push_back({&face.word(letters.sliced(start, end - start))});
    }

    const TextStyle& style_;
    double widestWord_;
    double scale_ = 1; ///< Of the paragraph in hand.
    Typesetter& typesetter_;
    // Initialised through typeface(), which reads style_ and typesetter_, so it has to be declared
    // after both.
    Typeface& plain_;
};

} // namespace

double widthOf(Pieces pieces)
{
    // For widths of 2 and 3 with spaces of 0.25 after both, this gives 5.25. An empty span gives
    // 0, as back() is only reached inside the loop.
    double width = 0;
    for (const Piece& piece : pieces)
        width += piece.word->width + (piece.space && &piece != &pieces.back() ? piece.space->width : 0);
    return width;
}

double ShapedText::tableWidth() const
{
    // Starts from the gaps and adds the cells: columns of 2 and 3 ems take 1.6 + 5 = 6.6. Without
    // table columns it is 0.
    return std::accumulate(cellWidths.begin(), cellWidths.end(), leastCellGap * static_cast<double>(cellWidths.size()));
}

ShapedText shapeText(const Passages& text, const TextStyle& style, double widestWord, Typesetter& typesetter)
{
    Shaper shaper(style, widestWord, typesetter);
    ShapedText shaped{.ellipsis = &shaper.ellipsis()};
    for (const Passage& passage : text) {
        const Paragraph& paragraph = shaped.paragraphs.emplace_back(shaper.paragraph(passage));
        // Grows only, so a row with fewer cells leaves the widths found so far alone. Index 0 is
        // the second cell of a row, because the first is in `pieces`.
        shaped.cellWidths.resize(std::max(shaped.cellWidths.size(), paragraph.cells.size()));
        for (size_t cell = 0; cell < paragraph.cells.size(); ++cell)
            shaped.cellWidths[cell] = std::max(shaped.cellWidths[cell], widthOf(paragraph.cells[cell]));
    }
    return shaped;
}

} // namespace yp
