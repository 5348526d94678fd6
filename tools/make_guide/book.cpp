/*
 * Spreads the blocks over Letter pages and prints them, with a cover and a contents page before
 * them, into a PDF held in memory. All pages are planned before anything is painted, because the
 * contents page precedes the chapters and must already know their page numbers. A sheet's index
 * plus firstTextPage is its page number, in the contents and in the foot alike. The painting
 * helpers keep no state of their own: each gets the painter and places what it draws in points
 * from the paper's top left corner.
 */
#include "make_guide/book.h"

#include "base/error.h"
#include "core/shell/maker.h"
#include "make_guide/type.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

namespace yp {
namespace {

constexpr auto bookTitle = "Yesterpress User Guide";
constexpr int firstTextPage = 3; // after cover and contents
constexpr double left = textArea.left();
constexpr double width = textArea.width();

// Points into the vector given to printBook, which must stay unchanged until the last sheet is
// painted. The height is what paginate granted, which can be less than the block's own.
struct Placed {
    const Block* block;
    double top;
    double height;
};

using Sheet = std::vector<Placed>;

/// The least room for a block and those that it must stay with.
double roomFor(std::vector<Block>::const_iterator block, std::vector<Block>::const_iterator end)
{
    // A block may shrink by its give, so space 10, height 100 and give 30 ask for 80. Where it
    // stays with the next one, the recursion adds that one's need too, and so on to the end of the
    // chain, so that a heading moves to a new page along with what follows it.
    const double own = block->spaceAbove + block->height - block->give;
    return block->staysWithNext && block + 1 != end ? own + roomFor(block + 1, end) : own;
}

std::vector<Sheet> paginate(const std::vector<Block>& blocks)
{
    std::vector<Sheet> sheets;
    double y = 0;
    for (auto block = blocks.begin(); block != blocks.end(); ++block) {
        // The test for no sheets comes first, so the first block opens a page whatever its level
        // and back() below has a sheet to return. A block that opens a page drops its space above.
        if (sheets.empty() || block->level == 1 || y + roomFor(block, blocks.end()) > textArea.bottom()) {
            sheets.emplace_back();
            y = textArea.top();
        } else {
            y += block->spaceAbove;
        }
        // What is left of the page caps the height. The text area ends at 730, so at y = 700 a
        // block of height 50 and give 25 gets 30, which is within its give.
        const double height = std::min(block->height, textArea.bottom() - y);
        // The 0.01 absorbs rounding in the sums. The current sheet is already in the vector, hence
        // the 1 taken off for its page number.
        if (height < block->height - block->give - 0.01)
            throw Error(
                QString("Something on page %1 is taller than the page.").arg(firstTextPage + sheets.size() - 1));
        sheets.back().push_back({&*block, y, height});
        y += height;
    }
    return sheets;
}

void paintCover(QPainter& painter, const QImage& picture)
{
    // The type is taken by value, so centring it changes a copy.
    const auto centred = [&](double y, const QString& text, Type type) {
        type.alignment = Qt::AlignHCenter;
        Lines(text, type, width).paint(painter, {left, y});
    };
    painter.fillRect(QRectF({}, paperSize), cream);
    centred(44, "Yesterpress", {.family = "Blankenburg_UNZ1A", .size = 78, .leading = 1.3});
    paintDoubleRule(painter, 152);
    centred(160, "PROFESSIONAL  •  CRADLEWICK  •  FALVORIA", {.family = captionFamily, .size = 11, .tracking = 0.08});
    paintRule(painter, 179, 0.5, ink);
    centred(190, "User Guide", {.family = headlineFamily, .size = 40, .color = accent, .bold = true});
    centred(244, "Keepsakes of the day it all began", {.family = "Dancing Script", .size = 21, .color = quiet});

    // The picture fits into 480 by 410 points with its proportions kept. One of 1700 by 2200
    // becomes about 317 by 410 and starts at x = 148; its lower edge, at 704 at most, stays above
    // the line at 730.
    const QSizeF size = QSizeF(picture.size()).scaled(width, 410, Qt::KeepAspectRatio);
    paintPicture(painter, {QPointF((paperSize.width() - size.width()) / 2, 294), size}, picture);
    centred(730, QString("Quillory  •  ") + webAddress, {.family = captionFamily, .size = 11, .color = quiet});
}

/// In two columns, with half of the chapters in each.
void paintContents(QPainter& painter, const std::vector<Sheet>& sheets)
{
    constexpr double gutter = 32;
    constexpr double column = (width - gutter) / 2;
    constexpr double top = textArea.top() + 58;
    Lines("Contents", {.family = headlineFamily, .size = 29, .leading = 1.3, .bold = true}, width)
        .paint(painter, {left, textArea.top() + 14});
    paintDoubleRule(painter, top - 4);

    // Looking at the first block of each sheet is enough, as paginate starts a new sheet for every
    // block of level 1 and leaves no sheet empty.
    const auto chapters = std::ranges::count(sheets, 1, [](const Sheet& sheet) { return sheet.front().block->level; });
    QPointF at(left, top);
    int chapter = 0;
    for (int page = firstTextPage; const Sheet& sheet : sheets) {
        for (const Placed& placed : sheet) {
            // Blocks of level 0 have no entry in the contents.
            if (placed.block->level == 0)
                continue;
            Type type{.size = 10.5, .leading = 1.8};
            if (placed.block->level == 1) {
                // The count is compared before it is raised. Of 7 chapters, 7 / 2 = 3 stay on the
                // left, and the fourth, met with the count at 3, moves the position to the top of
                // the right column.
                if (chapter++ == chapters / 2)
                    at = {left + column + gutter, top};
                at.ry() += 20;
                type = {.family = headlineFamily, .size = 13.5, .leading = 1.5, .color = accent, .bold = true};
            }
            // Set 20 points narrower than the column, so that a long title breaks before it
            // reaches the page number, which is set against the column's right edge from the same
            // position.
            const Lines title(placed.block->title, type, column - 20);
            type.alignment = Qt::AlignRight;
            const Lines number(QString::number(page), type, column);
            title.paint(painter, at);
            number.paint(painter, at);
            // The 10 is a gap of 5 at either end. In the column of 224, a title 100 wide and a
            // number 10 wide leave a line of 104, from 105 to 209, and the number starts at 214.
            const double leader = column - title.naturalWidth() - number.naturalWidth() - 10;
            painter.fillRect(QRectF(at + QPointF(title.naturalWidth() + 5, number.height() * 0.7), QSizeF(leader, 0.4)),
                             hairline);
            at.ry() += title.height();
        }
        ++page;
    }
}

void paintFoot(QPainter& painter, const QString& chapter, int page)
{
    constexpr double y = textArea.bottom() + 16;
    Type type{.family = captionFamily, .size = 9, .color = quiet};
    paintRule(painter, y, 0.5, hairline);
    Lines(bookTitle + ("  •  " + chapter), type, width).paint(painter, {left, y + 4});
    type.alignment = Qt::AlignRight;
    // The asterisks are the bold mark that Lines understands, not printed characters.
    Lines(QString("**%1**").arg(page), type, width).paint(painter, {left, y + 4});
}

/// A guide that differed from build to build would make every installation a data update. Blanks keep the offsets.
void blankCreationDate(QByteArray& pdf)
{
    // A PDF date is a string in parentheses, so the blanks run through the closing one. Without
    // the entry the bytes stay as they are.
    const qsizetype start = pdf.indexOf("/CreationDate");
    if (start >= 0)
        std::fill(pdf.begin() + start, pdf.begin() + pdf.indexOf(')', start) + 1, ' ');
}

} // namespace

QByteArray printBook(const std::vector<Block>& blocks, const QImage& coverPicture)
{
    const std::vector<Sheet> sheets = paginate(blocks);

    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setTitle(bookTitle);
    // At 72 dots per inch a device unit is one point, so the lengths in type.h apply as they are.
    // The empty margins below put the origin at the paper's corner.
    writer.setResolution(72);
    writer.setPageLayout({QPageSize(QPageSize::Letter), QPageLayout::Portrait, {}});
    QPainter painter(&writer);
    // Without this hint pictures may be stored in the PDF as JPEG, which blurs small text in them.
    painter.setRenderHint(QPainter::LosslessImageRendering);

    paintCover(painter, coverPicture);
    writer.newPage();
    paintContents(painter, sheets);
    paintFoot(painter, "Contents", firstTextPage - 1);
    // Kept from sheet to sheet, so that a page on which a chapter merely continues still shows its
    // title in the foot.
    QString chapter;
    for (int page = firstTextPage; const Sheet& sheet : sheets) {
        writer.newPage();
        if (sheet.front().block->level == 1)
            chapter = sheet.front().block->title;
        for (const auto& [block, top, height] : sheet)
            block->paint(painter, top, height);
        paintFoot(painter, chapter, page++);
    }
    // Ending the painter writes the closing parts of the PDF into the buffer, so it must come
    // before the bytes are changed or returned.
    if (!painter.end())
        throw Error("The guide could not be printed.");
    blankCreationDate(pdf);
    return pdf;
}

} // namespace yp
