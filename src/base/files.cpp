#include "base/files.h"

#include "base/error.h"
#include "base/whole_writes.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include <algorithm>
#include <filesystem>

namespace yp {
namespace {

// A file is written under a name of its own first, so that what a kill leaves behind can be told from the user's own
// files: a finished "NAME.unfinished", or the saving file's "NAME.unfinished.XXXXXX" of six letters.
constexpr char unfinishedSuffix[] = ".unfinished";

Error::Kind kindOfFailure(const QFileDevice& file)
{
    const auto is = [&](int code) { return file.errorString() == qt_error_string(code); };
    if (file.error() == QFileDevice::PermissionsError || is(EACCES) || is(EROFS))
        return Error::Kind::FileAccess;
    return is(ENOSPC) || is(EDQUOT) || is(EFBIG) ? Error::Kind::DiskFull : Error::Kind::General;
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

void writeFile(const QString& path, const QByteArray& contents)
{
    const QFileInfo target(path);
    if (target.exists() && !target.isWritable())
        throw Error(QString("Cannot write %1: Permission denied").arg(QDir::toNativeSeparators(path)),
                    Error::Kind::FileAccess);
    const QString unfinished = path + unfinishedSuffix;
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

bool isUnfinishedWrite(const QString& fileName)
{
    static const QRegularExpression unfinished(QRegularExpression::anchoredPattern(
        ".+" + QRegularExpression::escape(QLatin1StringView(unfinishedSuffix)) + R"((\.[A-Za-z]{6})?)"));
    return unfinished.match(fileName).hasMatch();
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
