#pragma once

#include "base/error.h"

#include <QByteArray>
#include <QDate>
#include <QString>

#include <memory>
#include <vector>

// Comma-separated text: what the backup and the export write, and what the restore and the text import read. The text
// import also reads values separated by semicolons or tabs, as spreadsheets save them in many countries.
namespace yp {

struct DelimitedValue {
    QString text; ///< without its quotes; a line break inside is LF
    bool quoted = false;
};

struct DelimitedRecord {
    std::vector<DelimitedValue> values;
    int line = 0; ///< where the record starts, from 1

    /// Empty past the last value.
    QString text(qsizetype index) const;
};

/// A file that is not delimited text, at the line where that shows. What the user can do depends on what the file was
/// meant to be, which the caller adds.
class UnreadableText : public Error {
public:
    UnreadableText(const QString& path, int line, const QString& reason,
                   std::source_location where = std::source_location::current());

    int line;
    QString reason;
};

/// What a file may hold at most, where the reader knows; 0 for no limit.
struct TextLimits {
    qsizetype lineBytes = 0;
    qsizetype valueCharacters = 0;
};

/// Goes through a file record by record. Reads UTF-8, UTF-16 with a byte-order mark, else Windows-1252, with any line
/// ends. Empty lines are no records. Every failure is an Error that names the file; text it cannot read, an
/// UnreadableText.
class DelimitedReader {
public:
    /// Throws when the file cannot be read or is not text. A line or a value past its limit is refused as soon as it
    /// is met, however a quoted value breaks its lines, so that a file far too large for what it should be is never
    /// read whole. Given a limit, the reader decodes the file as the records need it, so that one refused only at its
    /// end is never held whole either; its copies then share that reading.
    explicit DelimitedReader(const QString& path, QChar separator = ',', TextLimits limits = {});

    /// Separates by whichever of comma, semicolon and tab reads the first records of the file: the one that splits
    /// each of them into the same number of values, a semicolon or tab before a comma and then the one that splits
    /// them most, or else the one that splits them most. A comma where none of them splits anything. Throws as the
    /// reader of commas would, when none of them reads the file.
    static DelimitedReader recognisingSeparator(const QString& path);

    QChar separator() const { return separator_; }

    /// Puts the next record into `record`, reusing its memory; false at the end. Throws at an unclosed quote.
    bool next(DelimitedRecord& record);

private:
    void readValue(DelimitedValue& value);
    void readQuoted(QString& value);
    qsizetype afterBlanks(qsizetype position);
    bool endsValue(qsizetype position);
    /// Whether the text holds `position`, decoding more of the file where it is read as it goes.
    bool more(qsizetype position);
    bool skipLineBreak();
    void refuseBinaryData() const;
    UnreadableText unreadable(int line, const QString& reason) const;

    struct Source;

    QString path_;
    QString text_; ///< the whole, or of a file read as it goes, what is not yet read of what was decoded
    std::shared_ptr<Source> source_; ///< of a file read as it goes, until its end
    char16_t separator_ = ',';
    qsizetype longestValue_ = 0;
    qsizetype position_ = 0;
    int line_ = 1;
};

/// Builds the contents of a backup or export file, to be written with writeFile(): UTF-8, CRLF after each record.
class DelimitedWriter {
public:
    /// In quotes, without trailing blanks, inner quotes doubled.
    void addText(const QString& text);

    /// Eight bare digits; nothing for no date.
    void addDate(QDate date);

    void addNumber(qint64 number);

    /// T or F.
    void addLogical(bool value);

    void endRecord();

    const QByteArray& contents() const { return contents_; }

private:
    void add(QByteArrayView value);

    QByteArray contents_;
    bool recordStarted_ = false;
};

} // namespace yp
