/*
 * Shows one floating notice at a time and removes it at a key, a click or a timeout. Both ways of
 * showing go through present(), which sets the text, places the window and starts filtering the
 * events of the whole application; dismiss() undoes this. showAndWait() also runs a nested event
 * loop and keeps its address in waiting_. While that is set, the filter swallows the input that
 * ends the notice instead of passing it on.
 */
#include "screens/shell/notice_window.h"

#include "screens/shell/front_window.h"
#include "screens/widgets/labels.h"
#include "screens/widgets/layouts.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QScreen>

namespace yp {
namespace {

using namespace std::chrono_literals;

constexpr auto passingTime = 5s;
constexpr int widestText = 520;

// Only for key events, because of the cast. Shift, Control, Meta and Alt have adjacent codes, so
// pressing Ctrl for Ctrl+C does not end a notice, but the C does.
bool isModifier(const QEvent* event)
{
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key >= Qt::Key_Shift && key <= Qt::Key_Alt;
}

bool isKeyOrClick(const QEvent* event)
{
    return event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick ||
           (event->type() == QEvent::KeyPress && !isModifier(event));
}

} // namespace

NoticeWindow::NoticeWindow()
    : QWidget(nullptr, Qt::ToolTip), text_(paragraph({})), hint_(note("Press any key or click to continue"))
{
    setObjectName("notice");
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Highlight);
    for (QLabel* line : {text_, hint_}) {
        line->setForegroundRole(QPalette::HighlightedText);
        line->setAlignment(Qt::AlignCenter);
    }
    hint_->setWordWrap(false);
    setBold(text_, true);
    setLayout(column({text_, hint_}, 4));
    layout()->setContentsMargins(22, 12, 22, 12);
    // The window takes the size its layout asks for, so place() can rely on width() and height().
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    timeout_.setSingleShot(true);
    connect(&timeout_, &QTimer::timeout, this, &NoticeWindow::dismiss);

    // The window that gave the notice may put the focus into another panel only after it.
    connect(qApp, &QApplication::focusChanged, this, [this] {
        if (current_)
            place();
    });

    // It lies above every window on the screen, so it steps aside while another application is in use.
    connect(qApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) { setVisible(current_ && state == Qt::ApplicationActive); });
}

void NoticeWindow::showPassing(const QString& text)
{
    present(text, false);
    // Started after present(), which stops the timer of the notice before.
    timeout_.start(passingTime);
    // The work that it announces may keep the event loop from running.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void NoticeWindow::showAndWait(const QString& text, std::optional<std::chrono::milliseconds> atMost)
{
    // The hint appears only when there is no time limit.
    present(text, !atMost);
    if (atMost)
        timeout_.start(*atMost);
    {
        QEventLoop loop;
        // Notices may nest. When the inner loop ends, the outer one is put back into waiting_
        // before the dismiss() below, which then ends that wait as well.
        const QScopedValueRollback waiting(waiting_, &loop);
        loop.exec();
    }
    dismiss(); // also ends the wait for a notice that this one replaced
}

// May be called when nothing is showing. quit() only asks the loop to end; showAndWait() returns
// once control is back there.
void NoticeWindow::dismiss()
{
    current_ = false;
    timeout_.stop();
    hide();
    qApp->removeEventFilter(this);
    if (waiting_)
        waiting_->quit();
}

void NoticeWindow::present(const QString& text, bool withHint)
{
    current_ = true;
    timeout_.stop();
    text_->setText(text);
    // A text 300 pixels wide gets 304; one of 700 is held to 520 and wraps, and the height is then
    // measured at that width.
    text_->setFixedWidth(std::min(widestText, text_->fontMetrics().size(0, text).width() + 4));
    text_->setFixedHeight(text_->fontMetrics().boundingRect(0, 0, text_->width(), 0, Qt::TextWordWrap, text).height() +
                          2);
    hint_->setVisible(withHint);
    layout()->setAlignment(text_, Qt::AlignHCenter);
    // Settles the new size now, since place() centres by it.
    layout()->activate();

    place();
    show();
    raise();
    // Installing the filter again for a second notice does not make it run twice.
    qApp->installEventFilter(this);
}

void NoticeWindow::place()
{
    constexpr int gap = 6;
    const QWidget* front = frontWindow();
    const QRect over = front ? front->geometry() : screen()->availableGeometry();
    // The distance from the top is an eighth of the window's height, but at most 72: a window 400
    // high gives 50, one 800 high gives 72.
    QRect placed(QPoint(over.center().x() - width() / 2, over.top() + std::min(72, over.height() / 8)), size());
    const QWidget* focus = QApplication::focusWidget();
    if (front && focus && front->isAncestorOf(focus)) {
        const QWidget* group = enclosingPanel(focus);
        const QRect groupOnScreen(group->mapToGlobal(QPoint()), group->size());
        if (placed.intersects(groupOnScreen)) {
            // For a panel ending at 300, a notice 60 high and a window ending at 700, 366 fits, so
            // the notice starts at 306. Otherwise it goes above the panel.
            const bool roomBelow = groupOnScreen.bottom() + gap + height() <= over.bottom();
            placed.moveTop(roomBelow ? groupOnScreen.bottom() + gap : groupOnScreen.top() - gap - height());
        }
    }
    move(placed.topLeft());
}

bool NoticeWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Shortcuts act before the key is delivered, so they are held back too.
    const bool holdsBack = waiting_ != nullptr;
    if (holdsBack && event->type() == QEvent::ShortcutOverride) {
        // Accepting the override makes the key arrive as an ordinary key press, which then ends
        // the notice.
        event->accept();
        return true;
    }
    // Only a close that comes from the window system is held back; one made by the program goes
    // through.
    if (holdsBack && event->type() == QEvent::Close && event->spontaneous() && watched != this) {
        event->ignore();
        return true;
    }
    // A key that triggers a shortcut arrives as a Shortcut event and not as a key press, so it has
    // to count too.
    if (!isKeyOrClick(event) && event->type() != QEvent::Shortcut)
        return false;
    dismiss();
    return holdsBack;
}

} // namespace yp
