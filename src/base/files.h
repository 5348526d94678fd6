#pragma once

#include "base/error.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

class QFileDevice;

// Files and folders. Names are found whatever their letter case, and a failure throws an Error that names the file.
namespace yp {

/// A typed or stored path with this system's separators.
QString withOwnSeparators(const QString& path);

/// The form in which a folder is stored: trimmed, with this system's separators, ending in one.
QString asStoredFolder(const QString& path);

/// Whether a name is that of one entry of a folder, and so cannot lead outside it.
bool isPlainFileName(const QString& name);

/// The path of the entry of `folder` called `name` in any letter case; with the name as given when there is none.
/// Throws unless the name is plain.
QString pathIn(const QString& folder, const QString& name);

/// A whole path, with either separator, spelled as its existing parts are on disk.
QString resolvePath(const QString& path);

/// The names of a folder's files that match a wildcard, sorted. Throws when the folder cannot be listed.
QStringList listFiles(const QString& folder, const QString& pattern = "*");

/// The failure of an open file, named, of the kind that the file's error tells.
Error fileError(const QString& action, const QFileDevice& file,
                std::source_location where = std::source_location::current());

/// The same, naming the file as `path`, for a file written under another name first.
Error fileError(const QString& action, const QString& path, const QFileDevice& file,
                std::source_location where = std::source_location::current());

void makeFolder(const QString& path);
QByteArray readFile(const QString& path);

/// Writes in the folder's `unfinishedWritesIn()` and renames, so that an earlier file stays whole until the new one is.
/// A file that may not be written is not replaced.
void writeFile(const QString& path, const QByteArray& contents);

/// The folder of the program's own in which writeFile() writes the files of `folder` until they are whole. It holds
/// nothing once no write is under way.
QString unfinishedWritesIn(const QString& folder);

/// Removes what writes cut short left for `folder`, and nothing of the folder itself. For when no write is under way.
void removeUnfinishedWrites(const QString& folder);

/// Copies as safely as writeFile() writes, replacing the target.
void copyFile(const QString& from, const QString& to);

/// Renames in one step, replacing the target.
void moveFile(const QString& from, const QString& to);

/// A file that is not there counts as removed.
void removeFile(const QString& path);

} // namespace yp
