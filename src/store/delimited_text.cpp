#include "store/delimited_text.h"

#include "base/dates.h"
#include "base/error.h"
#include "base/files.h"
#include "base/text.h"
#include "store/code_page.h"

#include <QFile>
#include <QStringDecoder>

#include <algorithm>
#include <limits>
#include <optional>

namespace yp {
namespace {

constexpr char16_t dosEndOfFile = 0x1A;

QString decoded(const QByteArray& bytes)
{
    const auto marked = QStringConverter::encodingForData(bytes);
    if (!marked && !bytes.isValidUtf8())
        return CodePage::windows1252().decode(bytes);
    const QString text =
        QStringDecoder(marked.value_or(QStringConverter::Utf8), QStringDecoder::Flag::Stateless).decode(bytes);
    // The UTF-16 decoder lets half a surrogate pair through, which could not be stored as it is shown.
    return text.isValidUtf16() ? text : QString::fromUtf8(text.toUtf8());
}

bool isLineBreak(char16_t c)
{
    return c == '\n' || c == '\r';
}

/// Tabs, line breaks and form feeds are the only control characters that text holds.
bool isBinary(char16_t c)
{
    return c < ' ' && (c < '\t' || c > '\r');
}

UnreadableText valueTooLong(const QString& path, int line, int value, qsizetype characters)
{
    return {path, line, QString("value %1 is longer than %2 characters").arg(value).arg(characters)};
}

/// Follows the bytes of a file as the reader will split them, to refuse a line or a value past its limit before the
/// file is read whole. Quotes, separators, blanks and line breaks are single bytes in UTF-8 and Windows-1252, and a
/// character takes at most three bytes, so a value of more bytes than three times its limit is too long.
class LimitGuard {
public:
    LimitGuard(const QString& path, char separator, TextLimits limits)
        : path_(path), separator_(separator), limits_(limits)
    {
    }

    /// A byte of a byte-order mark counts in its line, but is no character.
    void take(char byte, bool character = true)
    {
        const bool lineBreak = byte == '\n' || byte == '\r';
        if (lineBreak) {
            line_ += byte == '\r' || previous_ != '\r';
            lineLength_ = 0;
        } else if (limits_.lineBytes > 0 && ++lineLength_ > limits_.lineBytes) {
            throw UnreadableText(path_, line_, QString("it is longer than %1 bytes").arg(limits_.lineBytes));
        }
        previous_ = byte;
        if (limits_.valueCharacters > 0 && character)
            follow(byte, lineBreak);
    }

private:
    enum class Place { BetweenRecords, ValueStart, Unquoted, Quoted, AfterQuote };

    void follow(char byte, bool lineBreak)
    {
        if (byte == dosEndOfFile)
            return; // the end of the text, which the reader drops; anywhere else the file is refused as no text
        switch (place_) {
        case Place::BetweenRecords:
            if (lineBreak)
                return;
            recordLine_ = line_;
            value_ = 1;
            place_ = Place::ValueStart;
            [[fallthrough]];
        case Place::ValueStart:
            if (byte == '"') {
                place_ = Place::Quoted;
                valueLine_ = line_;
                length_ = 0;
                loneQuote_ = false;
            } else if (byte != ' ') {
                endOrGoOn(byte, lineBreak, Place::Unquoted);
            }
            return;
        case Place::Unquoted:
            endOrGoOn(byte, lineBreak, Place::Unquoted);
            return;
        case Place::Quoted:
            inQuotes(byte, lineBreak);
            return;
        case Place::AfterQuote:
            if (byte == ' ') {
                ++blanksAfterQuote_;
            } else if (byte == separator_ || lineBreak) {
                endOrGoOn(byte, lineBreak, Place::Unquoted);
            } else {
                // A doubled quote is one; any other is kept with the blanks after it.
                const bool doubled = byte == '"' && blanksAfterQuote_ == 0;
                loneQuote_ = loneQuote_ || !doubled;
                place_ = Place::Quoted;
                grow(doubled ? 1 : 1 + blanksAfterQuote_);
                if (!doubled)
                    inQuotes(byte, lineBreak);
            }
            return;
        }
    }

    void inQuotes(char byte, bool lineBreak)
    {
        if (byte == '"') {
            place_ = Place::AfterQuote;
            blanksAfterQuote_ = 0;
            return;
        }
        // A lone quote ends its value on its line, or the value is never closed.
        if (lineBreak && loneQuote_)
            throw UnreadableText(path_, valueLine_, "a quote is not closed");
        grow(1);
    }

