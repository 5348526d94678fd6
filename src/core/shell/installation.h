#pragma once

#include "base/program_folder.h"
#include "core/edition.h"
#include "core/shell/progress.h"

#include <QDateTime>

#include <optional>

// Turning `newdata` into the user's folders. All of it runs before any table is open.
namespace yp {

/// Whether `newdata` holds data that has not been installed.
bool installationIsWaiting(const ProgramFolder& folder);

/// The recipients that a first installation took over from an older one, which the first start tells of in place of
/// inviting their import.
struct TakenOver {
    QString folder; ///< of the older installation
    int recipients = 0;
};

/// What the first start says of them.
QString takenOverNotice(const TakenOver& takenOver, Edition gversion);

/// Installs for the first time, taking over an older installation in `home`, or upgrades. A database that is there
/// is never overwritten. On failure it throws and leaves no mark, so that the next start tries again.
std::optional<TakenOver> checkupgrade(const ProgramFolder& folder, const QString& home, const QDateTime& now,
                                      const Progress& progress);

/// Makes a database of a `dbfs` that holds only the tables of an earlier version, and leaves their files as they are.
void readInEarlierVersion(const ProgramFolder& folder);

} // namespace yp
