#pragma once

#include "base/program_folder.h"
#include "core/shell/progress.h"

#include <QDateTime>

// Turning `newdata` into the user's folders. All of it runs before any table is open.
namespace yp {

/// Whether `newdata` holds data that has not been installed.
bool installationIsWaiting(const ProgramFolder& folder);

/// Installs for the first time, taking over an older installation in `home`, or upgrades. A database that is there
/// is never overwritten. On failure it throws and leaves no mark, so that the next start tries again.
void checkupgrade(const ProgramFolder& folder, const QString& home, const QDateTime& now, const Progress& progress);

/// Makes a database of a `dbfs` that holds only the tables of an earlier version, and leaves their files as they are.
void readInEarlierVersion(const ProgramFolder& folder);

} // namespace yp
