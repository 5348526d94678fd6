#pragma once

#include <QSocketNotifier>

#include <functional>

namespace yp {

/// Hears the system ask the program to end: the end of the desktop session, or a termination signal.
class CloseRequests {
public:
    /// `close` runs on the event loop. At most one of these may exist.
    explicit CloseRequests(const std::function<void()>& close);
    ~CloseRequests();
    Q_DISABLE_COPY_MOVE(CloseRequests)

private:
    QSocketNotifier notifier_;
};

} // namespace yp