    void endOrGoOn(char byte, bool lineBreak, Place otherwise)
    {
        if (lineBreak) {
            place_ = Place::BetweenRecords;
        } else if (byte == separator_) {
            ++value_;
            place_ = Place::ValueStart;
        } else {
            place_ = otherwise;
        }
    }

    void grow(qsizetype bytes)
    {
        length_ += bytes;
        if (length_ > 3 * limits_.valueCharacters)
            throw valueTooLong(path_, recordLine_, value_, limits_.valueCharacters);
    }

    QString path_;
    char separator_;
    TextLimits limits_;
    int line_ = 1;
    qsizetype lineLength_ = 0;
    char previous_ = 0;
    Place place_ = Place::BetweenRecords;
    int recordLine_ = 1;
    int value_ = 1;
    int valueLine_ = 1;
    qsizetype length_ = 0;
    qsizetype blanksAfterQuote_ = 0;
    bool loneQuote_ = false;
};

/// What a first reading of a file tells, so that its text can then be decoded a piece at a time.
struct Scan {
    bool whole = false; ///< UTF-16 or UTF-32, which is decoded whole
    bool utf8 = true;   ///< else Windows-1252
    std::optional<int> binaryLine;
};

/// The length of the start of `bytes` that ends between characters of UTF-8.
qsizetype wholeCharacters(QByteArrayView bytes)
{
    for (qsizetype back = 1; back <= std::min<qsizetype>(4, bytes.size()); ++back) {
        const auto byte = static_cast<quint8>(bytes[bytes.size() - back]);
        if ((byte & 0xC0) == 0x80)
            continue; // a continuation byte
        const qsizetype length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
        return length > back ? bytes.size() - back : bytes.size();
    }
    return bytes.size();
}

/// Follows a file's bytes through the limits, and keeps them in `contents` where that is given; else tells what
/// deciding on its text needs, as the whole of it would.
Scan readWithin(const QString& path, char separator, TextLimits limits, QByteArray* contents)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw fileError("read", file);
    Scan scan;
    QByteArray chunk(64 * 1024, Qt::Uninitialized);
    std::optional<LimitGuard> guard;
    bool marked = false; // by a byte-order mark of UTF-8
    bool validUtf8 = true;
    QByteArray unfinished; // the start of a character that the next chunk ends
    int line = 1;
    char previous = 0;
    std::optional<int> endOfFileMark; // its line, while only more of them follow
    for (qint64 got; (got = file.read(chunk.data(), chunk.size())) != 0;) {
        if (got < 0)
            throw fileError("read", file);
        QByteArrayView bytes = QByteArrayView(chunk).first(got);
        if (!guard) {
            // In UTF-16 and UTF-32 the bytes are no characters, and only the lines are followed; few files are.
            const auto bom = QStringConverter::encodingForData(bytes);
            TextLimits followed = limits;
            if (bom && *bom != QStringConverter::Utf8) {
                followed.valueCharacters = 0;
                if (!contents)
                    return {.whole = true};
            }
            marked = bom == QStringConverter::Utf8;
            guard.emplace(path, separator, followed);
            if (marked) {
                for (const char byte : bytes.first(3))
                    guard->take(byte, false);
                bytes = bytes.sliced(3);
            }
        }
        for (const char byte : bytes)
            guard->take(byte);
        if (contents) {
            contents->append(chunk.constData(), got);
            continue;
        }
        // Below a blank, UTF-8 and Windows-1252 bytes are the characters themselves.
        for (const char byte : bytes) {
            if (byte == dosEndOfFile) {
                endOfFileMark = endOfFileMark.value_or(line);
            } else {
                if (!scan.binaryLine && (endOfFileMark || isBinary(static_cast<quint8>(byte))))
                    scan.binaryLine = endOfFileMark.value_or(line);
                endOfFileMark.reset();
            }
            if (byte == '\n' || byte == '\r')
                line += byte == '\r' || previous != '\r';
            previous = byte;
        }
        if (!marked && validUtf8) {
            unfinished += bytes;
            const qsizetype checked = wholeCharacters(unfinished);
            validUtf8 = QByteArrayView(unfinished).first(checked).isValidUtf8();
            unfinished.remove(0, checked);
        }
    }
    // A character cut short at the end makes the file no UTF-8, as a first byte that none follows does.
    scan.utf8 = marked || (validUtf8 && unfinished.isEmpty());
    return scan;
}

} // namespace

