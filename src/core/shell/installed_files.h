#pragma once

#include "base/program_folder.h"
#include "core/shell/progress.h"

// The templates, pictures and help files of an installation.
namespace yp {

struct CopyRules {
    std::function<bool(const QString& name)> replaces; ///< whether a file that is there gives way; none does if unset
    bool skipsFailures = false;
    Progress progress;
    QString step; ///< what the progress calls it
};

/// Copies a folder's files that match a wildcard, making the target folder if need be.
void copyFiles(const QString& from, const QString& pattern, const QString& to, const CopyRules& rules);

void installFiles(const ProgramFolder& folder, const Progress& progress);
void upgradeFiles(const ProgramFolder& folder, const Progress& progress);
void takeOverOlderFiles(const ProgramFolder& folder, const ProgramFolder& older, const Progress& progress);

} // namespace yp
