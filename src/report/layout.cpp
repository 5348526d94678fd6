/*
 * Places a template's objects on pages, band by band. A single page gets its three bands in turn;
 * a list goes through RowFlow, which puts down one detail band a row and begins pages as they
 * fill, and gets its headers and footers afterwards. An object's frame is moved to its band's
 * corner, then its box is drawn, and its text, picture or chart on top. What is drawn ends up as
 * marks on a Page, with the Typesetter passed along for texts, pictures and charts.
 */
#include "report/layout.h"

#include "report/drawing/chart_drawing.h"
#include "report/drawing/shapes.h"
#include "report/field_text.h"
#include "report/text/text_block.h"

#include <algorithm>

namespace yp {
namespace {

using Kind = ReportObject::Kind;

// In points. It absorbs rounding in sums of heights, so that a last row which exactly reaches the
// footer still stays on its page.
constexpr double tolerance = 0.01;

TextBlock textBlockOf(const ReportObject& object, const QRectF& frame, const PageValues& values)
{
    const double padding = object.padding;
    return {passagesOf(object, values), object.style, frame.adjusted(padding, padding, -padding, -padding), object.id};
}

void drawPicture(Page& page, const QImage& image, const QRectF& frame)
{
    if (image.isNull())
        return;
    // An image of 200 by 100 in a frame of 50 by 50 becomes 50 by 25, and is then centred with
    // 12.5 points free above and below.
    QRectF fitted({}, QSizeF(image.size()).scaled(frame.size(), Qt::KeepAspectRatio));
    fitted.moveCenter(frame.center());
    page.add(PictureMark{image, fitted});
}

void placeObject(Page& page, const Template& design, const ReportObject& object, QPointF corner,
                 const PageValues& values, Typesetter& typesetter)
{
    const QRectF placed = object.frame.translated(corner);
    // A line is drawn before the frame is normalized, since a negative width or height gives its
    // direction. Normalizing would turn a rising line into a falling one.
    if (object.kind == Kind::Line)
        return drawLine(page, {placed.topLeft(), placed.bottomRight()}, object.stroke);

    const QRectF frame = placed.normalized();
    const double border = object.stroke.width;
    // Pictures and charts stay within the border: with one of 2 points, a frame 100 wide leaves
    // them 96. Text is given the whole frame, less its padding.
    const QRectF inside = frame.adjusted(border, border, -border, -border);
    drawBox(page, frame, object);
    if (object.kind == Kind::Label || object.kind == Kind::Field)
        setText(page, textBlockOf(object, frame, values), typesetter);
    else if (object.kind == Kind::Picture)
        drawPicture(page, typesetter.picture(design.pictures.value(object.picture)), inside);
    else if (object.kind == Kind::Chart && values.chart)
        drawChart(page, *values.chart, inside, object.style.font, object.id, typesetter);
}

/// Most objects of a page look as they did on an earlier one.
void stampObject(Page& page, const Template& design, const ReportObject& object, QPointF corner,
                 const PageValues& values, Typesetter& typesetter)
{
    if (object.kind == Kind::Picture || object.kind == Kind::Chart)
        return placeObject(page, design, object, corner, values, typesetter);
    // The callback draws on the page it is handed, which need not be the one passed to stamp().
    typesetter.stamp(page, object, corner, values,
                     [&](Page& ink) { placeObject(ink, design, object, corner, values, typesetter); });
}

double bandHeight(const Template& design, Band::Kind kind)
{
    const Band* band = findBand(design, kind);
    // A missing band takes no height, so the detail area reaches up or down to the margin.
    return band ? band->height : 0;
}

void placeBand(Page& page, const Template& design, Band::Kind kind, const PageValues& values, Typesetter& typesetter)
{
    const Band* band = findBand(design, kind);
    if (!band)
        return;
    for (const ReportObject& object : band->objects) {
        if (values.satisfies(object.printWhen))
            stampObject(page, design, object, bandCorner(design, kind), values, typesetter);
    }
}

double detailTop(const Template& design)
{
    return design.page.topMargin + bandHeight(design, Band::Kind::PageHeader);
}

double footerTop(const Template& design)
{
    return design.page.size.height() - design.page.bottomMargin - bandHeight(design, Band::Kind::PageFooter);
}

PageValues numbered(PageValues values, size_t pageno, size_t pagecount)
{
    // The values are a copy, so the caller's stay without page numbers. A value already named
    // pageno or pagecount is replaced in it.
    values.setText("pageno", QString::number(pageno));
    values.setText("pagecount", QString::number(pagecount));
    return values;
}

/// Places detail bands across and down, beginning pages as it needs them.
class RowFlow {
public:
    RowFlow(const Template& design, const Band& detail, std::vector<Page>& pages, Typesetter& typesetter)
        : design_(design), detail_(detail), pages_(pages), typesetter_(typesetter), top_(detailTop(design))
    {
    }

