#include "base/files.h"

#include "base/error.h"
#include "base/whole_writes.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QScopeGuard>

#include <algorithm>
#include <filesystem>

namespace yp {
namespace {

// A file is written whole in a folder of the program's own beside it, and then moved into place: a write cut short
// leaves its part there alone, under no name that could be one of the user's files. The folder bears the program's
// name: a start empties it in folders that the user chose too, where a folder named only for what it holds could be
// the user's. Being beside the file, the folder is on the same disk, so that the move is one step.
constexpr char unfinishedFolderName[] = ".yesterpress-unfinished";

Error::Kind kindOfFailure(int code)
{
    if (code == EACCES || code == EPERM || code == EROFS)
        return Error::Kind::FileAccess;
    return code == ENOSPC || code == EDQUOT || code == EFBIG ? Error::Kind::DiskFull : Error::Kind::General;
}

Error::Kind kindOfFailure(const QFileDevice& file)
{
    const auto is = [&](int code) { return file.errorString() == qt_error_string(code); };
    if (file.error() == QFileDevice::PermissionsError || is(EACCES) || is(EROFS))
        return Error::Kind::FileAccess;
    return is(ENOSPC) || is(EDQUOT) || is(EFBIG) ? Error::Kind::DiskFull : Error::Kind::General;
}

/// The folder in which files bound for `folder` are written, made if need be. A failure names the file being written.
QString unfinishedFolderFor(const QString& path)
{
    const QString folder = unfinishedWritesIn(QFileInfo(path).path());
    std::error_code failure;
    std::filesystem::create_directory(QFile(folder).filesystemFileName(), failure);
    if (failure) {
        throw Error(QString("Cannot write %1: %2").arg(QDir::toNativeSeparators(path), failure.message().c_str()),
                    kindOfFailure(failure.value()));
    }
    return folder;
}

} // namespace

Error fileError(const QString& action, const QFileDevice& file, std::source_location where)
{
    return fileError(action, file.fileName(), file, where);
}

Error fileError(const QString& action, const QString& path, const QFileDevice& file, std::source_location where)
{
    return Error(QString("Cannot %1 %2: %3").arg(action, QDir::toNativeSeparators(path), file.errorString()),
                 kindOfFailure(file), where);
}

QString withOwnSeparators(const QString& path)
{
    return QString(path).replace('\\', '/');
}

QString asStoredFolder(const QString& path)
{
    const QString folder = withOwnSeparators(path.trimmed());
    return folder.isEmpty() || folder.endsWith('/') ? folder : folder + '/';
}

bool isPlainFileName(const QString& name)
{
    const auto unfit = [](QChar c) { return c == '/' || c == '\\' || c.category() == QChar::Other_Control; };
    return !name.isEmpty() && name != "." && name != ".." && std::none_of(name.begin(), name.end(), unfit);
}

QString pathIn(const QString& folder, const QString& name)
{
    if (!isPlainFileName(name))
        throw Error(QString("\"%1\" is not a valid file name.").arg(name));

    const QDir dir(folder);
    if (!dir.exists(name)) {
        for (const QString& entry : dir.entryList(QDir::AllEntries | QDir::Hidden, QDir::NoSort)) {
            if (entry.compare(name, Qt::CaseInsensitive) == 0)
                return dir.filePath(entry);
        }
    }
    return dir.filePath(name);
}

QString resolvePath(const QString& path)
{
    if (path.trimmed().isEmpty())
        return {};
    const QString wanted = QDir::cleanPath(QFileInfo(withOwnSeparators(path.trimmed())).absoluteFilePath());
    if (QFileInfo::exists(wanted))
        return wanted;

    QString resolved = QDir::rootPath();
    for (const QString& name : wanted.split('/', Qt::SkipEmptyParts))
        resolved = isPlainFileName(name) ? pathIn(resolved, name) : QDir(resolved).filePath(name);
    return resolved;
}

QStringList listFiles(const QString& folder, const QString& pattern)
{
    const QDir dir(folder);
    if (folder.isEmpty() || !dir.exists() || !dir.isReadable())
        throw Error(QString("Cannot read the folder %1.").arg(QDir::toNativeSeparators(folder)));
    return dir.entryList({pattern}, QDir::Files, QDir::Name | QDir::IgnoreCase);
}

void makeFolder(const QString& path)
{
    if (!QDir().mkpath(path))
        throw Error(QString("Cannot create the folder %1.").arg(QDir::toNativeSeparators(path)));
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw fileError("read", file);
    QByteArray contents = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw fileError("read", file);
    return contents;
}

QString unfinishedWritesIn(const QString& folder)
{
    return QDir(folder).filePath(unfinishedFolderName);
}

void writeFile(const QString& path, const QByteArray& contents)
{
    const QFileInfo target(path);
    if (target.exists() && !target.isWritable())
        throw Error(QString("Cannot write %1: Permission denied").arg(QDir::toNativeSeparators(path)),
                    Error::Kind::FileAccess);
    const QString folder = unfinishedFolderFor(path);
    const auto tidy = qScopeGuard([&] { QDir().rmdir(folder); }); // unless another write is under way there
    const QString unfinished = QDir(folder).filePath(target.fileName());
    WholeWrites<QSaveFile> file(unfinished);
    // Committing does not notice a failure to write what is still buffered, so flush first.
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size() || !file.flush() || !file.commit())
        throw fileError("write", path, file); // the file that the user knows
    if (target.exists())
        QFile::setPermissions(unfinished, target.permissions());
    try {
        moveFile(unfinished, path);
    } catch (const Error&) {
        QFile::remove(unfinished);
        throw;
    }
}

void removeUnfinishedWrites(const QString& folder)
{
    const QDir unfinished(unfinishedWritesIn(folder));
    if (!unfinished.exists())
        return;
    for (const QString& name : unfinished.entryList(QDir::Files | QDir::Hidden | QDir::System))
        removeFile(unfinished.filePath(name));
    QDir().rmdir(unfinished.path());
}

void copyFile(const QString& from, const QString& to)
{
    writeFile(to, readFile(from));
}

void moveFile(const QString& from, const QString& to)
{
    std::error_code failure;
    std::filesystem::rename(QFile(from).filesystemFileName(), QFile(to).filesystemFileName(), failure);
    if (failure)
        throw Error(QString("Cannot rename %1: %2").arg(QDir::toNativeSeparators(from), failure.message().c_str()));
}

void removeFile(const QString& path)
{
    QFile file(path);
    if (file.exists() && !file.remove())
        throw fileError("delete", file);
}

} // namespace yp
