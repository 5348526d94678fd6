#pragma once

#include <QByteArray>
#include <QString>

namespace yp {

/// The .dbt or .fpt file that holds the long texts of a .dbf table. Every failure is an Error that names the file;
/// one that is missing or damaged is `Recognised`, as the damage of its table is.
class DbfMemoFile {
public:
    enum class Format { Dbt, Fpt };

    /// Reads the file that lies beside the table under the same name, in any letter case.
    DbfMemoFile(const QString& tablePath, Format format);

    /// The memo that starts at a block. Ask for each block once: memos that together outgrow the file overlap, which
    /// counts as damage.
    QByteArrayView take(quint32 block);

private:
    QByteArrayView countedMemo(qsizetype start) const;
    QByteArrayView terminatedMemo(qsizetype start) const;
    [[noreturn]] void fail(const QString& reason) const;

    Format format_;
    QString path_;
    QByteArray bytes_;
    qsizetype blockSize_ = 0;
    qsizetype taken_ = 0;
};

} // namespace yp