    void add(const PageValues& values)
    {
        // The line of bands is full. With three columns, the fourth row goes back to column 0,
        // below the lowest end reached so far.
        if (column_ == design_.page.columns) {
            column_ = 0;
            top_ = bottom_;
        }
        // Pages change only at the first column, so bands side by side stay together. A band at
        // the very top is placed even if it is too tall, because a new page would give it no more
        // room. With a detail area from 36 to 756 and bands 72 high, ten fit and the eleventh
        // begins a page.
        if (column_ == 0 && top_ > detailTop(design_) && top_ + detail_.height > footerTop(design_) + tolerance)
            beginPage();
        // This has to follow beginPage(), which resets both top_ and bottom_.
        bottom_ = std::max(bottom_, top_ + detail_.height);

        const QPointF corner(design_.page.leftMargin + column_++ * design_.page.columnPitch, top_);
        std::vector<const ReportObject*> running;
        for (const ReportObject& object : detail_.objects) {
            if (!values.satisfies(object.printWhen))
                continue;
            if (object.runsOn)
                running.push_back(&object);
            else
                placeObject(pages_.back(), design_, object, corner, values, typesetter_);
        }
        // Running texts come last because they may begin pages. The row's other objects are placed
        // on pages_.back() and would otherwise land on a later page than the row's start.
        for (const ReportObject* object : running)
            runOn(*object, corner, values);
    }

private:
    void beginPage()
    {
        // Growing the vector may move its pages, so they are reached through pages_.back() each
        // time and no reference is held across this call.
        pages_.emplace_back(design_.page.size);
        top_ = bottom_ = detailTop(design_);
    }

    void runOn(const ReportObject& object, QPointF corner, const PageValues& values)
    {
        TextBlock block = textBlockOf(object, object.frame.translated(corner), values);
        for (size_t line = 0;;) {
            // Running text may go down to the footer, whatever the height of its own frame.
            block.frame.setBottom(footerTop(design_));
            const RunOn set = setRunningText(pages_.back(), block, line, typesetter_);
            if (!set.nextLine) {
                // The space that the band leaves below the object is kept below the text: in a
                // band 40 high whose object ends at 30, a text that ends at 500 puts bottom_ at
                // 510 or lower.
                bottom_ = std::max(bottom_, block.frame.top() + set.height + detail_.height - object.frame.bottom());
                return;
            }
            line = *set.nextLine;
            beginPage();
            // Later pages continue at the top of the detail area, with the left and right edges
            // unchanged.
            block.frame.setTop(top_);
        }
    }

    const Template& design_;
    const Band& detail_;
    std::vector<Page>& pages_;
    Typesetter& typesetter_;
    int column_ = 0;
    double top_;
    double bottom_ = 0;
};

} // namespace

Page layOut(const Template& design, const PageValues& values, Typesetter& typesetter)
{
    typesetter.trim();
    Page page(design.page.size);
    const PageValues all = numbered(values, 1, 1);
    placeBand(page, design, Band::Kind::PageHeader, all, typesetter);
    placeBand(page, design, Band::Kind::Detail, all, typesetter);
    placeBand(page, design, Band::Kind::PageFooter, all, typesetter);
    return page;
}

std::vector<Page> layOut(const Template& design, const PageValues& values, const std::vector<PageValues>& rows,
                         Typesetter& typesetter)
{
    // The first page exists before any row, so an empty list still prints its header and footer.
    std::vector<Page> pages{Page(design.page.size)};
    if (const Band* detail = findBand(design, Band::Kind::Detail)) {
        RowFlow flow(design, *detail, pages, typesetter);
        for (const PageValues& row : rows) {
            typesetter.trim();
            PageValues all = values;
            // Where a row and the page share a name, the row's value wins.
            all.insert(row);
            flow.add(all);
        }
    }
    // Headers and footers come last, when the pages can be counted.
    for (size_t index = 0; index < pages.size(); ++index) {
        // These bands see the page's values but none of a row's.
        const PageValues all = numbered(values, index + 1, pages.size());
        placeBand(pages[index], design, Band::Kind::PageHeader, all, typesetter);
        placeBand(pages[index], design, Band::Kind::PageFooter, all, typesetter);
    }
    return pages;
}

QPointF bandCorner(const Template& design, Band::Kind kind)
{
    if (kind == Band::Kind::PageHeader)
        return {design.page.leftMargin, design.page.topMargin};
    return {design.page.leftMargin, kind == Band::Kind::Detail ? detailTop(design) : footerTop(design)};
}

Page layOutObject(const Template& design, const ReportObject& object, const PageValues& values, Typesetter& typesetter)
{
    typesetter.trim();
    Page page(design.page.size);
    // With an empty corner, the object's frame counts from the paper's corner and not from its
    // band's.
    placeObject(page, design, object, {}, values, typesetter);
    return page;
}

} // namespace yp
