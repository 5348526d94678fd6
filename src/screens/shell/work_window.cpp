/*
 * Runs a modal window that reports on a long piece of work while that work holds the thread. The
 * constructor shows the window at once, and the work then calls the function from progress() with
 * each new text. That function changes the box and lets Qt draw from time to time.
 */
#include "screens/shell/work_window.h"

#include "screens/shell/front_window.h"
#include "screens/widgets/labels.h"
#include "screens/widgets/layouts.h"
#include "screens/widgets/text_boxes.h"

#include <QCloseEvent>
#include <QCoreApplication>

namespace yp {

WorkWindow::WorkWindow(const QString& name, const QString& caption, const QString& headline, Lines lines)
    : QWidget(frontWindow(), Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      text_(new MemoBox("txtProgress")), lines_(lines)
{
    setObjectName(name);
    setWindowTitle(caption);
    setWindowModality(Qt::ApplicationModal);

    text_->setReadOnly(true);
    text_->setFocusPolicy(Qt::NoFocus);
    text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Lines::One gives a box one line high whose text is replaced; Lines::Many gives twelve lines
    // that fill up by appending.
    text_->setHeightInLines(lines == Lines::One ? 1 : 12);
    text_->setFixedSize(380, text_->minimumHeight());
    setLayout(headline.isEmpty() ? column({text_}) : column({heading(headline), text_}));
    layout()->setContentsMargins(windowMargin, windowMargin, windowMargin, windowMargin);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    showPlaced(*this);
}

Progress WorkWindow::progress()
{
    // The returned function holds `this`, so it must not be called once the window is gone.
    return [this](const QString& text) {
        if (lines_ == Lines::One)
            text_->setPlainText(text);
        else
            text_->appendPlainText(text);

        constexpr int frameMs = 30; // drawing faster than the eye would only slow the work
        if (!sinceDrawn_.isValid() || sinceDrawn_.hasExpired(frameMs)) {
            // Keys and clicks stay out, so the user cannot start something else in the middle of
            // the work. Text that arrives within the 30 ms is in the box already and appears with
            // a later drawing.
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            sinceDrawn_.start();
        }
    };
}

void WorkWindow::closeEvent(QCloseEvent* event)
{
    // Ignoring the event keeps the window open; destroying the object is what takes it away.
    event->ignore();
}

} // namespace yp
