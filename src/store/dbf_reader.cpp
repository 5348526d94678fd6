/*
 * Turns a table file into columns and rows of typed values. readDbf reads the file whole, takes
 * the layout from its header, drops the fields it cannot represent, then cuts each row into fields
 * and passes them to one ValueReader, which keeps the code page, the memo file and the memos
 * decoded so far. A value that comes back as none makes the whole table fail, so no partial table
 * is returned.
 */
#include "store/dbf_reader.h"

#include "base/dates.h"
#include "base/files.h"
#include "store/code_page.h"
#include "store/dbf_layout.h"

#include <QHash>
#include <QtEndian>

#include <algorithm>

namespace yp {
namespace {

// None marks a field that readDbf leaves out. A type added here needs its own case in
// ValueReader::read too, or its bytes are parsed as the digits of a number.
std::optional<DbfColumn::Type> columnTypeOf(const DbfLayout::Field& field)
{
    switch (field.type) {
    case 'C':
        return DbfColumn::Type::Text;
    case 'M':
        return DbfColumn::Type::Memo;
    case 'D':
    case 'T':
        return DbfColumn::Type::Date;
    case 'B':
    case 'F':
    case 'I':
    case 'N':
    case 'Y':
        return DbfColumn::Type::Number;
    case 'L':
        return DbfColumn::Type::Logical;
    default:
        return std::nullopt;
    }
}

QByteArrayView withoutPadding(QByteArrayView bytes)
{
    while (!bytes.isEmpty() && (bytes.back() == ' ' || bytes.back() == '\0'))
        bytes.chop(1);
    return bytes;
}

// An invalid QDate stands for an empty date; none stands for bytes that are no date at all.
std::optional<QVariant> dateFrom(QByteArrayView bytes)
{
    if (bytes.isEmpty() || bytes == "00000000")
        return QDate();
    const QDate date = dateFromKey(QString::fromLatin1(bytes));
    return date.isValid() ? std::optional<QVariant>(date) : std::nullopt;
}

std::optional<QVariant> numberFrom(QByteArrayView bytes, int decimals)
{
    // Asterisks stand for a number that was too wide for its column.
    bool sound = true;
    const double number = bytes.isEmpty() || bytes.contains('*') ? 0 : bytes.toDouble(&sound);
    if (!sound || !qIsFinite(number))
        return std::nullopt;
    // In a column without decimals "42" becomes the integer 42. Past 1e18 the number stays a
    // double, since rounding could overflow 64 bits.
    return decimals > 0 || qAbs(number) > 1e18 ? QVariant(number) : QVariant(qRound64(number));
}

/// Turns the bytes of fields into values.
class ValueReader {
public:
    ValueReader(QString path, CodePage codePage, DbfMemoFile::Format memoFormat)
        : path_(std::move(path)), codePage_(std::move(codePage)), memoFormat_(memoFormat)
    {
    }

    /// None when the bytes cannot be a value of the field's type.
    std::optional<QVariant> read(const DbfLayout::Field& field, QByteArrayView bytes)
    {
        switch (field.type) {
        case 'C':
            return codePage_.decode(withoutPadding(bytes));
        case 'M':
            return memoFrom(bytes);
        case 'D':
            return dateFrom(withoutPadding(bytes));
        case 'T':
            // Only the day number in the first four bytes is used; the time of day is dropped.
            return withoutPadding(bytes).isEmpty() ? QDate()
                                                   : QDate::fromJulianDay(qFromLittleEndian<qint32>(bytes.data()));
        case 'L':
            // A blank or a question mark, which stands for a value not yet set, reads as false.
            return QByteArrayView("TtYy").contains(bytes[0]);
        case 'I':
            return qlonglong(qFromLittleEndian<qint32>(bytes.data()));
        case 'B':
            return qFromLittleEndian<double>(bytes.data());
        case 'Y':
            // The integer counts ten-thousandths: 123456 is 12.3456.
            return static_cast<double>(qFromLittleEndian<qint64>(bytes.data())) / 10'000;
        default:
            return numberFrom(withoutPadding(bytes), field.decimals);
        }
    }

private:
    std::optional<QVariant> memoFrom(QByteArrayView bytes)
    {
        // A four-byte pointer is binary, so bytes that look like padding can be a number: block 32
        // is stored as 20 00 00 00 in hex. There only four blanks mean no memo; four zero bytes
        // give block 0 below, with the same result.
        if (withoutPadding(bytes).isEmpty() && (bytes.size() > 4 || bytes == "    "))
            return QString();
        bool sound = true;
        const quint32 block =
            bytes.size() == 4 ? qFromLittleEndian<quint32>(bytes.data()) : withoutPadding(bytes).toUInt(&sound);
        if (!sound)
            return std::nullopt;
        return block == 0 ? QString() : memoAt(block);
    }

