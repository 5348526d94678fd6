/*
 * Paints the small parts from which controls are built: button faces, frames, check marks, arrows
 * and menu backgrounds. drawPrimitive is a single switch whose cases each return, so only elements
 * without a case reach QProxyStyle. The base style asks for these parts while it draws larger
 * controls, so a change to one case can show in several of them. The helpers accept a null widget,
 * since a style can be asked to paint without one.
 */
#include "screens/look/paper_style.h"
#include "screens/look/shades.h"
#include "screens/look/shapes.h"

#include <QAbstractScrollArea>
#include <QPainter>
#include <QStyleOption>

namespace yp {
namespace {

void drawFrame(QPainter& painter, const QStyleOption& option, const QWidget* widget)
{
    // Tested before the scroll area, so one that is itself a window also gets square corners,
    // which fit the window's own shape.
    if (widget && widget->isWindow()) {
        shapes::panel(painter, option.rect, Qt::transparent, outlineColour(option.palette), 0);
    } else if (const auto* area = qobject_cast<const QAbstractScrollArea*>(widget)) {
        // The viewport's own colour is used inside the frame, so the rounded corners match the
        // content. A viewport that does not fill its background gets a transparent frame, and what
        // lies behind shows through.
        const QWidget* viewport = area->viewport();
        const bool filled = viewport->autoFillBackground();
        shapes::field(painter, option,
                      filled ? viewport->palette().color(viewport->backgroundRole()) : QColor(Qt::transparent));
    } else {
        shapes::panel(painter, option.rect, Qt::transparent, ruleColour(option.palette));
    }
}

void drawLineEditPanel(QPainter& painter, const QStyleOption& option, const QWidget* widget)
{
    const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(&option);
    const QWidget* parent = widget ? widget->parentWidget() : nullptr;
    // A box that only shows something fades towards the window, unless it has been given a colour of its own.
    const bool faded = option.state & QStyle::State_ReadOnly && widget && !widget->testAttribute(Qt::WA_SetPalette);
    // With a base of 255 and a window of 235 per channel, a faded box comes out at 241; an amount
    // of 0 leaves the base colour unchanged.
    const QColor surface = mixed(option.palette.base().color(), option.palette.window().color(), faded ? 0.7 : 0);
    // A frameless editor inside a combo or spin box paints nothing, because the outer control has
    // already painted the surface and a square fill would cover it. inherits also matches
    // subclasses, so date editors count as spin boxes. With no parent, the rectangle is filled.
    if (frame && frame->lineWidth > 0)
        shapes::field(painter, option, surface);
    else if (!parent || !(parent->inherits("QComboBox") || parent->inherits("QAbstractSpinBox")))
        painter.fillRect(option.rect, option.palette.base());
}

void drawFocusRect(QPainter& painter, const QStyleOption& option, const QWidget* widget)
{
    // These draw a ring of their own.
    const bool ringed = widget && (widget->inherits("QPushButton") || widget->inherits("QToolButton"));
    // State_KeyboardFocusChange limits the ring to focus moved by the keyboard, so a mouse click
    // alone does not bring it up.
    if (ringed || !(option.state & QStyle::State_KeyboardFocusChange))
        return;
    shapes::panel(painter, option.rect, Qt::transparent, option.palette.highlight().color(), 3);
}

void drawBranch(QPainter& painter, const QStyleOption& option)
{
    // Rows without children get neither an arrow nor a connecting line.
    if (!(option.state & QStyle::State_Children))
        return;
    // A selected row lies on the highlight colour, so its arrow takes the text colour meant for
    // that background.
    const auto role = option.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::PlaceholderText;
    shapes::chevron(painter, option.rect, option.state & QStyle::State_Open ? Qt::DownArrow : Qt::RightArrow,
                    option.palette.color(role));
}

} // namespace

void PaperStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const
{
    const QPalette& palette = option->palette;
    const auto arrow = [&](Qt::ArrowType direction) {
        shapes::chevron(*painter, option->rect, direction, palette.windowText().color());
    };
    switch (element) {
    case PE_PanelButtonCommand:
        // No accent here: drawControl paints the accented face itself, where the button's features
        // are known.
        return shapes::button(*painter, *option, false);
    case PE_PanelButtonTool:
        // Auto-raised tool buttons show a face only when they have a state to show; the others
        // look like push buttons.
        return option->state & State_AutoRaise ? shapes::flatButton(*painter, *option)
                                               : shapes::button(*painter, *option, false);
    case PE_PanelLineEdit:
        return drawLineEditPanel(*painter, *option, widget);
    case PE_FrameLineEdit:
        // Only the frame is wanted, so the fill is transparent and keeps what is already painted
        // inside.
        return shapes::field(*painter, *option, Qt::transparent);
    case PE_Frame:
        return drawFrame(*painter, *option, widget);
    case PE_FrameGroupBox:
        // The box stands out slightly from the window: 240 for the window and 250 for the button
        // give 244. Its corners have radius 7, two more than a control's.
        return shapes::panel(*painter, option->rect, mixed(palette.window().color(), palette.button().color(), 0.4),
                             ruleColour(palette), shapes::cornerRadius + 2);
    case PE_FrameTabWidget:
        return shapes::edge(*painter, option->rect, Qt::TopEdge, ruleColour(palette));
    case PE_FrameFocusRect:
        return drawFocusRect(*painter, *option, widget);
    case PE_IndicatorCheckBox:
    case PE_IndicatorItemViewItemCheck:
        return shapes::checkBox(*painter, *option);
    case PE_IndicatorRadioButton:
        return shapes::radioButton(*painter, *option);
    case PE_IndicatorBranch:
        return drawBranch(*painter, *option);
    case PE_IndicatorArrowUp:
        return arrow(Qt::UpArrow);
    case PE_IndicatorArrowDown:
        return arrow(Qt::DownArrow);
    case PE_IndicatorArrowLeft:
        return arrow(Qt::LeftArrow);
    case PE_IndicatorArrowRight:
        return arrow(Qt::RightArrow);
    case PE_PanelMenu:
        return painter->fillRect(option->rect, palette.button());
    case PE_FrameMenu:
        return shapes::panel(*painter, option->rect, Qt::transparent, outlineColour(palette), 0);
    case PE_PanelTipLabel:
        return painter->fillRect(option->rect, palette.toolTipBase());
    case PE_PanelScrollAreaCorner:
    case PE_FrameTabBarBase:
    case PE_FrameStatusBarItem:
        // Returning without painting is deliberate: falling to the default would let the base
        // style draw these parts.
        return;
    default:
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
}

} // namespace yp
