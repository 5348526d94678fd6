#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>

#include <vector>

// Comma-separated text: what the backup and the export write, and what the restore and the text import read.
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

/// Goes through a file record by record. Reads UTF-8, UTF-16 with a byte-order mark, else Windows-1252, with any line
/// ends. Empty lines are no records. Every failure is an Error that names the file and the line.
class DelimitedReader {
public:
    /// Throws when the file cannot be read or is not text.
    explicit DelimitedReader(const QString& path);

    /// Puts the next record into `record`, reusing its memory; false at the end. Throws at an unclosed quote.
    bool next(DelimitedRecord& record);

private:
    void readValue(DelimitedValue& value);
    void readQuoted(QString& value);
    qsizetype afterBlanks(qsizetype position) const;
    bool endsValue(qsizetype position) const;
    bool skipLineBreak();
    void refuseBinaryData() const;

    QString path_;
    QString text_;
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
