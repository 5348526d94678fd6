#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace yp::test {

/// A folder that lives as long as the test.
class ScratchFolder {
public:
    QString path() const { return folder_.path(); }
    QString operator/(const QString& name) const { return folder_.filePath(name); }

    /// Writes a file, with the folders above it, and gives its path.
    QString write(const QString& name, const QByteArray& contents) const;

private:
    QTemporaryDir folder_;
};

/// While it lives, no file can grow past the given size: a full disk that even root cannot write to.
class FullDisk {
public:
    explicit FullDisk(qint64 largestFile = 0);
    ~FullDisk();
    Q_DISABLE_COPY_MOVE(FullDisk)

private:
    quint64 earlierLimit_;
};

} // namespace yp::test
