/*
 * Loads a table's memo file whole and hands out its texts by block number. The constructor finds
 * the file and settles the block size; take turns a block into an offset and lets the format
 * decide how the memo's end is found. The results are views into bytes_, valid no longer than the
 * object itself.
 */
#include "store/dbf_memo_file.h"

#include "base/error.h"
#include "base/files.h"
#include "store/dbf_layout.h"

#include <QFileInfo>
#include <QtEndian>

namespace yp {
namespace {

constexpr qsizetype headerSize = 512;
constexpr qsizetype dbtBlockSize = 512;
constexpr char dbtEndMark = 0x1A;
constexpr qsizetype fptBlockSizeOffset = 6;
constexpr qsizetype fptMemoHeadSize = 8; // the memo's kind, then its length
constexpr quint32 fptLastKind = 2;

} // namespace

DbfMemoFile::DbfMemoFile(const QString& tablePath, Format format) : format_(format)
{
    const QFileInfo table(tablePath);
    path_ = pathIn(table.path(), table.completeBaseName() + (format == Format::Dbt ? ".dbt" : ".fpt"));
    // Without it the table's long texts are lost for good, as they are in a damaged table.
    if (!QFileInfo::exists(path_))
        throw damagedDbf(tablePath, QString("its memo file %1 is missing").arg(path_));
    bytes_ = readFile(path_);
    if (bytes_.size() < headerSize)
        fail("it is cut short");

    blockSize_ =
        format == Format::Dbt ? dbtBlockSize : qFromBigEndian<quint16>(bytes_.constData() + fptBlockSizeOffset);
}

QByteArrayView DbfMemoFile::take(quint32 block)
{
    // With 512-byte blocks, block 3 starts at byte 1536. Block 0, or a block size of 0 in the
    // header, gives a start below headerSize and is refused.
    const qsizetype start = block * blockSize_;
    if (start < headerSize || start >= bytes_.size())
        fail("a memo lies outside it");

    const QByteArrayView memo = format_ == Format::Dbt ? terminatedMemo(start) : countedMemo(start);
    taken_ += memo.size();
    if (taken_ > bytes_.size())
        fail("its memos overlap");
    return memo;
}

QByteArrayView DbfMemoFile::countedMemo(qsizetype start) const
{
    const qsizetype textStart = start + fptMemoHeadSize;
    if (textStart > bytes_.size())
        fail("it is cut short");
    if (qFromBigEndian<quint32>(bytes_.constData() + start) > fptLastKind)
        fail("a memo is garbled");

    const qsizetype length = qFromBigEndian<quint32>(bytes_.constData() + start + 4);
    // textStart is within the file by now, so the difference is not negative, and a huge length is
    // refused without being added to an offset.
    if (length > bytes_.size() - textStart)
        fail("it is cut short");
    return QByteArrayView(bytes_).sliced(textStart, length);
}

QByteArrayView DbfMemoFile::terminatedMemo(qsizetype start) const
{
    // A memo may span several blocks; the mark that ends it is left out of the text.
    const qsizetype end = bytes_.indexOf(dbtEndMark, start);
    if (end < 0)
        fail("it is cut short");
    return QByteArrayView(bytes_).sliced(start, end - start);
}

void DbfMemoFile::fail(const QString& reason) const
{
    throw Error(QString("The memo file %1 is damaged: %2.").arg(path_, reason), Error::Kind::Recognised);
}

} // namespace yp
