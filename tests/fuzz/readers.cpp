/*
 * Puts the input bytes into scratch files, runs them through the table, delimited text or template
 * reader, and then uses the result: values are converted, records written and read back, pages
 * painted. A reader that refuses with an Error makes the entry point give false. A broken
 * expectation is thrown as std::logic_error and passes out to the caller. All inputs share one
 * scratch folder and its few file names, so each run overwrites the files it needs before it
 * reads.
 */
#include "fuzz/readers.h"

#include "base/error.h"
#include "base/text.h"
#include "report/layout.h"
#include "report/page_painter.h"
#include "report/template_file.h"
#include "store/delimited_text.h"
#include "store/transfer.h"

#include <QBuffer>
#include <QPdfWriter>
#include <QTemporaryDir>

namespace yp::test {
namespace {

/// Not by writeFile(), which waits for the disk.
QString scratchFile(const QString& name, const QByteArray& contents)
{
    // Made at the first call and kept for the whole process. Opening for writing empties a file of
    // the same name, and the QFile is closed on return, before the caller reads the path.
    static const QTemporaryDir folder;
    QFile file(folder.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size())
        throw std::logic_error("The scratch file cannot be written.");
    return file.fileName();
}

// Splits at the first mark and drops the mark itself. Without one, the whole input is the first
// file and the second is empty.
std::pair<QByteArray, QByteArray> bothFiles(const QByteArray& input)
{
    const qsizetype mark = input.indexOf(companionMark);
    return mark < 0 ? std::pair(input, QByteArray())
                    : std::pair(input.first(mark), input.sliced(mark + qstrlen(companionMark)));
}

// Only an Error counts as a refusal. An empty result is still a result: a file without records
// gives an empty list, not nullopt.
template <typename Read>
auto unlessRefused(Read read) -> std::optional<decltype(read())>
{
    try {
        return read();
    } catch (const Error&) {
        return {};
    }
}

// Blanks at the end of a value are cut, so two readings that differ only in those compare equal.
QList<QStringList> readRecords(DelimitedReader reader)
{
    QList<QStringList> records;
    for (DelimitedRecord record; reader.next(record);) {
        QStringList& texts = records.emplace_back();
        for (const DelimitedValue& value : record.values)
            texts << withoutTrailingBlanks(value.text);
    }
    return records;
}

// The names are those that the mutator's placeholders use. The values are awkward to lay out: a
// word of 60 letters with no place to break, a table row that lacks a cell, an empty line, a lone
// blank, and bars from 0.5 to 3300.
PageValues sampleValues()
{
    PageValues values{
        {"name", "Zoë O'Neil-Åberg"},
        {"lines", "First line\nA second line, which is long enough to be broken: twice - or more.\n\nEnd"},
        {"table", "Milk\t$1.10\t$4.05\nA loaf of bread\t$0.23"},
        {"word", QString(60, 'W')},
        {"blank", " "}};
    values.setFlag("flag", true);
    values.chart = Chart{.bars = {{QDate(1950, 1, 1), 0.5}, {QDate(1969, 7, 20), 1.1}, {QDate(2020, 1, 1), 3300}},
                         .highlighted = 1,
                         .caption = "Average Milk price in 1969:",
                         .valueLabel = "$1.10"};
    return values;
}

void paint(const Page& page)
{
    constexpr double pixels = 200;
    // Brings the longer side to 200 pixels, so a huge page does not ask for a huge image: a side
    // of 792 gives 72 * 200 / 792, about 18.2. The image is thrown away, as painting it is the
    // test.
    page.toImage(72 * pixels / std::max(page.size().width(), page.size().height()));

    QBuffer file;
    file.open(QIODevice::WriteOnly);
    QPdfWriter writer(&file);
    PagePainter painter(writer);
    if (!painter.add(page) || !painter.finish())
        throw std::logic_error("A page that was laid out cannot be printed.");
}

} // namespace

bool tryDbf(const QByteArray& input)
{
    const auto [dbf, memo] = bothFiles(input);
    // The reader is given only the table's path, so the memo must lie beside it beforehand, under
    // either extension. It is written even when empty, or the memo of an earlier input would be
    // read with this table.
    scratchFile("table.dbt", memo);
    scratchFile("table.fpt", memo);
    const auto table = unlessRefused([path = scratchFile("table.dbf", dbf)] { return readDbf(path); });
    if (!table)
        return false;

    for (const DbfRow& row : table->rows) {
        for (const QVariant& value : row.values) {
            // Each value is converted to all four types, whatever its column holds. This is
            // outside unlessRefused(), so an Error from a conversion is not taken for a refusal.
            for (const ColumnType type : {ColumnType::Text, ColumnType::Date, ColumnType::Number, ColumnType::Logical})
                converted(value, type);
        }
    }
    return true;
}

/// Within its limits on lines and values a file reads as it does without them; past one, it is refused.
void checkLimits(const QByteArray& input)
{
    constexpr TextLimits limits{.lineBytes = 64, .valueCharacters = 12};
    qsizetype longestLine = 0;
    // Counts bytes between line ends, where \r and \n both start again at 0: "abc\r\nde" gives 3.
    for (qsizetype length = 0; const char byte : input)
        longestLine = std::max(longestLine, length = byte == '\n' || byte == '\r' ? 0 : length + 1);
    const QString file = scratchFile("list.txt", input);
    const auto unlimited = unlessRefused([&] { return readRecords(DelimitedReader(file)); });
    qsizetype longestValue = 0;
    // Measures the values as the reader gives them, since readRecords() cuts blanks at the end and
    // would make some look shorter. The file has just been read without an Error, so this pass
    // needs no guard.
    if (unlimited) {
        DelimitedReader reader(file);
        for (DelimitedRecord record; reader.next(record);) {
            for (const DelimitedValue& value : record.values)
                longestValue = std::max(longestValue, value.text.size());
        }
    }
    // First the limit on lines alone, then both, so that a fault in one does not hide behind the
    // other.
    for (const TextLimits limit : {TextLimits{.lineBytes = limits.lineBytes}, limits}) {
        const auto limited = unlessRefused([&] { return readRecords(DelimitedReader(file, ',', limit)); });
        const bool within =
            longestLine <= limit.lineBytes && (!limit.valueCharacters || longestValue <= limit.valueCharacters);
        // A line of 64 bytes must pass and one of 65 must be refused, and likewise values of 12
        // and 13 characters. Within the limits even a refusal must match: both results are then
        // nullopt.
        if (within ? limited != unlimited : limited.has_value())
            throw std::logic_error("The limits do not hold as they should.");
    }
}

bool tryDelimited(const QByteArray& input)
{
    checkLimits(input);
    // As the text import reads it; what is written back always separates by commas.
    const auto records = unlessRefused(
        [&] { return readRecords(DelimitedReader::recognisingSeparator(scratchFile("list.txt", input))); });
    if (!records)
        return false;

    DelimitedWriter writer;
    for (const QStringList& record : *records) {
        for (const QString& text : record)
            writer.addText(text);
        writer.endRecord();
    }
    // This overwrites the input's file, whose records are already in memory. It reads without
    // unlessRefused(), so a refusal of the writer's own output passes out as a fault.
    if (readRecords(DelimitedReader(scratchFile("list.txt", writer.contents()))) != *records)
        throw std::logic_error("What was written does not read back.");
    return true;
}

bool tryTemplate(const QByteArray& input)
{
    const auto [frx, frt] = bothFiles(input);
    scratchFile("design.FRT", frt);
    const auto design = unlessRefused([path = scratchFile("design.FRX", frx)] { return loadTemplate(path); });
    if (!design)
        return false;
    const TemplateLimits limits{.design = 512, .pictures = 512};
    // Exactly 512 bytes still fit. The design has already loaded without these limits, so a
    // refusal now can come only from them.
    const bool fits = frx.size() <= limits.design && frt.size() <= limits.pictures;
    if (unlessRefused([&] { return loadTemplate(scratchFile("design.FRX", frx), limits); }).has_value() != fits)
        throw std::logic_error("The limits on a template's files do not hold as they should.");

    Typesetter typesetter;
    const PageValues values = sampleValues();
    paint(layOut(*design, values, typesetter));
    // The list holds one set of values that is empty and one with just a name, so most
    // placeholders find nothing. Only its last page is painted.
    paint(layOut(*design, values, {{}, {{"name", "Al"}}}, typesetter).back());
    return true;
}

} // namespace yp::test
