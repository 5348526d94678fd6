/*
 * Turns the passages of a guide into blocks that are measured first and painted later. `blocksOf`
 * picks a builder for each passage; the builder breaks the text into lines, works out the height
 * and leaves a closure that does the drawing. The closures hold copies of what they draw, so a
 * block does not depend on the passage it came from. The caller supplies the top and the height
 * when it paints, and the space above is not part of that height.
 */
#include "make_guide/blocks.h"

#include "base/error.h"
#include "make_guide/type.h"

#include <QPainter>
#include <QRegularExpression>

namespace yp {
namespace {

constexpr double left = textArea.left();
constexpr double width = textArea.width();
constexpr double paragraphGap = 7;
constexpr double displayGap = 13;

Block textBlock(const QString& text, const Type& type, double spaceAbove)
{
    const Lines lines(text, type, width);
    return {spaceAbove, lines.height(), [=](QPainter& painter, double top, double) {
                lines.paint(painter, {left, top});
            }};
}

Block chapterHeading(const QString& title, int number)
{
    const Lines kicker(QString("CHAPTER %1").arg(number),
                       {.family = captionFamily, .size = 10, .color = accent, .bold = true, .tracking = 0.08}, width);
    const Lines headline(title, {.family = headlineFamily, .size = 29, .leading = 1.3, .bold = true}, width);
    // The double rule lies 2 below the headline, and the 9 more in the height keep the following
    // text clear of it.
    const double rule = kicker.height() + headline.height() + 2;
    const auto paint = [=](QPainter& painter, double top, double) {
        kicker.paint(painter, {left, top});
        headline.paint(painter, {left, top + kicker.height()});
        paintDoubleRule(painter, top + rule);
    };
    return {.height = rule + 9, .paint = paint, .staysWithNext = true, .level = 1, .title = title};
}

Block sectionHeading(const QString& title)
{
    Block block =
        textBlock(title, {.family = headlineFamily, .size = 16, .leading = 1.1, .color = accent, .bold = true}, 17);
    block.staysWithNext = true;
    block.level = 2;
    block.title = title;
    return block;
}

Block listItem(const QString& mark, const QString& text, double spaceAbove)
{
    constexpr double indent = 22;
    // The mark ends 7 before the text, in a column 22 - 7 = 15 wide. Further lines of the text
    // line up under its first line, not under the mark.
    const Lines sign(mark, {.color = accent, .bold = true, .alignment = Qt::AlignRight}, indent - 7);
    const Lines lines(text, {}, width - indent);
    return {spaceAbove, lines.height(), [=](QPainter& painter, double top, double) {
                sign.paint(painter, {left, top});
                lines.paint(painter, {left + indent, top});
            }};
}

Block tip(const QString& text)
{
    constexpr QPointF padding{14, 8};
    const Lines lines(text, {.size = 10}, width - 2 * padding.x());
    return {displayGap, lines.height() + 2 * padding.y(), [=](QPainter& painter, double top, double height) {
                painter.fillRect(QRectF(left, top, width, height), cream);
                painter.fillRect(QRectF(left, top, 2.5, height), accent);
                lines.paint(painter, QPointF(left, top) + padding);
            }};
}

/// The dashes under the header give the columns their shares of the width.
Block table(QStringList rows)
{
    constexpr QPointF padding{6, 3.5};
    // The second row must exist. It is taken out of this function's own copy, which leaves the
    // header and the body rows.
    const QString ruler = rows.takeAt(1);
    const QStringList dashes = ruler.split('|', Qt::SkipEmptyParts);

    std::vector<std::pair<QPointF, Lines>> cells;
    // Holds the top of each row and the foot of the last, so one entry more than there are rows.
    // Its last entry is where the next row begins.
    std::vector<double> rules{0};
    for (const QString& row : rows) {
        const Type header{.family = captionFamily, .size = 10, .color = accent, .bold = true};
        const Type type = cells.empty() ? header : Type{.size = 9.5, .leading = 1.35};
        double x = left;
        double height = 0;
        for (int column = 0; column < dashes.size(); ++column) {
            // The dashes are weighed against the whole ruler: `---|-----` gives 3/8 and 5/8 of the
            // width.
            const double share = width * dashes[column].count('-') / ruler.count('-');
            // Empty parts count here, unlike in the ruler, so a row must not begin with a bar. A
            // missing cell is simply empty.
            const Lines lines(row.section('|', column, column).trimmed(), type, share - 2 * padding.x());
            cells.emplace_back(QPointF(x, rules.back()) + padding, lines);
            height = std::max(height, lines.height());
            x += share;
        }
        rules.push_back(rules.back() + height + 2 * padding.y());
    }
    return {displayGap, rules.back(), [=](QPainter& painter, double top, double) {
                // Painted first and as thick as the header row, so that the thin lines and the
                // text lie on top of it.
                paintRule(painter, top, rules[1], cream);
                for (const double rule : rules)
                    paintRule(painter, top + rule, 0.5, hairline);
                for (const auto& [place, lines] : cells)
                    lines.paint(painter, place + QPointF(0, top));
            }};
}

/// Side by side, each over its caption.
Block pictures(const QStringList& items, const QString& folder)
{
    // Matches `[caption](file.png "50%")`. The file name holds no space, and the width is a
    // percentage of the picture's cell.
    static const QRegularExpression link(R"re(^\[(.*)\]\((\S+) "(\d+)%"\)$)re");
    constexpr double gutter = 14;
    constexpr double captionGap = 6;

    struct Figure {
        QImage picture;
        QSizeF size;
        Lines caption;
    };

    const auto count = static_cast<double>(items.size());
    // Gutters lie only between cells. Two pictures in a width of 400 get (400 + 14) / 2 - 14 = 193
    // each, and 193 + 14 + 193 = 400.
    const double cell = (width + gutter) / count - gutter;
    std::vector<Figure> figures;
    double tallest = 0;
    double captions = 0;
    for (const QString& item : items) {
        const QRegularExpressionMatch match = link.match(item);
        if (!match.hasMatch())
            throw Error("A picture needs a caption, a file and a width: " + item);
        const QImage picture = loadPicture(folder + '/' + match.captured(2));
        const QSizeF size = QSizeF(picture.size()) * cell * match.captured(3).toInt() / 100 / picture.width();
        const Type type{.size = 9, .leading = 1.3, .color = quiet, .italic = true, .alignment = Qt::AlignHCenter};
        figures.push_back({picture, size, Lines(match.captured(1), type, cell)});
        tallest = std::max(tallest, size.height());
        captions = std::max(captions, captionGap + figures.back().caption.height());
    }
    const auto paint = [=](QPainter& painter, double top, double height) {
        // The pictures stand on one common line, and their captions begin at the same distance
        // below it.
        const double foot = top + height - captions;
        for (double x = left; const auto& [picture, fullSize, caption] : figures) {
            // Only the pictures shrink, all by the same factor. With a tallest of 200 and captions
            // of 20, a height of 170 instead of 220 scales them by 150 / 200 = 0.75, the most that
            // `give` allows for.
            const QSizeF size = fullSize * (height - captions) / tallest;
            paintPicture(painter, {QPointF(x + (cell - size.width()) / 2, foot - size.height()), size}, picture);
            caption.paint(painter, {x, foot + captionGap});
            x += cell + gutter;
        }
    };
    return {.spaceAbove = displayGap, .height = tallest + captions, .paint = paint, .give = tallest / 4};
}

} // namespace

std::vector<Block> blocksOf(const std::vector<Passage>& passages, const QString& folder)
{
    using enum Passage::Kind;
    std::vector<Block> blocks;
    int chapters = 0;
    Passage::Kind previous = Paragraph;
    for (const auto& [kind, items] : passages) {
        // Only paragraphs and lists use this gap; headings, tips, tables and pictures bring their
        // own.
        const double gap = previous == Tip || previous == Table || previous == Pictures ? displayGap : paragraphGap;
        switch (kind) {
        case Chapter:
            blocks.push_back(chapterHeading(items.first(), ++chapters));
            break;
        case Section:
            blocks.push_back(sectionHeading(items.first()));
            break;
        case Paragraph: {
            const Type opening{.size = 12, .color = quiet, .italic = true};
            blocks.push_back(textBlock(items.first(), previous == Chapter ? opening : Type{}, gap));
            // A paragraph that ends in a colon introduces what follows, so the two are kept
            // together.
            blocks.back().staysWithNext = items.first().endsWith(':');
            break;
        }
        case Steps:
        case Points:
            // Each item is a block of its own, so a list can be split between items. Only the
            // first takes the full gap.
            for (int i = 0; i < items.size(); ++i)
                blocks.push_back(listItem(kind == Steps ? QString("%1.").arg(i + 1) : "•", items[i], i == 0 ? gap : 4));
            break;
        case Tip:
            blocks.push_back(tip(items.first()));
            break;
        case Table:
            blocks.push_back(table(items));
            break;
        case Pictures:
            blocks.push_back(pictures(items, folder));
            break;
        }
        previous = kind;
    }
    return blocks;
}

QImage loadPicture(const QString& path)
{
    const QImage picture(path);
    // QImage does not throw for a missing or unreadable file but is null, and a null picture would
    // have no width to scale by.
    if (picture.isNull())
        throw Error("Cannot read the picture " + path);
    return picture.convertToFormat(QImage::Format_RGB32);
}

} // namespace yp
