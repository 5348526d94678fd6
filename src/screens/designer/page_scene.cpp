/*
 * Keeps a laid-out copy of the design with its sample values and paints it, first the page and
 * then the designer's marks. update() copies the document's design, lets the tool sketch its
 * unfinished edit into the copy, and lays out again when design or values differ from the stored
 * ones. The paint methods are const and read that stored state, so an edit shows only after
 * update() has run. Frames are held in points, and the view transform turns them into pixels.
 */
#include "screens/designer/page_scene.h"

#include "core/designer/handles.h"
#include "report/field_text.h"
#include "report/layout.h"

#include <QPainter>

namespace yp {
namespace {

// Paper is white in every theme, so what is drawn on it takes nothing from the palette.
constexpr QColor selectionInk(0x1f, 0x6f, 0xd0);
constexpr QColor selectionWash(0x1f, 0x6f, 0xd0, 20);
constexpr QColor guideInk(0xe0, 0x3a, 0x8c);
constexpr QColor blankInk(0x90, 0x96, 0xa0);
constexpr QColor inchLine(0xd3, 0xdf, 0xec);
constexpr QColor gridLine(0xee, 0xf3, 0xf8);

/// Through the middle of pixels, so that a hairline is sharp.
QRectF crisp(const QRectF& frame)
{
    // Both corners are rounded before the shift, so an edge from 10.2 to 50.7 is drawn from 10.5
    // to 51.5.
    return QRectF(QPointF(frame.topLeft().toPoint()), QPointF(frame.bottomRight().toPoint())).translated(0.5, 0.5);
}

void paintGrid(QPainter& painter, const QRect& paper, double scale)
{
    // Below 6 pixels to a grid step every second line is left out: at 5 pixels the lines stand 10
    // apart. Inch lines come second in the loop and so cover the grid lines they fall on.
    const int every = gridStep * scale >= 6 ? 1 : 2;
    for (const auto& [step, color] : {std::pair(every * gridStep, gridLine), {pointsPerInch, inchLine}}) {
        for (double x = step * scale; x < paper.width() - 1; x += step * scale)
            painter.fillRect(paper.left() + qRound(x), paper.top(), 1, paper.height(), color);
        for (double y = step * scale; y < paper.height() - 1; y += step * scale)
            painter.fillRect(paper.left(), paper.top() + qRound(y), paper.width(), 1, color);
    }
}

void paintOutline(QPainter& painter, const QTransform& view, const PlacedObject& placed)
{
    // A line runs between two corners of its frame, so a rectangle would show the wrong shape.
    if (isLine(placed.object))
        painter.drawLine(view.map(QLineF(placed.frame.topLeft(), placed.frame.bottomRight())));
    else
        painter.drawRect(crisp(view.mapRect(placed.frame)));
}

void paintGuides(QPainter& painter, const QTransform& view, const QRectF& paper, const Guides& guides)
{
    painter.setPen(guideInk);
    if (guides.x)
        painter.drawRect(crisp(view.mapRect(QRectF(*guides.x, 0, 0, paper.height()))));
    if (guides.y)
        painter.drawRect(crisp(view.mapRect(QRectF(0, *guides.y, paper.width(), 0))));
}

} // namespace

void PageScene::update(const CanvasTool& tool)
{
    Template design = document_.design();
    tool.sketch(design);
    if (design == design_ && document_.sample().values() == values_)
        return;
    // Stored before the layout, which reads these copies and not the document.
    design_ = std::move(design);
    values_ = document_.sample().values();
    page_ = layOut(design_, values_, typesetter_);
}

void PageScene::paintPage(QPainter& painter, const QTransform& view, bool withGrid) const
{
    const QRect paper = view.mapRect(paperOf(design_)).toRect();
    // Four frames, each a pixel larger all round than the one before and all moved down by one,
    // overlap to a shadow that is darkest next to the paper.
    for (int spread = 1; spread <= 4; ++spread)
        painter.fillRect(paper.adjusted(-spread, 1 - spread, spread, 1 + spread), QColor(0, 0, 0, 9));
    painter.fillRect(paper, Qt::white);
    if (withGrid)
        paintGrid(painter, paper, view.m11());

    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // The page paints in points, so the view is on the painter for this call alone; paintBlanks()
    // maps its own frames and needs pixels again. The render hints are set before save() and so
    // outlast restore().
    painter.save();
    painter.setTransform(view, true);
    page_.paint(painter);
    painter.restore();
    paintBlanks(painter, view);
}

/// An object that has nothing to print for this recipient must still be found.
void PageScene::paintBlanks(QPainter& painter, const QTransform& view) const
{
    painter.setPen(QPen(blankInk, 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    for (const PlacedObject& placed : placedObjects(design_)) {
        const ReportObject& object = placed.object;
        if (!values_.satisfies(object.printWhen))
            continue;
        const bool lacksChart = object.kind == ReportObject::Kind::Chart && !values_.chart;
        const bool lacksInk = object.stroke.width <= 0 && !object.fill.isValid();
        const bool isShape = object.kind == ReportObject::Kind::Box || isLine(object);
        // A missing chart is marked whatever its stroke or fill. Other objects are marked only
        // without both, and then if they are shapes or texts with no passages for these values.
        if (lacksChart || (lacksInk && (isShape || (holdsText(object) && passagesOf(object, values_).empty()))))
            paintOutline(painter, view, placed);
        if (lacksChart)
            painter.drawText(view.mapRect(placed.frame), Qt::AlignCenter | Qt::TextWordWrap,
                             "The chart prints here when the template has one for the date.");
    }
}

void PageScene::paintMarks(QPainter& painter, const QTransform& view, const CanvasTool::Feedback& feedback) const
{
    painter.setBrush(Qt::NoBrush);
    paintGuides(painter, view, paperOf(design_), feedback.guides);
    if (feedback.hovered) {
        painter.setPen(selectionInk.lighter(150));
        for (const PlacedObject& placed : placedObjects(design_, {*feedback.hovered}))
            paintOutline(painter, view, placed);
    }

    const std::vector<PlacedObject> selected = placedObjects(design_, document_.selection());
    for (const PlacedObject& placed : selected) {
        // Dashes tell that the present values do not meet the object's condition for printing.
        const bool prints = values_.satisfies(placed.object.printWhen);
        painter.setPen(QPen(selectionInk, isLine(placed.object) ? 2 : 1, prints ? Qt::SolidLine : Qt::DashLine));
        painter.setBrush(selected.size() > 1 && holdsText(placed.object) ? selectionWash : QBrush());
        paintOutline(painter, view, placed);
    }

    // The loop above can leave a dashed or thicker pen behind.
    painter.setPen(selectionInk);
    if (selected.size() == 1) {
        painter.setBrush(Qt::white);
        // The second argument is points per pixel, 0.5 at a view scale of 2. The squares are built
        // after mapping, so they stay 6 pixels wide at any zoom.
        for (const Handle& handle : handlesOf(selected.front(), 1 / view.m11()))
            painter.drawRoundedRect(crisp({view.map(handle.at) - QPointF(3, 3), QSizeF(6, 6)}), 1, 1);
    }
    if (feedback.band) {
        painter.setBrush(selectionWash);
        painter.drawRect(crisp(view.mapRect(*feedback.band)));
    }
}

} // namespace yp
