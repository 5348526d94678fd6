#pragma once

#include <QLockFile>

namespace yp {

/// Keeps a second copy, of any edition, away from a program folder for as long as it lives.
class InstanceLock {
public:
    /// Takes the lock, also from an owner that has died.
    explicit InstanceLock(const QString& programFolder) : file_(programFolder + "/running.lock")
    {
        file_.setStaleLockTime(0); // a living owner keeps it however long it runs
        // A file that names no owner, or another computer, never counts as stale. A living owner's cannot be removed.
        if (!file_.tryLock() && file_.removeStaleLockFile())
            file_.tryLock();
    }

    /// Whether another copy holds it. A folder that cannot be written is for the start-up to report.
    bool IsRunning() const { return file_.error() == QLockFile::LockFailedError; }

private:
    QLockFile file_;
};

} // namespace yp
