/*
 * Gives the recipient panels small type, tight buttons and focus helpers, and a panel that floats
 * above the form. The panel is a child of the form outside any layout, so takePlace positions it
 * when it is presented and again when the form is resized. It watches the form's events for those
 * resizes and for Esc. Its content margins leave room for the shadow that paintEvent draws.
 */
#include "screens/recipient/controls.h"

#include "screens/look/shades.h"
#include "screens/widgets/labels.h"
#include "screens/widgets/layouts.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>

namespace yp {
namespace {

constexpr int shadowWidth = 8;

} // namespace

QPushButton* compact(QPushButton* button)
{
    constexpr int padding = 18;
    // Must come before the width is measured. The width is then fixed, so a later change of
    // caption would not widen the button.
    useSmallType(button);
    button->setFixedWidth(button->fontMetrics().horizontalAdvance(button->text()) + padding);
    return button;
}

void useSmallType(QWidget* widget)
{
    QFont font = widget->font();
    // Starts from the application's font, not the widget's own, so a second call does not shrink
    // it further: 10 points give 9 each time.
    font.setPointSizeF(QApplication::font().pointSizeF() * 0.9);
    widget->setFont(font);
}

void passOverByTab(const std::vector<QWidget*>& controls)
{
    for (QWidget* control : controls)
        control->setFocusPolicy(Qt::ClickFocus);
}

void focusOn(Form& window, const QString& control)
{
    // The window must have a child with this object name.
    window.findChild<QWidget*>(control)->setFocus();
}

FloatingPanel::FloatingPanel(Form& form, const QString& name, int width, Qt::Alignment place)
    : QWidget(&form), form_(form), place_(place)
{
    setObjectName(name);
    setFixedWidth(width);
    // Keeps clicks on the panel from passing on to the form beneath.
    setAttribute(Qt::WA_NoMousePropagation);
    hide();
    form.installEventFilter(this);
}

void FloatingPanel::setClosableContent(const QString& title, QLayout* content)
{
    auto* close = compact(named("cmdCross", new QPushButton("X")));
    close->setAutoDefault(false);
    close->setAccessibleName("Close");
    connect(close, &QPushButton::clicked, this, &FloatingPanel::dismiss);
    setContent(column({row({heading(title), stretch, close}), content}));
}

void FloatingPanel::setContent(QLayout* content)
{
    constexpr int margin = shadowWidth + 14;
    content->setContentsMargins(margin, margin, margin, margin);
    // Meant to be called once per panel, since a widget that has a layout does not take another.
    setLayout(content);
}

void FloatingPanel::present()
{
    takePlace();
    show();
    raise();
}

void FloatingPanel::dismiss()
{
    focusOn(form_, "txtPerson"); // left to itself, the focus might enter a date box and change the occasion
    hide();
}

void FloatingPanel::takePlace()
{
    // Wrapped text makes the height depend on the fixed width; other content uses its size hint.
    const QSize size(width(), hasHeightForWidth() ? heightForWidth(width()) : sizeHint().height());
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, place_, size, form_.rect()));
}

void FloatingPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 9));
    // The faint shapes overlap, so the shadow darkens inwards: its rim is covered once, the edge
    // of the panel eight times. The extra 2 at the top makes it fall downwards.
    for (int inset = 0; inset < shadowWidth; ++inset)
        painter.drawRoundedRect(rect().adjusted(inset, inset + 2, -inset, -inset), 16 - inset, 16 - inset);

    // The half pixel centres the outline on whole pixels, which keeps it sharp under antialiasing.
    constexpr double inset = shadowWidth + 0.5;
    painter.setPen(outlineColour(palette()));
    painter.setBrush(palette().button());
    painter.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), 8, 8);
}

bool FloatingPanel::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Resize && isVisible())
        takePlace();
    // Esc is consumed only while the panel shows; otherwise it goes on to the form. Resizes are
    // passed on too.
    if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape || !isVisible())
        return false;
    form_.act([this] { dismiss(); });
    return true;
}

} // namespace yp
