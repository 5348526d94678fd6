/*
 * Adjusts Fusion's hints, measures and geometry, and passes on to it whatever it does not change.
 * Sizes and rectangles have to agree: room that sizeFromContents() adds for an inset is used up
 * again by subElementRect(), subControlRect() or groupBoxRect(). Qt asks for the same rectangles
 * when it draws a control and when it finds the part under the mouse, so a change here moves both.
 * Standard icons come from the program's own set where it has a match.
 */
#include "screens/look/paper_style.h"

#include "screens/look/look.h"

#include <QAbstractScrollArea>
#include <QStyleOption>

// Behaviour and measures. The drawing is in paper_style_primitives.cpp and paper_style_controls.cpp.
namespace yp {
namespace {

// Shared minimums in pixels. Larger fonts can still make controls and rows taller, because they
// are applied as lower bounds.
constexpr int controlHeight = 28;
constexpr int rowHeight = 24;
constexpr int textInset = 4;
constexpr int shortestSlider = 32;
constexpr QPoint titleInset(11, 8);

QSize atLeastHigh(QSize size, int height)
{
    // A width of 0 leaves the real width alone, since expandedTo() takes the larger value in each
    // direction.
    return size.expandedTo({0, height});
}

// Widens by a tenth of the text's width in the box's normal font, so a title of 120 gets 12 more.
int roomForBold(const QStyleOptionGroupBox& box)
{
    return box.fontMetrics.horizontalAdvance(box.text) / 10;
}

/// A scroll bar has no arrows: its slider runs the whole length.
QRect scrollBarRect(const QStyleOptionSlider& bar, QStyle::SubControl part)
{
    const bool level = bar.orientation == Qt::Horizontal;
    const int length = level ? bar.rect.width() : bar.rect.height();
    // The share of the content in view. With a range of 0 to 300 and a page of 100 it is 100 /
    // 400, or 0.25, which makes a slider of 50 on a bar of 200. The lower bound of 1 avoids
    // dividing by zero when range and page are both 0.
    const double shown = bar.pageStep / qMax(1.0, double(bar.maximum) - bar.minimum + bar.pageStep);
    // Long content would shrink the slider to a sliver, so it stops at shortestSlider. The outer
    // limit keeps it within a bar shorter than that.
    const int sliderLength = qMin(length, qMax(shortestSlider, qRound(length * shown)));
    // The slider moves over what its own length leaves free. In the same example 150 are free, and
    // position 150 of 300 starts it at 75.
    const int start = QStyle::sliderPositionFromValue(bar.minimum, bar.maximum, bar.sliderPosition,
                                                      length - sliderLength, bar.upsideDown);
    // `to` is exclusive, so the part before the slider, the slider and the part after it meet
    // without gap or overlap.
    const auto span = [&](int from, int to) {
        return level ? QRect(from, 0, to - from, bar.rect.height()) : QRect(0, from, bar.rect.width(), to - from);
    };
    switch (part) {
    case QStyle::SC_ScrollBarGroove:
        return span(0, length);
    case QStyle::SC_ScrollBarSubPage:
        return span(0, start);
    case QStyle::SC_ScrollBarSlider:
        return span(start, start + sliderLength);
    case QStyle::SC_ScrollBarAddPage:
        return span(start + sliderLength, length);
    // The arrow buttons get an empty rectangle, so they take no room and cannot be hit.
    default:
        return {};
    }
}

/// A group box is a card with its title inside. `plain` is where Fusion would put the part.
QRect groupBoxRect(const QStyleOptionGroupBox& box, QStyle::SubControl part, QRect plain)
{
    // A checkable box has a heading row even when its text is empty.
    const bool titled = !box.text.isEmpty() || box.subControls.testFlag(QStyle::SC_GroupBoxCheckBox);
    switch (part) {
    case QStyle::SC_GroupBoxFrame:
        return box.rect;
    case QStyle::SC_GroupBoxContents:
        // Below a title the contents start at its inset plus one line: 24 down for a 16-high font.
        // Without one they clear just the one-pixel border.
        return box.rect.adjusted(1, titled ? titleInset.y() + box.fontMetrics.height() : 1, -1, -1);
    case QStyle::SC_GroupBoxLabel:
        // Fusion measured the title in the normal font, so without this the wider bold text would
        // be cut off.
        plain.setWidth(plain.width() + roomForBold(box));
        return plain.translated(titleInset);
    default:
        return plain.translated(titleInset);
    }
}

} // namespace

PaperStyle::PaperStyle() : QProxyStyle("Fusion") {}

void PaperStyle::polish(QWidget* widget)
{
    QProxyStyle::polish(widget);
    // Makes the tab bar repaint as the mouse enters and leaves, which the hover look depends on.
    if (widget->inherits("QTabBar"))
        widget->setAttribute(Qt::WA_Hover);
}

int PaperStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                          QStyleHintReturn* returnData) const
{
    switch (hint) {
    case SH_UnderlineShortcut:
        return true;
    case SH_ComboBox_Popup:
    case SH_DialogButtonBox_ButtonsHaveIcons:
    case SH_EtchDisabledText:
    case SH_ItemView_ActivateItemOnSingleClick:
        return false;
    case SH_Table_GridLineColor:
        // The hint is returned as an int, so the colour travels as its packed value. Without an
        // option there is no palette to read.
        return option ? static_cast<int>(option->palette.midlight().color().rgba()) : 0;
    default:
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
}

int PaperStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    switch (metric) {
    case PM_DefaultFrameWidth:
        // Room for the rounded corners around a square viewport.
        return qobject_cast<const QAbstractScrollArea*>(widget) ? 3 : 1;
    case PM_LayoutLeftMargin:
    case PM_LayoutTopMargin:
    case PM_LayoutRightMargin:
    case PM_LayoutBottomMargin:
        // A window's outermost layout gets the wider margin. Nested widgets, and calls without a
        // widget, get the narrower one.
        return widget && widget->isWindow() ? 16 : 10;
    case PM_LayoutHorizontalSpacing:
    case PM_LayoutVerticalSpacing:
        return 8;
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
        return 16;
    case PM_ButtonIconSize:
        return 18;
    case PM_ToolBarIconSize:
        return 22;
    case PM_MessageBoxIconSize:
        return 40;
    case PM_ScrollBarExtent:
        return 12;
    case PM_MenuHMargin:
    case PM_MenuVMargin:
    case PM_ToolTipLabelFrameWidth:
        return 4;
    case PM_MenuPanelWidth:
        return 1;
    case PM_MenuBarItemSpacing:
    case PM_MenuBarHMargin:
    case PM_MenuBarVMargin:
        return 2;
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

QSize PaperStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                                   const QWidget* widget) const
{
    // Fusion's answer is the starting point, and most cases below only enlarge it.
    const QSize size = QProxyStyle::sizeFromContents(type, option, contents, widget);
    switch (type) {
    case CT_PushButton: {
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        const bool captioned = button && !button->text.isEmpty();
        // A captioned button is at least 80 wide: contents of 70 give 96, contents of 40 stay at
        // 80. One without a caption may be as small as a 28-pixel square.
        return size.expandedTo({captioned ? qMax(80, contents.width() + 26) : controlHeight, controlHeight});
    }
    case CT_LineEdit:
    case CT_SpinBox:
    case CT_ComboBox:
        // The extra width is what subElementRect() and subControlRect() take for the inset, so the
        // text keeps its room. A font 17 high gives 28, and one 24 high gives 32. These types need
        // a non-null option.
        return {size.width() + 2 * textInset, qMax(controlHeight, option->fontMetrics.height() + 8)};
    case CT_GroupBox: {
        const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
        // Makes room for the shifted, bolder title; the height stays as Fusion gave it.
        return box ? size + QSize(2 * titleInset.x() + roomForBold(*box), 0) : size;
    }
    case CT_ItemViewItem:
        return atLeastHigh(size, rowHeight);
    case CT_HeaderSection:
        return atLeastHigh(size, rowHeight + 2);
    case CT_MenuItem: {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        const bool separator = item && item->menuItemType == QStyleOptionMenuItem::Separator;
        // A separator keeps its slim height and is not stretched to a full row.
        return separator ? size : atLeastHigh(size, rowHeight + 2);
    }
    case CT_MenuBarItem:
        // Replaces Fusion's size instead of enlarging it, with 9 to spare at each side and 5 above
        // and below. An item without contents keeps Fusion's answer.
        return contents.isEmpty() ? size : contents + QSize(18, 10);
    case CT_TabBarTab:
        return atLeastHigh(size, controlHeight + 4);
    default:
        return size;
    }
}

QRect PaperStyle::subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const
{
    const QRect rect = QProxyStyle::subElementRect(element, option, widget);
    const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
    // Applies to line edits that draw their own frame. One with a line width of 0, such as an
    // editor inside another control, would otherwise be inset twice.
    if (element == SE_LineEditContents && frame && frame->lineWidth > 0)
        return rect.adjusted(textInset, 0, -textInset, 0);
    return rect;
}

QRect PaperStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                                 const QWidget* widget) const
{
    // Answered before Fusion is asked, since its layout would set room aside for arrows.
    if (const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option); bar && control == CC_ScrollBar)
        return scrollBarRect(*bar, part);

    QRect rect = QProxyStyle::subControlRect(control, option, part, widget);
    // The cast yields null for other kinds of option, so this branch takes group boxes alone.
    if (const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option))
        return groupBoxRect(*box, part, rect);
    // Moves just the left edge, by 3, so typed text lines up closer to that of a plain line edit.
    if ((control == CC_ComboBox && part == SC_ComboBoxEditField) ||
        (control == CC_SpinBox && part == SC_SpinBoxEditField))
        rect.setLeft(rect.left() + textInset - 1);
    return rect;
}

QIcon PaperStyle::standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const
{
    // Pairs Qt's standard pixmaps with names that icon() looks up. Several may share a name, as
    // open and closed variants need not differ.
    static constexpr std::pair<StandardPixmap, const char*> ownIcons[] = {
        {SP_MessageBoxInformation, "info"}, {SP_MessageBoxQuestion, "question"},
        {SP_MessageBoxWarning, "caution"},  {SP_MessageBoxCritical, "stop"},
        {SP_DirIcon, "folder_closed"},      {SP_DirClosedIcon, "folder_closed"},
        {SP_DirOpenIcon, "folder_open"},    {SP_FileIcon, "template"},
        {SP_ArrowBack, "previous"},         {SP_ArrowForward, "next"},
        {SP_FileDialogToParent, "export"},  {SP_FileDialogNewFolder, "add"},
        {SP_FileDialogListView, "labels"},  {SP_FileDialogDetailedView, "print_list"},
        {SP_LineEditClearButton, "close"},
    };
    for (const auto& [standard, name] : ownIcons) {
        if (standard == which)
            return icon(name);
    }
    // Anything not in the table keeps Fusion's icon.
    return QProxyStyle::standardIcon(which, option, widget);
}

} // namespace yp
