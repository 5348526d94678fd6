/*
 * Builds the icon button and the link-like label, setting up their look, size and keyboard focus.
 * Both work out their own size hints, and the link draws itself.
 */
#include "screens/widgets/buttons.h"

#include "screens/look/look.h"

#include <QPainter>

namespace yp {

PictureButton::PictureButton(const QString& iconName, const QString& caption, const QString& toolTip)
{
    setIcon(yp::icon(iconName));
    setIconSize({22, 22});
    setText(caption);
    setToolTip(toolTip);
    // Line breaks become spaces and the shortcut mark goes, so "&View\nstyles" is read out as
    // "View styles".
    setAccessibleName(caption.isEmpty() ? toolTip : caption.simplified().remove('&'));
    setToolButtonStyle(caption.isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextUnderIcon);
    setFocusPolicy(Qt::StrongFocus);
}

QSize PictureButton::sizeHint() const
{
    constexpr int narrowest = 62; // keeps a row of short captions even
    const QSize size = QToolButton::sizeHint();
    // A caption button 40 wide grows to 62, one 90 wide stays, and the height is left alone.
    return text().isEmpty() ? size : size.expandedTo({narrowest, 0});
}

LinkLabel::LinkLabel(const QString& text)
{
    setText(text);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize LinkLabel::sizeHint() const
{
    // The extra 4 leaves two pixels on each side for the focus outline.
    return fontMetrics().size(0, text()) + QSize(4, 4);
}

void LinkLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QFont underlined = font();
    underlined.setUnderline(true);
    painter.setFont(underlined);
    painter.setPen(palette().link().color());
    painter.drawText(rect(), Qt::AlignCenter, text());
    if (hasFocus()) {
        // The half-pixel inset centres the outline on whole pixels.
        painter.setRenderHint(QPainter::Antialiasing);
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    }
}

} // namespace yp
