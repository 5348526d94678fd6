/*
 * Supplies a progress window that a print run drives by calls, since the run itself occupies the
 * thread. The window shows itself on construction with page 1 already announced. Each incpage
 * moves it one page on, while wasCancelled lets waiting input through and then reports whether the
 * window was closed or the program ended.
 */
#include "screens/output/pstatus.h"

#include "screens/shell/dialog_parts.h"
#include "screens/shell/front_window.h"

#include <QCoreApplication>
#include <QProgressBar>
#include <QTimer>

namespace yp {
namespace {

constexpr std::chrono::milliseconds timeToCancel(1500);

/// No Form: it has no event loop of its own, and the run goes on while it is open.
class StatusWindow : public QDialog, public PrintStatus {
public:
    // With these flags the title bar has no close button, which leaves Cancel and the keys to end
    // the run.
    StatusWindow(Desktop& desktop, int pages)
        : QDialog(frontWindow(), Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint),
          desktop_(desktop), nMaxPages_(pages)
    {
        setObjectName("pstatus");
        setWindowTitle("Print");
        setWindowModality(Qt::ApplicationModal);

        bar_->setRange(0, pages);
        bar_->setTextVisible(false);
        bar_->setMinimumWidth(340);
        auto* cancel = named("cmdCancel", new QPushButton("&Cancel"));
        cancel->setDefault(true);
        connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

        QLayout* hint = column({label("To Stop Printing"), label("Press the Enter Key")}, 0);
        setLayout(column({txtStatus_, bar_, row({hint, stretch, cancel})}, 12));
        layout()->setContentsMargins(windowMargin, windowMargin, windowMargin, windowMargin);
        layout()->setSizeConstraint(QLayout::SetFixedSize);
        showPlaced(*this);
        activateWindow();
        // Announces page 1 and lets the window paint. Events handled meanwhile may set
        // wasCovered_, so it is cleared afterwards; otherwise the first wasCancelled could pause
        // for no reason.
        StatusWindow::incpage();
        wasCovered_ = false;
    }

    // The bar shows pages finished, the text the page begun: the third call of five sets the bar
    // to 2 and the text to "Printing Page 3 of 5". User input stays queued until wasCancelled
    // handles it.
    void incpage() override
    {
        bar_->setValue(nCurrentPage_++);
        txtStatus_->setText(QString("Printing Page %1 of %2").arg(nCurrentPage_).arg(nMaxPages_));
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }

    bool wasCancelled() override
    {
        QCoreApplication::processEvents();
        // When every mail fails, each message would follow the last so closely that Cancel could never be reached.
        if (std::exchange(wasCovered_, false) && isVisible())
            waitForCancel();
        // Rejecting the dialog hides it, so a hidden window means cancelled.
        return !isVisible() || desktop_.hasEnded();
    }

protected:
    bool event(QEvent* event) override
    {
        // The flag stays set until wasCancelled clears it, even if the message has closed by then.
        wasCovered_ = wasCovered_ || event->type() == QEvent::WindowBlocked;
        return QDialog::event(event);
    }

private:
    void waitForCancel()
    {
        // Ends at whichever comes first, the closing of the window or the timeout.
        QEventLoop waiting;
        connect(this, &QDialog::finished, &waiting, &QEventLoop::quit);
        QTimer::singleShot(timeToCancel, &waiting, &QEventLoop::quit);
        activateWindow();
        waiting.exec();
    }

    Desktop& desktop_;
    int nMaxPages_;
    int nCurrentPage_ = 0;
    bool wasCovered_ = false; ///< by a message, since the last page
    QLabel* txtStatus_ = named("txtStatus", heading({}));
    QProgressBar* bar_ = new QProgressBar;
};

} // namespace

// The returned function keeps a reference, so the desktop must outlive it.
OpenPrintStatus pstatus(Desktop& desktop)
{
    return [&desktop](int pages) { return std::make_unique<StatusWindow>(desktop, pages); };
}

} // namespace yp
