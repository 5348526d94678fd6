/*
 * Checks readDbf on tables made by writeDbf, an independent writer, so that an error in the reader
 * cannot cancel itself out. The fixture's tests run once for each of two table kinds, which differ
 * in the suffix of their memo file. They read a sound sample first, then cut it short or spoil
 * single bytes and look at the error. The last test stands apart and redirects the memo pointers
 * of a table by hand.
 */
#include "base/files.h"
#include "store/dbf_reader.h"
#include "support/dbf_writer.h"
#include "support/scratch_folder.h"
#include "support/testing.h"

#include <QtEndian>

namespace yp::test {
namespace {

using Kind = DbfSpec::Kind;

class DbfReader : public testing::TestWithParam<Kind> {
protected:
    void writeSample() const
    {
        // Row 0 fills every column, row 1 stops after its memo and is marked deleted, and row 2
        // has no values at all.
        writeDbf(table, {.columns = "NAME C(20); born D; notes M; visits N(3,0); owed N(7,2); paid L",
                         .rows = {{"Zoë d’Œuvre", QDate(1950, 7, 4), "Café\r\n" + longText, 12, -3.25, true},
                                  {"Gone", QDate(2000, 2, 29), "short"},
                                  {}},
                         .deleted = {1},
                         .kind = GetParam()});
    }

    // The paths below are built from this folder, and memo also from memoSuffix, so the order of
    // these members matters.
    ScratchFolder folder;
    const QString table = folder / "cust.dbf";
    const QString memoSuffix = GetParam() == Kind::DBase3 ? "dbt" : "fpt";
    const QString memo = folder / ("cust." + memoSuffix);
    // Longer than the 512 bytes of a dBase III memo block, so the memo runs over more than one.
    const QString longText = QString(600, 'x');
};

TEST_P(DbfReader, ReadsValuesAndDeletionMarksWithTheMemoFileInAnyCase)
{
    writeSample();
    moveFile(memo, folder / ("CUST." + memoSuffix.toUpper()));

    const DbfTable read = readDbf(table);

    ASSERT_EQ(read.rows.size(), 3U);
    EXPECT_EQ(read.rows[0].values,
              (QVariantList{"Zoë d’Œuvre", QDate(1950, 7, 4), "Café\n" + longText, 12, -3.25, true}));
    // Empty fields still come back with their column's type: an empty text, an invalid date, 0 or
    // false.
    EXPECT_EQ(read.rows[2].values, (QVariantList{"", QDate(), "", 0, 0.0, false}));
    EXPECT_FALSE(read.rows[0].deleted);
    EXPECT_TRUE(read.rows[1].deleted);
    EXPECT_EQ(read.value(read.rows[1], u"name"), "Gone");
    EXPECT_EQ(read.columns.at(read.columnIndex(u"notes")).type, DbfColumn::Type::Memo);
    EXPECT_FALSE(read.value(read.rows[1], u"fax").isValid());
}

TEST_P(DbfReader, FollowsTheCodePage)
{
    // Each name has a letter outside ASCII. The ř of "Dvořák" does not exist in cp1252, for
    // example, so one fixed code page could not read them all.
    for (const auto& [codePage, name] : {std::pair{"cp437", "Müller"}, {"cp850", "Søren"}, {"cp1250", "Dvořák"}}) {
        writeDbf(table, {.columns = "name C(20)", .rows = {{name}}, .kind = GetParam(), .codePage = codePage});
        EXPECT_EQ(readDbf(table).rows.at(0).values.at(0).toString(), name);
    }
}

TEST_P(DbfReader, NamesAFileThatIsCutShortOrMissing)
{
    writeSample();
    for (const QString& path : {table, memo}) {
        const QByteArray whole = readFile(path);
        // A table may lose its last byte without an error. A memo file is needed up to the end of
        // "short", its last memo, hence the 5 letters added to the position found.
        const qsizetype needed = path == table ? whole.size() - 1 : whole.lastIndexOf("short") + 5;
        for (qsizetype size = 0; size < needed; size += 7) {
            folder.write(QFileInfo(path).fileName(), whole.first(size));
            ASSERT_THAT(errorFrom([&] { readDbf(table); }), HasText(path)) << size;
        }
        // The table must be whole again before the memo file has its turn, or its own damage would
        // be reported instead.
        writeFile(path, whole);
    }
    removeFile(memo);
    EXPECT_THAT(errorFrom([&] { readDbf(table); }), HasText(memo));
}

TEST_P(DbfReader, SurvivesAnyGarbledByteAndRefusesAGarbledHeader)
{
    writeSample();
    // Offsets in the table's header: the type at 0, the row count at 4 to 7, the header size at 8
    // and 9, the row size at 10 and 11. Bytes 1 to 3 hold the date of the last change and may be
    // wrong.
    const QList<qsizetype> typeCountAndSizes{0, 4, 5, 6, 7, 8, 9, 10, 11};
    for (const QString& path : {table, memo}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite | QIODevice::Unbuffered));
        const QByteArray whole = file.readAll();
        for (qsizetype at = 0; at < whole.size(); ++at) {
            ASSERT_TRUE(file.seek(at) && file.putChar('\xFF'));
            const QString error = errorFrom([&] { readDbf(table); });
            // Elsewhere a spoilt byte may pass as data, but if it is refused, the error must name
            // one of the two files. In the listed header bytes an empty error fails too.
            if (!error.isEmpty() || (path == table && typeCountAndSizes.contains(at))) {
                ASSERT_THAT(error, HasText(folder / "cust.")) << at;
            }
            ASSERT_TRUE(file.seek(at) && file.putChar(whole[at]));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, DbfReader, testing::Values(Kind::DBase3, Kind::Type30),
                         [](const auto& test) { return test.param == Kind::DBase3 ? "DBase3" : "Type30"; });

TEST(DbfMemos, RowsCannotMultiplyOneHugeMemo)
{
    const ScratchFolder folder;
    QList<QVariantList> rows(100);
    rows[0] = {QString(100'000, 'x')};
    const QString table = writeDbf(folder / "cust.dbf", {.columns = "notes M", .rows = rows, .kind = Kind::DBase3});
    const auto pointRowsAtBlocks = [&](int step) {
        QByteArray bytes = readFile(table);
        const qsizetype firstRow = qFromLittleEndian<quint16>(bytes.constData() + 8);
        for (qsizetype row = 0; row < rows.size(); ++row)
            bytes.replace(firstRow + row * 11 + 1, 10, QByteArray::number(1 + row * step).rightJustified(10));
        writeFile(table, bytes);
    };

    // With step 0 all 100 rows point at block 1. They must share one string instead of holding 100
    // copies of 100,000 characters.
    pointRowsAtBlocks(0);
    const DbfTable read = readDbf(table);
    EXPECT_TRUE(read.rows.front().values[0].toString().isSharedWith(read.rows.back().values[0].toString()));

    // With step 1 the rows point at blocks 1 to 100, which all lie inside the one long memo.
    pointRowsAtBlocks(1);
    EXPECT_THAT(errorFrom([&] { readDbf(table); }), HasText("cust.dbt is damaged: its memos overlap"));
}

} // namespace
} // namespace yp::test
