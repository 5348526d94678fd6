/*
 * Lays out the main window, in which a rounded sheet with a caption strip holds the current
 * screen, and works out how much room screens and windows have. The constructor leaves the sheet
 * empty and hidden until showScreen() fills it. A menu bar is exchanged in two steps:
 * replaceMenuBar() hides the old one, and discardReplacedMenuBars() deletes it later. Whether the
 * window closes is left to the handler given at construction.
 */
#include "screens/shell/main_window.h"

#include "screens/look/shades.h"
#include "screens/widgets/labels.h"
#include "screens/widgets/layouts.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QStyle>

namespace yp {
namespace {

// The painted strip, the caption label and the size sums below share this height and must agree on
// it.
constexpr int captionHeight = 32;

/// The sheet on which a screen lies, with a strip for its caption.
class ScreenFrame : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(palette().window());
        painter.drawRoundedRect(rect(), 8, 8);
        // The same rounded sheet is painted again, clipped to the strip, which gives the strip
        // round upper corners and a straight lower edge.
        painter.setClipRect(0, 0, width(), captionHeight);
        painter.setBrush(washed(palette(), QPalette::Window, 0.14));
        painter.drawRoundedRect(rect(), 8, 8);
    }
};

} // namespace

MainWindow::MainWindow(const QString& caption, std::function<void()> closeHandler)
    : frame_(new ScreenFrame), screenCaption_(named("screenCaption", heading({}))), screenPlace_(column({})),
      closeHandler_(std::move(closeHandler))
{
    setObjectName("mainWindow");
    setWindowTitle(caption);

    // The first dialogs may open before it has been maximised, and they centre on it.
    const QRect room = screen()->availableGeometry();
    // On a room of 1920 by 1040 this gives 1100 by 760; on one of 1024 by 740 it fills the room.
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, QSize(1100, 760).boundedTo(room.size()), room));

    screenCaption_->setFixedHeight(captionHeight);
    screenCaption_->setAlignment(Qt::AlignCenter);
    // Ignoring the width hint keeps a long caption from widening the sheet.
    screenCaption_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    frame_->setLayout(column({screenCaption_, {screenPlace_, 1}}, 0));

    // The frame takes all the room that it can use before the margins get any.
    constexpr int first = 1000;
    setLayout(column({stretch, {row({stretch, {frame_, first}, stretch}, 0), first}, stretch}, 0));
    layout()->setContentsMargins(4, 4, 4, 4);
    frame_->hide();
}

void MainWindow::showScreen(QWidget& screen)
{
    // The window flag makes a dialog a plain child of the sheet instead of a window of its own.
    screen.setParent(frame_, Qt::Widget);
    screenPlace_->addWidget(&screen);
    // The sheet must not outgrow its screen: a maximum height of 600 gives 632 with the strip. A
    // screen without a limit already has QWIDGETSIZE_MAX, which the sum may not exceed.
    frame_->setMaximumSize(screen.maximumWidth(), std::min(screen.maximumHeight() + captionHeight, QWIDGETSIZE_MAX));
    screenCaption_->setText(screen.windowTitle());
    connect(&screen, &QWidget::windowTitleChanged, screenCaption_, &QLabel::setText);
    frame_->show();
}

QSize MainWindow::roomForWindow() const
{
    // Every window has the frame that this one has.
    return screen()->availableGeometry().size() - (frameGeometry().size() - size());
}

// With margins of 4 and no menu bar, a screen gets 8 less in width and 40 less in height than a
// window would.
QSize MainWindow::roomForScreen() const
{
    const QMargins margins = layout()->contentsMargins();
    QSize around(margins.left() + margins.right(), margins.top() + margins.bottom() + captionHeight);
    if (const QMenuBar* bar = menuBar())
        around.rheight() += bar->sizeHint().height();
    return roomForWindow() - around;
}

QMenuBar* MainWindow::menuBar() const
{
    // The cast gives null when the layout has no bar, and callers rely on that.
    return qobject_cast<QMenuBar*>(layout()->menuBar());
}

QString MainWindow::menuBarName() const
{
    return menuBar() ? menuBar()->objectName() : QString();
}

// The bar must not be null. The old one stays a direct child of the window, which is how
// discardReplacedMenuBars() finds it.
void MainWindow::replaceMenuBar(QMenuBar* bar)
{
    if (QMenuBar* replaced = menuBar()) {
        replaced->setEnabled(false); // frees its keys for the new one
        replaced->hide();
    }
    bar->setAutoFillBackground(true);
    layout()->setMenuBar(bar);
    bar->show();
    layout()->invalidate();
}

// Deletes at once, so it must not be called while an entry of a replaced bar is still running.
void MainWindow::discardReplacedMenuBars()
{
    for (QMenuBar* bar : findChildren<QMenuBar*>(Qt::FindDirectChildrenOnly)) {
        if (bar != menuBar())
            delete bar;
    }
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    closeHandler_();
    // The handler's decision is read from the window itself: if it is still showing, the close is
    // refused.
    event->setAccepted(isHidden());
}

void MainWindow::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), isDark(palette()) ? QColor(22, 22, 22) : QColor(128, 128, 128));
}

} // namespace yp
