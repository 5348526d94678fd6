/*
 * Draws a card insert from its template file, either large with labelled blocks or small on its
 * sheet of paper. setInsert() only notes the insert and drops the old drawing; the next
 * paintEvent() calls read(), which loads the template, finds the labelled blocks and lays out the
 * ornaments. The result is kept in drawing_ for later paints. Painting then scales template
 * coordinates to the widget.
 */
#include "screens/templates/insert_sketch.h"

#include "base/error.h"
#include "report/field_text.h"
#include "report/layout.h"
#include "report/template_file.h"
#include "screens/content_screens/card_layouts.h"
#include "screens/look/shades.h"

#include <QPainter>

#include <array>

namespace yp {
namespace {

/// The name of a printed value, and the label of the block that prints it.
using BlockLabels = std::vector<std::pair<QString, QString>>;

// Pairs the variables of a design with their labels. `design` counts from 1, and at() throws for
// one that does not exist. The slots come before the three common names, so a slot's label wins if
// a variable is in both.
BlockLabels blockLabels(int design)
{
    BlockLabels labels;
    for (const CardSlot& slot : cardLayouts().at(design - 1).slots)
        labels.emplace_back(slot.variable, slot.label);
    labels.insert(labels.end(), {{"txt102_2", "Message"}, {"person", "Person's Name"}, {"lttr_date", "Birthday Date"}});
    return labels;
}

QString labelOf(const ReportObject& object, const BlockLabels& labels)
{
    // Objects other than fields get no names, hence no label, and do not become blocks.
    const QStringList names = object.kind == ReportObject::Kind::Field ? namesIn(object.text) : QStringList();
    const auto found = std::ranges::find_if(labels, [&](const auto& each) { return names.contains(each.first); });
    return found == labels.end() ? QString() : found->second;
}

/// Grey bars that stand for centred lines of text.
void paintTextLines(QPainter& painter, const QRectF& area, const QColor& colour)
{
    constexpr double pitch = 14;
    constexpr std::array lengths{0.96, 0.88, 1.0, 0.62, 0.92, 0.98, 0.74};
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    // Draws only bars whose whole pitch fits: a height of 40 takes two, since 28 fits and 42 does
    // not. In an area 200 wide they are 192 and 176 long.
    for (std::size_t line = 0; (line + 1) * pitch <= area.height(); ++line) {
        const double length = area.width() * lengths[line % lengths.size()];
        painter.drawRoundedRect(QRectF(area.center().x() - length / 2, area.top() + line * pitch, length, 4), 2, 2);
    }
}

} // namespace

InsertSketch::InsertSketch(const Session& session, View view) : session_(session), view_(view)
{
    setMinimumSize(InsertSketch::sizeHint());
}

void InsertSketch::setInsert(CardInsert insert)
{
    insert_ = insert;
    drawing_.reset();
    QStringList labels;
    for (const auto& [name, label] : blockLabels(insert.design))
        labels << label;
    // paintEvent() also writes this name in the widget when there is no drawing.
    setAccessibleName(view_ == View::Insert ? labels.join(", ") : insert.name());
    update();
}

QSize InsertSketch::sizeHint() const
{
    return view_ == View::Insert ? QSize(570, 405) : QSize(160, 160);
}

std::optional<InsertSketch::Drawing> InsertSketch::read() const
{
    Template design;
    try {
        design = loadTemplate(pathIn(session_.reportFolder(), insert_.key() + ".FRX"));
    } catch (const Error&) {
        return {}; // choosing and printing it will say what is wrong
    }

    Drawing drawing;
    const BlockLabels labels = blockLabels(insert_.design);
    QRectF written;
    for (const Band& band : design.bands) {
        for (const ReportObject& object : band.objects) {
            // Every object counts here, labelled or not, so the trimmed area is the union of all
            // frames.
            drawing.trimmed |= object.frame;
            if (const QString label = labelOf(object, labels); !label.isEmpty()) {
                const TextStyle& style = object.style;
                drawing.blocks.push_back(
                    {label, object.frame, style.heading.color.isValid() ? style.heading.color : style.color});
                written |= object.frame;
            }
        }
    }
    if (drawing.blocks.empty())
        return {};
    // If all labelled blocks start right of the middle, the left half gets a note. With a trimmed
    // area from 0 to 400 and the first block at 210, the note covers 0 to 200. Its invalid colour
    // tells paintBlock() that no content prints there.
    if (written.left() > drawing.trimmed.center().x()) {
        const QRectF leftSide(drawing.trimmed.topLeft(), QSizeF(drawing.trimmed.width() / 2, drawing.trimmed.height()));
        drawing.blocks.push_back({"This side is blank", leftSide, {}});
    }
    Typesetter typesetter;
    drawing.ornaments = layOut(design, {}, typesetter);
    return drawing;
}

void InsertSketch::paintBlock(QPainter& painter, const Block& block) const
{
    constexpr double labelHeight = 40;
    const bool holdsContent = block.colour.isValid();
    const QRectF frame = block.frame.adjusted(0, 1.5, 0, -1.5);
    QRectF labelFrame = frame;
    if (holdsContent) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(mixed(Qt::white, block.colour, view_ == View::Insert ? 0.08 : 0.25));
        painter.drawRoundedRect(frame, 5, 5);
        // Bars need room below the label. A block 100 high has a frame of 97, which leaves 49
        // under the label strip and so holds three bars. A lower block has its label centred in
        // the whole frame.
        if (view_ == View::Insert && frame.height() > 2 * labelHeight) {
            labelFrame.setHeight(labelHeight);
            paintTextLines(painter, frame.adjusted(22, labelHeight + 4, -22, -4), mixed(Qt::white, block.colour, 0.2));
        }
    }
    // At sheet size the tint alone marks a block, and the note about a blank side is left out.
    if (view_ == View::Sheet)
        return;

