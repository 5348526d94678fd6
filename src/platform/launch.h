#pragma once

#include <QStringList>

namespace yp {

/// Starts one of the desktop's helper programs, without a shell; false when it is missing or reports a failure.
/// Some helpers stay until the window they opened is closed, so one that is still running after a few seconds
/// counts as a success and is left to run. The windows keep painting meanwhile.
bool launch(const QString& program, const QStringList& arguments);

} // namespace yp