    // Rows that point at one memo share its text.
    QString memoAt(quint32 block)
    {
        // Opened at the first pointer that is not empty, so a table whose memos are all empty can
        // be read without its memo file.
        if (!memoFile_)
            memoFile_.emplace(path_, memoFormat_);
        // Asking take again for a shared block would count its bytes twice and could pass for
        // overlapping memos. CR LF is replaced first, or it would become two line breaks.
        if (!memos_.contains(block))
            memos_[block] = codePage_.decode(memoFile_->take(block)).replace("\r\n", "\n").replace('\r', '\n');
        return memos_[block];
    }

    QString path_;
    CodePage codePage_;
    DbfMemoFile::Format memoFormat_;
    std::optional<DbfMemoFile> memoFile_;
    QHash<quint32, QString> memos_;
};

} // namespace

int DbfTable::columnIndex(QStringView name) const
{
    const auto column = std::ranges::find_if(columns, [name](const DbfColumn& c) { return c.name == name; });
    return column == columns.end() ? -1 : static_cast<int>(column - columns.begin());
}

QVariant DbfTable::value(const DbfRow& row, QStringView name) const
{
    // For the index -1 of an unknown column, QList::value returns an invalid QVariant.
    return row.values.value(columnIndex(name));
}

DbfTable readDbf(const QString& path)
{
    const QByteArray file = readFile(path);
    DbfLayout layout = readDbfLayout(file, path);
    // Each field carries its own offset, so removing one does not shift the others. This must come
    // before the columns are built, as columns and values are matched by position.
    std::erase_if(layout.fields, [](const DbfLayout::Field& field) { return !columnTypeOf(field); });

    auto codePage = CodePage::fromDbfMark(layout.codePageMark);
    if (!codePage)
        throw damagedDbf(path, "its code page is unknown");
    ValueReader reader(path, std::move(*codePage), layout.memoFormat);

    DbfTable table;
    for (const DbfLayout::Field& field : layout.fields)
        table.columns.push_back({field.name, columnTypeOf(field).value_or(DbfColumn::Type::Text)});

    for (qsizetype index = 0; index < layout.rowCount; ++index) {
        const auto bytes = QByteArrayView(file).sliced(layout.firstRowOffset + index * layout.rowSize, layout.rowSize);
        const auto garbled = [&] { return damagedDbf(path, QString("its row %1 is garbled").arg(index + 1)); };
        // The first byte is the deletion mark: an asterisk for a deleted row, which is kept and
        // flagged, and a blank for a live one.
        if (bytes[0] != ' ' && bytes[0] != '*')
            throw garbled();

        DbfRow& row = table.rows.emplace_back(DbfRow{.deleted = bytes[0] == '*'});
        row.values.reserve(std::ssize(layout.fields));
        for (const DbfLayout::Field& field : layout.fields) {
            auto value = reader.read(field, bytes.sliced(field.offset, field.width));
            if (!value)
                throw garbled();
            row.values.append(std::move(*value));
        }
    }
    return table;
}

} // namespace yp
