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

/// The whole file, unless a line of it is longer than `longestLine` bytes.
QByteArray readLines(const QString& path, qsizetype longestLine)
{
    if (longestLine <= 0)
        return readFile(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw fileError("read", file);
    QByteArray contents;
    QByteArray chunk(64 * 1024, Qt::Uninitialized);
    qsizetype lineLength = 0;
    int line = 1;
    char previous = 0;
    for (qint64 got; (got = file.read(chunk.data(), chunk.size())) != 0;) {
        if (got < 0)
            throw fileError("read", file);
        for (const char byte : QByteArrayView(chunk).first(got)) {
            if (byte == '\n' || byte == '\r') {
                line += byte == '\r' || previous != '\r';
                lineLength = 0;
            } else if (++lineLength > longestLine) {
                throw UnreadableText(path, line, QString("it is longer than %1 bytes").arg(longestLine));
            }
            previous = byte;
        }
        contents.append(chunk.constData(), got);
    }
    return contents;
}

} // namespace

QString DelimitedRecord::text(qsizetype index) const
{
    return index >= 0 && index < std::ssize(values) ? values[index].text : QString();
}

DelimitedReader::DelimitedReader(const QString& path, QChar separator, qsizetype longestLine)
    : path_(path), text_(decoded(readLines(path, longestLine))), separator_(separator.unicode())
{
    while (text_.endsWith(dosEndOfFile))
        text_.chop(1);
    refuseBinaryData();
}

DelimitedReader DelimitedReader::recognisingSeparator(const QString& path)
{
    // Enough records to tell a separator from a character that a few values hold.
    constexpr int sample = 20;

    DelimitedReader best(path);
    std::optional<UnreadableText> commasRefused;
    std::size_t bestColumns = 1;
    bool bestEven = false;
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
        if (most > 1 && (even > bestEven || (even == bestEven && most > bestColumns))) {
            bestColumns = most;
            bestEven = even;
            best.separator_ = separator;
        }
    }
    if (commasRefused && best.separator_ == ',')
        throw *commasRefused;
    return best;
}

bool DelimitedReader::next(DelimitedRecord& record)
{
    while (skipLineBreak()) {
    }
    if (position_ == text_.size())
        return false;

    record.line = line_;
    size_t count = 0;
    for (;; ++position_) {
        readValue(count < record.values.size() ? record.values[count] : record.values.emplace_back());
        ++count;
        if (position_ == text_.size() || text_.at(position_) != separator_)
            break;
    }
    record.values.resize(count);
    return true;
}

void DelimitedReader::readValue(DelimitedValue& value)
{
    value.text.resize(0);
    const qsizetype first = afterBlanks(position_);
    value.quoted = first < text_.size() && text_.at(first) == '"';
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
    while (position_ < text_.size() && (!loneQuote || line_ == firstLine)) {
        const QStringView rest = QStringView(text_).sliced(position_);
        const char16_t* stop = std::find_if(rest.utf16(), rest.utf16() + rest.size(),
                                            [](char16_t c) { return c == '"' || isLineBreak(c); });
        const qsizetype length = stop - rest.utf16();
        value.append(rest.first(length));
        position_ += length;

        if (position_ == text_.size())
            break;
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

qsizetype DelimitedReader::afterBlanks(qsizetype position) const
{
    while (position < text_.size() && text_.at(position) == ' ')
        ++position;
    return position;
}

bool DelimitedReader::endsValue(qsizetype position) const
{
    return position == text_.size() || text_.at(position) == separator_ || isLineBreak(text_.at(position).unicode());
}

bool DelimitedReader::skipLineBreak()
{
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
