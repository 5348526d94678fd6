#include "store/dbf_layout.h"

#include <QtEndian>

#include <algorithm>

namespace yp {
namespace {

constexpr qsizetype headSize = 32;
constexpr qsizetype descriptorSize = 32;
constexpr char endOfDescriptors = 0x0D;

std::optional<DbfMemoFile::Format> memoFormatOf(quint8 tableType)
{
    switch (tableType) {
    case 0x03:
    case 0x83:
        return DbfMemoFile::Format::Dbt;
    case 0x30:
    case 0x31:
    case 0xF5:
        return DbfMemoFile::Format::Fpt;
    default:
        return std::nullopt;
    }
}

DbfLayout::Field fieldFrom(QByteArrayView descriptor, qsizetype offset)
{
    return {.name = QString::fromLatin1(descriptor.data(), qstrnlen(descriptor.data(), 11)).trimmed().toLower(),
            .type = descriptor[11],
            .offset = offset,
            .width = static_cast<quint8>(descriptor[16]),
            .decimals = static_cast<quint8>(descriptor[17])};
}

bool isSound(const DbfLayout::Field& field)
{
    if (field.name.isEmpty() || !std::ranges::all_of(field.name, [](QChar c) { return c.isPrint(); }))
        return false;
    switch (field.type) {
    case 'L':
        return field.width == 1;
    case 'I':
        return field.width == 4;
    case 'B':
    case 'D':
    case 'T':
    case 'Y':
        return field.width == 8;
    case 'G':
    case 'M':
    case 'P':
        return field.width == 4 || field.width == 10;
    case '0':
    case 'C':
    case 'F':
    case 'N':
        return field.width > 0;
    default:
        return false;
    }
}

} // namespace

DbfLayout readDbfLayout(QByteArrayView file, const QString& path)
{
    if (file.size() <= headSize)
        throw damagedDbf(path, "it is cut short");
    const auto memoFormat = memoFormatOf(static_cast<quint8>(file[0]));
    if (!memoFormat)
        throw Error(QString("%1 is not a table that this program can read.").arg(path), Error::Kind::Recognised);

    DbfLayout layout{.firstRowOffset = qFromLittleEndian<quint16>(file.data() + 8),
                     .rowSize = qFromLittleEndian<quint16>(file.data() + 10),
                     .rowCount = qFromLittleEndian<quint32>(file.data() + 4),
                     .codePageMark = static_cast<quint8>(file[29]),
                     .memoFormat = *memoFormat};
    if (layout.firstRowOffset + layout.rowCount * layout.rowSize > file.size())
        throw damagedDbf(path, "it is cut short");

    qsizetype offset = 1;
    for (qsizetype at = headSize; at + descriptorSize < layout.firstRowOffset && file[at] != endOfDescriptors;
         at += descriptorSize) {
        const DbfLayout::Field field = fieldFrom(file.sliced(at, descriptorSize), offset);
        if (!isSound(field))
            throw damagedDbf(path, QString("its column %1 is garbled").arg(layout.fields.size() + 1));
        layout.fields.push_back(field);
        offset += field.width;
    }
    if (layout.fields.empty() || offset != layout.rowSize)
        throw damagedDbf(path, "its header is garbled");
    return layout;
}

Error damagedDbf(const QString& path, const QString& reason)
{
    return Error(QString("The table %1 is damaged: %2.").arg(path, reason), Error::Kind::Recognised);
}

} // namespace yp
