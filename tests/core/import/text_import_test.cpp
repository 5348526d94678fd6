/*
 * Checks that lists of recipients in text files come in field for field, whatever their separator,
 * encoding or date style. The helper imported stores which column feeds which field, empties the
 * recipient list, runs importRows and reads the result back. importRows is not handed the column
 * map, so the pairing must be stored first. The files are written by hand, by Python's csv module
 * or by the program's own export, and the summary message is checked along with the records.
 */
#include "core/import/column_map.h"
#include "core/import/text_import.h"
#include "core/recipients/export.h"
#include "support/session_test.h"

#include <QProcess>

namespace yp::test {

class TextImport : public SessionTest {
protected:
    TextImport() { prompts.allowNotices("Record Imported: "); }

    /// The fields name the file's columns in order; "-" leaves a column out. Gives all recipients, without their ids.
    std::vector<Recipient> imported(const QString& path, const QString& fields, bool skipFirst = false)
    {
        // The map works on the store, which is how the pairs reach importRows. Clearing it first
        // removes those of an earlier call.
        ColumnMap map(store);
        map.clear();
        for (int column = 1; const QString& field : fields.split(' ')) {
            if (field != "-")
                map.pair(field, column);
            // The number counts from 1 and moves on for "-" too, so a column left out does not
            // shift those after it.
            ++column;
        }
        store.cust.remove(RecipientSet::All);
        importRows(session, StagedFile(path), skipFirst);

        std::vector<Recipient> all;
        // Ids depend on how often the test has imported, so they are set to 0 to compare equal
        // with the expected records.
        store.cust.forEach(RecipientSet::All, RecipientOrder::Stored,
                           [&](const Recipient& recipient) { all.emplace_back(recipient).id = 0; });
        return all;
    }
};

TEST_F(TextImport, NamesAreCompletedAndRowsWithoutNameOrBirthDatePassedOver)
{
    const QString file = home.write("list.txt", "Full,First,Last,Born,Sex\n"
                                                "Mary Ann Lee,,,4/12/56,M\n"
                                                "Cher,,,13/01/2000\n"
                                                ",Tom,Moss,7/4/1950 12:00:00 AM\n"
                                                ",,Abel\n"
                                                ",Bo\n"
                                                "Dr. Al Young,Al\n"
                                                ",,, 07/04/1950\n"
                                                " ,,,02/30/1950,F\n");
    // A full name is split at its last space, a single word goes to the last name, and a missing
    // full name is joined from its parts. "Dr. Al Young" comes with a first name already, so it is
    // not split and its last name stays empty.
    const std::vector<Recipient> expected{{0, "Mary Ann Lee", "Mary Ann", "Lee", "Male", {1956, 4, 12}},
                                          {0, "Cher", "", "Cher"},
                                          {0, "Tom Moss", "Tom", "Moss", "", {1950, 7, 4}},
                                          {0, "Abel", "", "Abel"},
                                          {0, "Bo", "Bo"},
                                          {0, "Dr. Al Young", "Al"},
                                          {.brth_date{1950, 7, 4}}};
    // The unreadable date is Cher's, with month 13. The 02/30/1950 in the last line is not
    // counted, because that line has no name either and is passed over as a whole.
    prompts.expectMessage("7 recipients were imported.\n"
                          "1 line was passed over because it has no name and no birth date.\n"
                          "1 date had a two-digit year, read in the 1900s.\n"
                          "1 date could not be read and was left empty.\n\n"
                          "Dates are read as month/day/year (07/04/1950) or as year-month-day (1950-07-04).\n\n"
                          "Where a year of two digits was read in the wrong century, write the years with four "
                          "digits and import again.");
    EXPECT_EQ(imported(file, "rcpt_name f_name l_name brth_date gender", true), expected);
    // The count is of lines read, not of people added: eight of the nine, since the heading was
    // skipped, though only seven were imported.
    EXPECT_EQ(prompts.notices.last(), "Record Imported: 8/9");

    prompts.expectMessage("0 recipients were imported.\n"
                          "9 lines were passed over because they have no name and no birth date.");
    // With no column paired no line yields a name or a birth date, and the heading counts as a
    // ninth line because it is not skipped this time.
    EXPECT_TRUE(imported(file, "-").empty());
    EXPECT_EQ(prompts.notices.last(), "Record Imported: 9/9");
    // The single line break shows that the advice about dates is left out when no date was in
    // question.
    EXPECT_EQ(prompts.messages.back().text.count('\n'), 1);
}

TEST_F(TextImport, SemicolonsTabsYearFirstDatesAndShortGendersComeInFieldForField)
{
    // As a spreadsheet or address book saves a list: each value holds the other separators too.
    const QString script =
        "import csv, sys\n"
        "rows = [['Name', 'Sex', 'Born', 'Married', 'Own date', 'Street', 'Town', 'First', 'Last',\n"
        "     'E-mail', 'Street 2', 'State', 'ZIP', 'Country', 'Work', 'Ext', 'Home', 'Fax', 'Printed'],\n"
        "    ['Mary Ann Lee', 'f', '1956-04-12', '1980-06-01 00:00:00', '2001-09-11T08:46:00',\n"
        "     'Flat 2, \"The Elms\"; 18\\tOrchard Lane', 'Dayton; OH', 'Mary Ann', 'Lee',\n"
        "     'mary@example.org', 'Rear door, by the mill', 'OH', '45402', 'USA', '555-0101', '12',\n"
        "     '555-0102', '555-0103', '2025-02-20'],\n"
        "    ['Tom Moss', 'MALE', '2000-2-29', '', '07/04/1999', '1, Rue d\\'Ete', ''],\n"
        "    ['Zoe Abel', 'Female', '1912-13-01', '12/25/85', '', '', 'Evry'],\n"
        "    ['Bo', 'x', '19500704', '2020-02-30', '', '', ''],\n"
        "    ['', 'M', '31/12/1950', '', '', 'Nobody Street', '']]\n"
        "rows = [row + [''] * (19 - len(row)) for row in rows]\n"
        "with open(sys.argv[1], 'w', newline='') as f:\n"
        "    csv.writer(f, delimiter=sys.argv[2]).writerows(rows)\n";
    // Times after a date are dropped, 2000-2-29 and 19500704 are read as well, and "f" and "MALE"
    // become the full words. The unknown gender "x" is kept as written.
    const std::vector<Recipient> expected{
        {.rcpt_name = "Mary Ann Lee",
         .f_name = "Mary Ann",
         .l_name = "Lee",
         .gender = "Female",
         .brth_date{1956, 4, 12},
         .anniv_date{1980, 6, 1},
         .othr_date{2001, 9, 11},
         .addr1 = "mary@example.org",
         .addr2 = "Flat 2, \"The Elms\"; 18\tOrchard Lane",
         .addr3 = "Rear door, by the mill",
         .city = "Dayton; OH",
         .state = "OH",
         .zip = "45402",
         .country = "USA",
         .w_phone = "555-0101",
         .w_ext = "12",
         .h_phone = "555-0102",
         .fax = "555-0103",
         .lastprint{2025, 2, 20}},
        {.rcpt_name = "Tom Moss",
         .f_name = "Tom",
         .l_name = "Moss",
         .gender = "Male",
         .brth_date{2000, 2, 29},
         .othr_date{1999, 7, 4},
         .addr2 = "1, Rue d'Ete"},
        {.rcpt_name = "Zoe Abel",
         .f_name = "Zoe",
         .l_name = "Abel",
         .gender = "Female",
         .anniv_date{1985, 12, 25},
         .city = "Evry"},
        {.rcpt_name = "Bo", .l_name = "Bo", .gender = "x", .brth_date{1950, 7, 4}},
    };
    // The separator is not passed to the import, which must find it in the file although the
    // values contain the other two.
    for (const QString separator : {";", "\t", ","}) {
        SCOPED_TRACE(separator.toStdString());
        const QString file = home / "book.csv";
        // A nonzero exit code means the list was not written, and stopping here keeps that from
        // looking like an import fault.
        ASSERT_EQ(QProcess::execute("/usr/bin/python3", {"-c", script, file, separator}), 0);
        prompts.expectMessage("4 recipients were imported.\n"
                              "1 line was passed over because it has no name and no birth date.\n"
                              "1 date had a two-digit year, read in the 1900s.\n"
                              "2 dates could not be read and were left empty.");
        // The field names follow the columns of the script: Street goes to addr2, E-mail to addr1
        // and Street 2 to addr3.
        EXPECT_EQ(imported(file,
                           "rcpt_name gender brth_date anniv_date othr_date addr2 city f_name l_name addr1 addr3 "
                           "state zip country w_phone w_ext h_phone fax lastprint",
                           true),
                  expected);
    }
}

TEST_F(TextImport, WhatPythonsCsvModuleWritesComesInIntact)
{
    // Each name would break a careless reader in its own way: separators and quotes inside a
    // value, text that looks like SQL, a backslash, and letters beyond ASCII. All of these letters
    // exist in cp1252, so the last encoding can write them too.
    const QStringList awkward{"Smith, Jr., John", "Robert \"Bob\" O'Neil",   "Zoë Müller-Çelik",
                              "\"Quoted\"",       "'); DROP TABLE cust; --", "50% back\\slash €"};
    // The line break inside the quoted address makes each record two lines long, so twelve lines
    // must give six recipients.
    const QString address = "Flat 2, \"The Elms\"\n18 Orchard Lane";
    const QString script = "import csv, sys\n"
                           "with open(sys.argv[1], 'w', newline='', encoding=sys.argv[2]) as f:\n"
                           "    csv.writer(f).writerows([name, sys.argv[3], '07/04/1950'] for name in sys.argv[4:])\n";
    // utf-8-sig and utf-16 begin with a byte order mark. The other two have none, so they must be
    // told apart by their content.
    for (const QString encoding : {"utf-8", "utf-8-sig", "utf-16", "cp1252"}) {
        SCOPED_TRACE(encoding);
        const QString file = home / "book.csv";
        // With "-X utf8" Python reads its arguments as UTF-8 whatever the locale, so the names
        // arrive unchanged before they are encoded.
        ASSERT_EQ(QProcess::execute("/usr/bin/python3",
                                    QStringList{"-X", "utf8", "-c", script, file, encoding, address} + awkward),
                  0);
        prompts.expectMessage("6 recipients were imported.");
        for (const Recipient& recipient : imported(file, "rcpt_name addr2 brth_date")) {
            EXPECT_EQ(recipient.addr2, address);
            EXPECT_EQ(recipient.brth_date, QDate(1950, 7, 4));
        }
        EXPECT_EQ(names(), awkward);
    }
}

TEST_F(TextImport, OurOwnExportComesBackIntact)
{
    // The values are given by position, so their order must follow the members of Recipient.
    std::vector<Recipient> exported{{0,
                                     "Zoë \"Zo\" Abel, MD",
                                     "Zoë \"Zo\"",
                                     "Abel, MD",
                                     "Female",
                                     {1912, 2, 29},
                                     {2021, 6, 1},
                                     "",
                                     {1999, 12, 31},
                                     "zo@example.org",
                                     "1 Rue d'Été",
                                     "Flat 2",
                                     "Évry",
                                     "IDF",
                                     "09100",
                                     "France",
                                     "555-0101",
                                     "12",
                                     "555-0102",
                                     "555-0103",
                                     {2025, 2, 20}},
                                    {0, "Al Young", "Al", "Young"}};
    // Only picked recipients are exported, so each is marked as soon as it is added.
    for (const Recipient& recipient : exported)
        store.cust.setPicked(store.cust.add(recipient), true);
    exportMarked(store, home / "export.txt", LastPrinted::Written);
    prompts.expectMessage("2 recipients were imported.");

    // The names follow the column order of the export, which begins with the gender; its seventh
    // column is left out. The helper empties the list first, so what is compared comes from the
    // export alone. A zip such as 09100 must keep its leading zero.
    EXPECT_EQ(imported(home / "export.txt",
                       "gender rcpt_name f_name l_name brth_date anniv_date - othr_date addr1 addr2 "
                       "addr3 city state zip country w_phone w_ext h_phone fax lastprint"),
              exported);
}

TEST_F(TextImport, AFailureHalfWayAddsNobodyAndNoImportCostsAnIndex)
{
    // SQLite refuses a statement whose INDEXED BY names an index that does not exist, so running
    // it without an error proves that cust_chosen is there.
    const auto usesIndex = [this] {
        store.database.execute("SELECT 1 FROM cust INDEXED BY cust_chosen WHERE chosen = 'X'");
    };
    const QByteArray lines = QByteArray("Mary Holloway\n").repeated(5000);
    const StagedFile file(home.write("list.txt", lines));
    // The pair stays stored, so both imports below use it.
    ColumnMap(store).pair("rcpt_name", 1);
    // raise(FAIL) stops the insert but keeps the rows already written, so the import itself has to
    // take the first half of the 5000 back.
    store.database.execute("CREATE TEMP TRIGGER fail AFTER INSERT ON cust WHEN new.rowid = 2500 "
                           "BEGIN SELECT raise(FAIL, 'no room'); END");
    EXPECT_THAT(errorFrom([&] { importRows(session, file, false); }), HasText("no room"));
    EXPECT_EQ(store.cust.count(RecipientSet::All), 0);
    // The index must be there after a failed import as well as after a good one.
    EXPECT_EQ(errorFrom(usesIndex), "");

    store.database.execute("DROP TRIGGER fail");
    prompts.expectMessage("5000 recipients were imported.");
    // The same staged file is read a second time and must start again from its first line.
    importRows(session, file, false);
    EXPECT_EQ(store.cust.count(RecipientSet::All), 5000);
    EXPECT_EQ(errorFrom(usesIndex), "");
}

} // namespace yp::test
