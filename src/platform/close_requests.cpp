#include "platform/close_requests.h"

#include <QGuiApplication>

#include <sys/eventfd.h>
#include <unistd.h>

#include <csignal>

namespace yp {
namespace {

constexpr int endingSignals[] = {SIGTERM, SIGINT, SIGHUP};

// A signal handler can reach nothing but a global, and may do little more than write to it.
volatile std::sig_atomic_t wakeUp = -1;

void wakeEventLoop(int)
{
    eventfd_write(wakeUp, 1);
}

} // namespace

CloseRequests::CloseRequests(const std::function<void()>& close)
    : notifier_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK), QSocketNotifier::Read)
{
    wakeUp = static_cast<int>(notifier_.socket());
    QObject::connect(&notifier_, &QSocketNotifier::activated, &notifier_, [close] {
        eventfd_t count = 0;
        eventfd_read(wakeUp, &count);
        close();
    });
    QObject::connect(qGuiApp, &QGuiApplication::commitDataRequest, &notifier_, close);
    for (const int signal : endingSignals)
        std::signal(signal, wakeEventLoop);
}

CloseRequests::~CloseRequests()
{
    for (const int signal : endingSignals)
        std::signal(signal, SIG_DFL);
    notifier_.setEnabled(false);
    ::close(wakeUp);
}

} // namespace yp