    QFont type = font();
    type.setPixelSize(17);
    type.setWeight(holdsContent ? QFont::DemiBold : QFont::Normal);
    painter.setFont(type);
    painter.setPen(holdsContent ? block.colour : QColor(Qt::darkGray));
    painter.drawText(labelFrame, Qt::AlignCenter, block.label);
}

void InsertSketch::paintEvent(QPaintEvent*)
{
    // A failed read leaves drawing_ empty, so the next paint tries again.
    if (!drawing_)
        drawing_ = read();
    QPainter painter(this);
    if (!drawing_) {
        painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, accessibleName());
        return;
    }

    const QRectF shown = view_ == View::Insert ? drawing_->trimmed : QRectF({}, drawing_->ornaments.size());
    // The smaller ratio lets the whole area fit. An area of 280 by 400 in a widget of 570 by 405
    // is scaled by 403/400, not 568/280. The two pixels held back leave room for the edge.
    const double scale = std::min((width() - 2) / shown.width(), (height() - 2) / shown.height());
    painter.setRenderHint(QPainter::Antialiasing);
    // The painter applies these to a point in reverse order: the middle of the shown area goes to
    // the origin, is scaled there, and lands in the middle of the widget.
    painter.translate(QRectF(rect()).center());
    painter.scale(scale, scale);
    painter.translate(-shown.center());

    // A pen of width 0 stays one pixel wide at whatever scale.
    const QPen edge(outlineColour(palette()), 0);
    painter.setPen(edge);
    painter.setBrush(view_ == View::Insert ? Qt::white : QColor(0xe9, 0xe9, 0xe9));
    painter.drawRect(shown);
    painter.setBrush(Qt::white);
    painter.drawRect(drawing_->trimmed);
    for (const Block& block : drawing_->blocks)
        paintBlock(painter, block);
    // Painted last, so that the block tints do not cover the ornaments.
    drawing_->ornaments.paint(painter);
}

} // namespace yp