/// The rest of a file whose text is decoded as the records need it, so that a large file is never held whole.
struct DelimitedReader::Source {
    QFile file;
    std::optional<QStringDecoder> utf8; ///< else Windows-1252
    QByteArray chunk = QByteArray(64 * 1024, Qt::Uninitialized);
};

QString DelimitedRecord::text(qsizetype index) const
{
    return index >= 0 && index < std::ssize(values) ? values[index].text : QString();
}

DelimitedReader::DelimitedReader(const QString& path, QChar separator, TextLimits limits)
    : path_(path), separator_(separator.unicode()), longestValue_(limits.valueCharacters)
{
    const char byte = static_cast<char>(separator.unicode());
    if (limits.lineBytes > 0 || limits.valueCharacters > 0) {
        // A file that is refused only at its end must not be held whole first.
        const Scan scan = readWithin(path, byte, limits, nullptr);
        if (scan.binaryLine)
            throw unreadable(*scan.binaryLine, "this is not a text file");
        if (!scan.whole) {
            source_ = std::make_shared<Source>();
            source_->file.setFileName(path);
            if (!source_->file.open(QIODevice::ReadOnly))
                throw fileError("read", source_->file);
            if (scan.utf8)
                source_->utf8.emplace(QStringConverter::Utf8);
            return;
        }
    }
    QByteArray contents;
    if (limits.lineBytes > 0 || limits.valueCharacters > 0)
        readWithin(path, byte, limits, &contents);
    else
        contents = readFile(path);
    text_ = decoded(contents);
    while (text_.endsWith(dosEndOfFile))
        text_.chop(1);
    refuseBinaryData();
}

bool DelimitedReader::more(qsizetype position)
{
    while (position >= text_.size() && source_) {
        const qint64 got = source_->file.read(source_->chunk.data(), source_->chunk.size());
        if (got < 0)
            throw fileError("read", source_->file);
        if (got == 0) {
            source_.reset();
            break;
        }
        const QByteArrayView bytes = QByteArrayView(source_->chunk).first(got);
        QString text = source_->utf8 ? source_->utf8->decode(bytes) : CodePage::windows1252().decode(bytes);
        // The end-of-file marks, which are all at the end: anywhere else the file was refused.
        text.remove(QChar(dosEndOfFile));
        text_ += text;
    }
    return position < text_.size();
}

DelimitedReader DelimitedReader::recognisingSeparator(const QString& path)
{
    // Enough records to tell a separator from a character that a few values hold.
    constexpr int sample = 20;

    DelimitedReader best(path);
    std::optional<UnreadableText> commasRefused;
    std::size_t bestColumns = 1;
    bool bestEven = false;
    bool bestRarelyInValues = false;
    for (const char16_t separator : {u',', u';', u'\t'}) {
        DelimitedReader reader = best;
        reader.separator_ = separator;
        std::size_t fewest = std::numeric_limits<std::size_t>::max();
        std::size_t most = 0;
        try {
            DelimitedRecord record;
            for (int count = 0; count < sample && reader.next(record); ++count) {
                fewest = std::min(fewest, record.values.size());
                most = std::max(most, record.values.size());
            }
        } catch (const UnreadableText& refusal) {
            if (separator == ',')
                commasRefused = refusal;
            continue;
        }
        const bool even = fewest == most;
        // Names and addresses hold commas ("Lee, Ann"), which split a line as evenly as its own separator does.
        const bool rarelyInValues = separator != ',';
        const auto better = [&] {
            if (even != bestEven)
                return even;
            if (even && rarelyInValues != bestRarelyInValues)
                return rarelyInValues;
            return most > bestColumns;
        };
        if (most > 1 && better()) {
            bestColumns = most;
            bestEven = even;
            bestRarelyInValues = rarelyInValues;
            best.separator_ = separator;
        }
    }
    if (commasRefused && best.separator_ == ',')
        throw *commasRefused;
    return best;
}

bool DelimitedReader::next(DelimitedRecord& record)
{
    if (source_ && position_ > 1024 * 1024) {
        text_.remove(0, position_); // what was read
        position_ = 0;
    }
    while (skipLineBreak()) {
    }
    if (!more(position_))
        return false;

    record.line = line_;
    size_t count = 0;
    for (;; ++position_) {
        DelimitedValue& value = count < record.values.size() ? record.values[count] : record.values.emplace_back();
        readValue(value);
        ++count;
        if (longestValue_ > 0 && value.text.size() > longestValue_)
            throw valueTooLong(path_, record.line, static_cast<int>(count), longestValue_);
        if (!more(position_) || text_.at(position_) != separator_)
            break;
    }
    record.values.resize(count);
    return true;
}

