/*
 * Checks how DelimitedReader splits a file into records, recognises separator and encoding, and
 * refuses damage or values past a limit, and what DelimitedWriter produces. Contents are written
 * to a scratch file, read record by record until next() gives false, and joined into one string or
 * list for comparison. Line numbers are compared as well, since the error messages rely on them.
 */
#include "store/delimited_text.h"
#include "support/scratch_folder.h"
#include "support/testing.h"

#include <QStringEncoder>

namespace yp::test {
namespace {

/// Each record as its line number and its values, the quoted ones in angle brackets.
QString recordsOf(const QByteArray& contents)
{
    // Declared before the reader, so that the folder is destroyed after it.
    const ScratchFolder folder;
    DelimitedReader reader(folder.write("names.txt", contents));
    QStringList records;
    for (DelimitedRecord record; reader.next(record);) {
        QStringList values;
        for (const DelimitedValue& value : record.values)
            values << (value.quoted ? '<' + value.text + '>' : value.text);
        records << QString::number(record.line) + ':' + values.join('|');
    }
    return records.join(' ');
}

TEST(DelimitedText, SplitsRecordsAndValues)
{
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"a,b,c\r\nd\ne,\r,\n", "1:a|b|c 2:d 3:e| 4:|"},
        {"\n\r\na\r\n\x1A", "3:a"},
        {R"("Smith, J","",,19500704)", "1:<Smith, J>|<>||19500704"},
        {R"("say ""hi"", then","""")", R"(1:<say "hi", then>|<">)"},
        {"\"one\r\ntwo\",x\nnext", "1:<one\ntwo>|x 3:next"},
        {R"(a, "b" ,5" disk)", R"(1:a|<b>|5" disk)"},
        {R"("Robert "Bob" Lee","M")", R"(1:<Robert "Bob" Lee>|<M>)"},
    };
    for (const auto& [contents, records] : cases)
        EXPECT_EQ(recordsOf(contents), records);
}

TEST(DelimitedText, RecognisesTheSeparatorThatSplitsTheFirstRecordsEvenly)
{
    // A separator counts if it splits the records into equally many values: in "a,b;c" and "d,e"
    // the comma gives 2 and 2, the semicolon 2 and 1, so the comma wins. Where both split evenly,
    // semicolon and tab go before the comma, as names often hold one. With nothing to split, the
    // comma is taken.
    const std::pair<const char*, const char*> cases[] = {
        {"a;b;c\nd;e;f", "; a|b|c d|e|f"},
        {"a\tb\n\"c\td\"\te", "\t a|b c\td|e"},
        {"\"Lee, Ann\";5\n\"Roe, Bo\";6", "; Lee, Ann|5 Roe, Bo|6"},
        {"Smith, Jr.;5\nRoe;6", "; Smith, Jr.|5 Roe|6"},
        {"Müller, Hans;1950-07-04\nRoe, Bo;1951-01-02", "; Müller, Hans|1950-07-04 Roe, Bo|1951-01-02"},
        {"Smith, John\t07/04/1950\nRoe, Bo\t01/02/1951", "\t Smith, John|07/04/1950 Roe, Bo|01/02/1951"},
        {"a,b;c\nd,e;f", "; a,b|c d,e|f"},
        {"a,b;c\nd,e", ", a|b;c d|e"},
        {"x;y,z,w", "; x|y,z,w"},
        {"Ann\nBo", ", Ann Bo"},
        {"", ","},
    };
    for (const auto& [contents, expected] : cases) {
        const ScratchFolder folder;
        DelimitedReader reader = DelimitedReader::recognisingSeparator(folder.write("names.txt", contents));
        // The separator found goes first, so it leads each expected string.
        QStringList records{reader.separator()};
        for (DelimitedRecord record; reader.next(record);) {
            QStringList values;
            for (const DelimitedValue& value : record.values)
                values << value.text;
            records << values.join('|');
        }
        EXPECT_EQ(records.join(' '), expected) << contents;
    }
    const ScratchFolder folder;
    EXPECT_THAT(errorFrom([&] { DelimitedReader::recognisingSeparator(folder.write("cut.txt", "\"a\";b\n\"c")); }),
                HasText("cut.txt, line 1: a quote is not closed."));
}

TEST(DelimitedText, RecognisesTheEncoding)
{
    const QString line = "\"Zoë\",€5\r\n";
    for (const auto encoding : {QStringConverter::Utf8, QStringConverter::Utf16LE, QStringConverter::Utf16BE})
        EXPECT_EQ(recordsOf(QStringEncoder(encoding, QStringEncoder::Flag::WriteBom).encode(line)), "1:<Zoë>|€5");
    EXPECT_EQ(recordsOf(line.toUtf8()), "1:<Zoë>|€5");
    // Bytes that are not valid UTF-8 are read as Windows-1252. The euro sign is written in octal
    // because such an escape ends after three digits, which leaves the 5 as text.
    EXPECT_EQ(recordsOf("\"Zo\xEB\",\2005"), "1:<Zoë>|€5");
}

TEST(DelimitedText, RefusesDamageWithItsLine)
{
    const std::pair<QByteArray, const char*> cases[] = {
        {"a\n\"never closed\nb", "names.txt, line 2: a quote is not closed."},
        {"a\n\"Ann,F\n\"Bob\",M\n", "names.txt, line 2: a quote is not closed."},
        {"\"", "names.txt, line 1: a quote is not closed."},
        {QByteArray("a\r\nb\rc\0", 7), "names.txt, line 3: this is not a text file."},
    };
    for (const auto& refused : cases)
        EXPECT_THAT(errorFrom([&] { recordsOf(refused.first); }), HasText(refused.second));
}

TEST(DelimitedText, RefusesAValuePastItsLimitHoweverItsLinesAreBroken)
{
    const ScratchFolder folder;
    const auto read = [&](const QByteArray& contents) {
        DelimitedReader reader(folder.write("names.txt", contents), ',', {.valueCharacters = 10});
        QStringList values;
        for (DelimitedRecord record; reader.next(record);) {
            for (const DelimitedValue& value : record.values)
                values << value.text;
        }
        return values.join('|');
    };
    // The limit counts the value, not its spelling: the first takes 12 characters in the file but
    // only 8 once its quotes are resolved. A \r\n counts as the single \n it becomes.
    EXPECT_EQ(read("\"say \"\"hi\"\"\",\"Al \"B\" Li\"\n\"one\r\ntwo\",  \"x\" ,y\n"),
              "say \"hi\"|Al \"B\" Li|one\ntwo|x|y");

    const std::pair<QByteArray, const char*> cases[] = {
        {"a\nb,\"" + QByteArray("ab\n").repeated(100'000) + "\"", "line 2: value 2 is longer than 10 characters."},
        {"\"" + QString(11, u'é').toUtf8() + "\"", "line 1: value 1 is longer than 10 characters."},
        {"\"Al \"B Li\nnext\"", "line 1: a quote is not closed."},
    };
    for (const auto& [contents, refusal] : cases)
        EXPECT_THAT(errorFrom([&] { read(contents); }), HasText(refusal));
}

TEST(DelimitedText, AFileReadAsItGoesReadsAsAFileReadWhole)
{
    // Larger than what the reader decodes at a time, with characters, line ends and quoted values across its pieces.
    QByteArray line = "\"Zoë \"\"Z\"\"\",\"two\r\nlines\",Müller,\u20ac 5\r\n";
    QByteArray contents;
    for (int count = 0; contents.size() < 300'000; ++count)
        contents += line.repeated(1 + count % 3) + QByteArray(count % 7, 'x') + "\n";
    const ScratchFolder folder;
    const auto records = [&](const QByteArray& file, TextLimits limits) {
        DelimitedReader reader(folder.write("names.txt", file), ',', limits);
        QStringList values;
        for (DelimitedRecord record; reader.next(record);) {
            values << QString::number(record.line);
            for (const DelimitedValue& value : record.values)
                values << value.text;
        }
        return values;
    };
    const QByteArray windows1252 =
        QByteArray(contents).replace("ë", "\xEB").replace("ü", "\xFC").replace("\u20ac", "\x80");
    for (const QByteArray& file : {contents, "\xEF\xBB\xBF" + contents, windows1252, contents + "\x1A\x1A"}) {
        const QStringList whole = records(file, {});
        // Makes sure that the comparison below is not between two lists that are empty or cut
        // short.
        EXPECT_GT(whole.size(), 40'000);
        EXPECT_EQ(records(file, {.lineBytes = 100, .valueCharacters = 20}), whole);
    }
    // \x1A is accepted at the end, as above, but not with more text after it.
    EXPECT_THAT(errorFrom([&] { records(contents + "\x1A\n" + contents, {.lineBytes = 100}); }),
                HasText("this is not a text file"));
}

TEST(DelimitedText, WritesTheBackupFormAndReadsItBack)
{
    DelimitedWriter writer;
    // A missing date leaves nothing between the separators, whereas the empty text below is
    // written as a pair of quotes, so the two stay distinct when read back.
    writer.addDate({});
    writer.addText(" Zoë\x01 \"Z\",\nLee  ");
    writer.addDate({1950, 7, 4});
    writer.endRecord();
    writer.addNumber(-7);
    writer.addLogical(true);
    writer.addText({});
    writer.endRecord();

    EXPECT_EQ(writer.contents(), ",\" Zoë \"\"Z\"\",\nLee\",19500704\r\n-7,T,\"\"\r\n");
    EXPECT_EQ(recordsOf(writer.contents()), "1:|< Zoë \"Z\",\nLee>|19500704 3:-7|T|<>");
}

} // namespace
} // namespace yp::test
