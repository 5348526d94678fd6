/*
 * Paints whole controls: buttons, menu entries, headers, tabs, progress bars, combo and spin
 * boxes, scroll bars and group boxes. Both draw methods first cast the option to the types they
 * may need, and a branch that reads such a type also checks that its cast succeeded. What no
 * branch takes goes to QProxyStyle, sometimes with an altered copy of the option or a changed
 * font. The helpers pick colours and positions from the option and leave the painting to the
 * shapes functions.
 */
#include "screens/look/paper_style.h"
#include "screens/look/shades.h"
#include "screens/look/shapes.h"

#include <QPainter>
#include <QStyleOption>

namespace yp {
namespace {

bool isAccented(const QStyleOptionButton& button)
{
    // A flat or disabled default button counts as plain, so its caption keeps the palette's own
    // button text colour.
    return button.features.testFlag(QStyleOptionButton::DefaultButton) &&
           !button.features.testFlag(QStyleOptionButton::Flat) && button.state.testFlag(QStyle::State_Enabled);
}

/// The default button, with its caption and icon in the colour that reads on the accent.
QStyleOptionButton onAccent(QStyleOptionButton button, double pixelRatio)
{
    // The option came in by value, so the widget's own option and palette stay as they were.
    button.palette.setBrush(QPalette::ButtonText, button.palette.highlightedText());
    // The icon is fixed to its Selected pixmap here, because the base style would otherwise choose
    // the mode from the button's state. The ratio keeps it sharp: a 16 by 16 icon at ratio 2 may
    // use 32 by 32 pixels.
    if (!button.icon.isNull())
        button.icon = button.icon.pixmap(button.iconSize, pixelRatio, QIcon::Selected);
    return button;
}

void drawMenuHighlight(QPainter& painter, const QStyleOption& option)
{
    // testFlags asks for both bits, so a disabled entry gets no wash even while it is selected.
    if (option.state.testFlags(QStyle::State_Selected | QStyle::State_Enabled))
        shapes::panel(painter, option.rect, washed(option.palette, QPalette::Button, 0.18));
}

void drawTab(QPainter& painter, const QStyleOption& option)
{
    if (option.state & QStyle::State_Selected) {
        // QRect::bottom() is the last row inside the rectangle, so starting two rows above it
        // makes the three-pixel bar end flush. A tab 100 by 30 at the origin gets a bar at x 4, y
        // 27, 92 wide, on rows 27 to 29.
        const QRect bar(option.rect.left() + 4, option.rect.bottom() - 2, option.rect.width() - 8, 3);
        shapes::panel(painter, bar, option.palette.highlight().color(), Qt::transparent, 1.5);
    } else if (option.state & QStyle::State_MouseOver) {
        shapes::panel(painter, option.rect.adjusted(2, 2, -2, -4), washed(option.palette, QPalette::Window, 0.08));
    }
}

void drawProgress(QPainter& painter, const QStyleOptionProgressBar& bar)
{
    // The caller has checked that maximum exceeds minimum, so the divisor is not zero. Progress
    // below the minimum, which QProgressBar uses after a reset, counts as none done. With limits 0
    // and 200, progress 50 gives 0.25, and a groove 160 wide is filled for 40.
    const double done = double(qMax(bar.progress, bar.minimum) - bar.minimum) / (bar.maximum - bar.minimum);
    QRectF filled = bar.rect;
    filled.setWidth(filled.width() * done);
    // Light enough for the percentage to read across it.
    shapes::panel(painter, filled, washed(bar.palette, QPalette::Window, bar.textVisible ? 0.45 : 1));
}

void drawComboBox(QPainter& painter, const QStyleOptionComboBox& box, const QRect& arrow)
{
    // An editable box is typed in, so it looks like a text field; otherwise the whole box is
    // pressed and looks like a button.
    if (box.editable)
        shapes::field(painter, box, box.palette.base().color());
    else
        shapes::button(painter, box, false);
    shapes::chevron(painter, arrow.translated(-2, 0), Qt::DownArrow, box.palette.buttonText().color());
}

void drawSpinBox(QPainter& painter, const QStyleOptionSpinBox& box, const QRect& up, const QRect& down)
{
    shapes::field(painter, box, box.palette.base().color());
    // The frame is already painted by now, so a box without buttons loses only its arrows.
    if (box.buttonSymbols == QAbstractSpinBox::NoButtons)
        return;
    const auto colour = [&](QAbstractSpinBox::StepEnabledFlag step) {
        // At the maximum the step-up flag is missing, so the up arrow fades to the outline colour
        // while the down arrow keeps the text colour.
        return box.stepEnabled & step ? box.palette.text().color() : outlineColour(box.palette);
    };
    shapes::chevron(painter, up.translated(-1, 1), Qt::UpArrow, colour(QAbstractSpinBox::StepUpEnabled));
    shapes::chevron(painter, down.translated(-1, -1), Qt::DownArrow, colour(QAbstractSpinBox::StepDownEnabled));
}

void drawScrollBar(QPainter& painter, const QStyleOptionSlider& bar, const QRect& slider)
{
    // Equal limits mean there is nothing to scroll, so no handle is painted.
    if (bar.minimum == bar.maximum)
        return;
    const bool lit = bar.state & (QStyle::State_MouseOver | QStyle::State_Sunken);
    // The smaller inset makes the handle grow by a pixel on every side when lit. The radius
    // follows it: a slider 14 wide is painted 8 wide with radius 3 at rest, and 10 wide with
    // radius 4 when lit.
    const int inset = lit ? 2 : 3;
    shapes::panel(painter, slider.adjusted(inset, inset, -inset, -inset),
                  mixed(bar.palette.mid().color(), bar.palette.text().color(), lit ? 0.4 : 0.1), Qt::transparent,
                  6 - inset);
}

} // namespace

void PaperStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                             const QWidget* widget) const
{
    const QPalette& palette = option->palette;
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    const auto* progress = qstyleoption_cast<const QStyleOptionProgressBar*>(option);

    if (element == CE_PushButtonBevel && button && !(button->features & QStyleOptionButton::HasMenu)) {
        if (button->features & QStyleOptionButton::Flat)
            shapes::flatButton(*painter, *button);
        else
            shapes::button(*painter, *button, isAccented(*button));
    } else if (element == CE_PushButtonLabel && button && isAccented(*button)) {
        const QStyleOptionButton label = onAccent(*button, painter->device()->devicePixelRatio());
        QProxyStyle::drawControl(element, &label, painter, widget);
    } else if (element == CE_MenuItem && item) {
        // The wash must come first, since the base style then paints the text, icon and tick over
        // it. Clearing State_Selected in the copy stops the base style from covering the wash with
        // its own highlight.
        drawMenuHighlight(*painter, *item);
        QStyleOptionMenuItem plain = *item;
        plain.state &= ~State_Selected;
        QProxyStyle::drawControl(element, &plain, painter, widget);
    } else if (element == CE_MenuBarItem && item) {
        // Nothing is left to the base style here: background, wash and caption are painted in that
        // order, and TextShowMnemonic turns the "&" in the caption into an underline.
        painter->fillRect(item->rect, palette.window());
        drawMenuHighlight(*painter, *item);
        drawItemText(painter, item->rect, Qt::AlignCenter | Qt::TextShowMnemonic, palette, item->state & State_Enabled,
                     item->text, QPalette::WindowText);
    } else if (element == CE_MenuBarEmptyArea || element == CE_ToolBar) {
        painter->fillRect(option->rect, palette.window());
        shapes::edge(*painter, option->rect, Qt::BottomEdge, ruleColour(palette));
    } else if (element == CE_HeaderSection || element == CE_HeaderEmptyArea) {
        painter->fillRect(option->rect, palette.alternateBase());
        shapes::edge(*painter, option->rect, Qt::BottomEdge, ruleColour(palette));
        if (element == CE_HeaderSection)
            shapes::edge(*painter, option->rect, Qt::RightEdge, palette.midlight().color());
    } else if (element == CE_TabBarTabShape) {
        drawTab(*painter, *option);
    } else if (element == CE_ProgressBarGroove) {
        shapes::panel(*painter, option->rect, palette.midlight().color());
    } else if (element == CE_ProgressBarContents && progress && progress->maximum > progress->minimum) {
        // Equal limits are Qt's sign for a busy bar of unknown length. They fail the test above
        // and go to the base style, which also keeps the division in drawProgress valid.
        drawProgress(*painter, *progress);
    } else if (element == CE_ProgressBarLabel && progress) {
        drawItemText(painter, progress->rect, Qt::AlignCenter, palette, true, progress->text, QPalette::WindowText);
    } else {
        QProxyStyle::drawControl(element, option, painter, widget);
    }
}

void PaperStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                    const QWidget* widget) const
{
    // Calls the virtual subControlRect, so the parts are painted where this class's own geometry
    // puts them.
    const auto rectOf = [&](SubControl part) { return subControlRect(control, option, part, widget); };
    const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(option);
    const auto* spin = qstyleoption_cast<const QStyleOptionSpinBox*>(option);
    const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);

    if (control == CC_ComboBox && combo) {
        drawComboBox(*painter, *combo, rectOf(SC_ComboBoxArrow));
    } else if (control == CC_SpinBox && spin) {
        drawSpinBox(*painter, *spin, rectOf(SC_SpinBoxUp), rectOf(SC_SpinBoxDown));
    } else if (control == CC_ScrollBar && slider) {
        drawScrollBar(*painter, *slider, rectOf(SC_ScrollBarSlider));
    } else if (control == CC_GroupBox) {
        // The base style writes the title in the painter's font, so the heavier weight is set
        // there for this one call and restored for whatever is painted next.
        QFont title = painter->font();
        title.setWeight(QFont::DemiBold);
        painter->save();
        painter->setFont(title);
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        painter->restore();
    } else {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        // A flat tool button's face is drawn only under the pointer, but its ring must always show.
        if (control == CC_ToolButton)
            shapes::focusRing(*painter, *option);
    }
}

} // namespace yp