void DelimitedReader::readValue(DelimitedValue& value)
{
    value.text.resize(0);
    const qsizetype first = afterBlanks(position_);
    value.quoted = more(first) && text_.at(first) == '"';
    if (value.quoted) {
        position_ = first + 1;
        readQuoted(value.text);
        return;
    }
    const qsizetype start = position_;
    while (!endsValue(position_))
        ++position_;
    value.text.append(text_.constData() + start, position_ - start);
}

void DelimitedReader::readQuoted(QString& value)
{
    // Older backups leave the quotes of a nickname undoubled, so a lone quote is kept. In a value that also spans
    // lines it is rather the opening quote of the next record, after one that was never closed.
    const int firstLine = line_;
    bool loneQuote = false;
    while (more(position_) && (!loneQuote || line_ == firstLine)) {
        const QStringView rest = QStringView(text_).sliced(position_);
        const char16_t* stop = std::find_if(rest.utf16(), rest.utf16() + rest.size(),
                                            [](char16_t c) { return c == '"' || isLineBreak(c); });
        const qsizetype length = stop - rest.utf16();
        value.append(rest.first(length));
        position_ += length;

        if (!more(position_))
            break;
        if (length == rest.size())
            continue; // the text read so far ended inside the value
        if (skipLineBreak()) {
            value.append('\n');
            continue;
        }
        ++position_;
        if (const qsizetype end = afterBlanks(position_); endsValue(end)) {
            position_ = end;
            return;
        }
        value.append('"');
        if (text_.at(position_) == '"')
            ++position_;
        else
            loneQuote = true;
    }
    throw unreadable(firstLine, "a quote is not closed");
}

qsizetype DelimitedReader::afterBlanks(qsizetype position)
{
    while (more(position) && text_.at(position) == ' ')
        ++position;
    return position;
}

bool DelimitedReader::endsValue(qsizetype position)
{
    return !more(position) || text_.at(position) == separator_ || isLineBreak(text_.at(position).unicode());
}

bool DelimitedReader::skipLineBreak()
{
    more(position_ + 1); // both characters of CR LF
    const QStringView rest = QStringView(text_).sliced(position_);
    if (rest.isEmpty() || !isLineBreak(rest.front().unicode()))
        return false;
    position_ += rest.startsWith(u"\r\n") ? 2 : 1;
    ++line_;
    return true;
}

void DelimitedReader::refuseBinaryData() const
{
    const auto junk = std::find_if(text_.begin(), text_.end(), [](QChar c) { return isBinary(c.unicode()); });
    if (junk == text_.end())
        return;
    const QStringView before(text_.begin(), junk);
    const qsizetype line = 1 + before.count('\n') + before.count('\r') - before.count(u"\r\n");
    throw unreadable(static_cast<int>(line), "this is not a text file");
}

UnreadableText DelimitedReader::unreadable(int line, const QString& reason) const
{
    return {path_, line, reason};
}

UnreadableText::UnreadableText(const QString& path, int line, const QString& reason, std::source_location where)
    : Error(QString("%1, line %2: %3.").arg(path, QString::number(line), reason), Kind::Recognised, where), line(line),
      reason(reason)
{
}

void DelimitedWriter::addText(const QString& text)
{
    // A control character that was pasted into a value must not make the whole file unreadable.
    QByteArray bytes = withoutTrailingBlanks(text).toUtf8();
    bytes.removeIf([](char byte) { return isBinary(static_cast<quint8>(byte)); });
    add('"' + bytes.replace('"', "\"\"") + '"');
}

void DelimitedWriter::addDate(QDate date)
{
    add(date.isValid() ? yearMonthDayKey(date).toLatin1() : QByteArray());
}

void DelimitedWriter::addNumber(qint64 number)
{
    add(QByteArray::number(number));
}

void DelimitedWriter::addLogical(bool value)
{
    add(value ? "T" : "F");
}

void DelimitedWriter::endRecord()
{
    contents_ += "\r\n";
    recordStarted_ = false;
}

void DelimitedWriter::add(QByteArrayView value)
{
    if (std::exchange(recordStarted_, true))
        contents_ += ',';
    contents_ += value;
}

} // namespace yp
