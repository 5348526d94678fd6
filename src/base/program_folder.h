#pragma once

#include "base/files.h"

#include <QString>

#include <utility>

namespace yp {

/// Where things lie in an installation: this one, or one of an earlier version.
class ProgramFolder {
public:
    explicit ProgramFolder(QString root) : root_(std::move(root)) {}

    const QString& root() const { return root_; }

    QString newdata() const { return pathIn(root_, "newdata"); }
    QString installMarker() const { return pathIn(newdata(), "install.mem"); }
    QString versionFile() const { return pathIn(root_, "version.txt"); }
    QString editionFile() const { return pathIn(root_, "edition.txt"); }

    QString dbfs() const { return pathIn(root_, "dbfs"); }
    QString backupFile() const { return pathIn(dbfs(), "Backup.txt"); }
    QString autobackup() const { return pathIn(root_, "autobackup"); }

    /// The program's own report folder, which always holds the utility reports. The settings may name another
    /// folder for the templates.
    QString rpts() const { return pathIn(root_, "rpts"); }

    QString help() const { return pathIn(root_, "Help"); }
    QString bmpp() const { return pathIn(root_, "bmpp"); }

private:
    QString root_;
};

/// A report folder's pictures.
inline QString graphicsFolder(const QString& reportFolder)
{
    return pathIn(reportFolder, "graphics");
}

/// A report folder's copies of the shipped templates.
inline QString shippedCopiesFolder(const QString& reportFolder)
{
    return pathIn(reportFolder, "rpts_backup");
}

} // namespace yp
