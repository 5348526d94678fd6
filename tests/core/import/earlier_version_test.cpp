/*
 * Checks the import of recipients and report templates from the folders of an earlier version.
 * Each test builds such a folder under home, as DBF tables, an SQLite database or plain template
 * files, and passes the path as a user might pick it. The prompts are expected before each import,
 * and afterwards the store, the folders or the error text is compared. Two rules run through the
 * tests: what the user already has is kept, and a failure part way adds nothing.
 */
#include "core/import/earlier_version.h"
#include "support/dbf_writer.h"
#include "support/session_test.h"

#include <QDir>
#include <QFileInfo>

namespace yp::test {

class EarlierVersion : public SessionTest {
protected:
    /// An earlier report folder with a pair of files for each name; gives the path as the chooser does.
    QString earlierTemplates(const QStringList& reports)
    {
        for (const QString& report : reports) {
            home.write("old/RPTS/" + report + ".frx", "layout of " + report.toUtf8());
            home.write("old/RPTS/" + report + ".FRT", "companion");
        }
        // The files lie under RPTS but the path says rpts and ends in a slash, so the import must
        // find the folder whatever its letter case.
        return home / "old/rpts/";
    }

    void earlierCatalogue(const QList<QVariantList>& rows, const QList<int>& deleted = {})
    {
        writeDbf(
            home / "old/DBFS/scrntabl.dbf",
            {"scrnname C(8); report C(20); formname C(30); imgname C(30); cardtype C(4); files_used M", rows, deleted});
    }
};

TEST_F(EarlierVersion, RecipientsAreAppendedFieldByField)
{
    // Someone is in the list beforehand, to show that the import adds to it instead of replacing
    // it.
    addRecipient("Here Already", {1950, 1, 1});
    const QString file = writeDbf(
        home / "old/dbfs/CUST.DBF",
        {"rcpt_name C(40); retired L; brth_date D; anniv_date D; zip C(10); chosen C(1); picked C(1); comments M",
         {{"Zoë \"Zo\" O'Neil, MD", true, QDate(1912, 2, 29), {}, "01234", "X", "", "Likes tea.\nTwo sugars."},
          {"Deleted Long Ago"},
          {"Al Young"}},
         {1}});

    prompts.expectMessage("No. of Records Inserted : 2");
    // The path comes with a leading space, small letters and backslashes, and must still lead to
    // CUST.DBF.
    EXPECT_TRUE(importEarlierRecipients(session, ' ' + file.toLower().replace('/', '\\')));
    EXPECT_EQ(names(), (QStringList{"Here Already", "Zoë \"Zo\" O'Neil, MD", "Al Young"}));
    // The comparison covers the whole record: the X in "chosen" is not taken over.
    EXPECT_EQ(store.cust.find(2), (Recipient{.id = 2,
                                             .rcpt_name = "Zoë \"Zo\" O'Neil, MD",
                                             .brth_date{1912, 2, 29},
                                             .zip = "01234",
                                             .comments = "Likes tea.\nTwo sugars."}));

    // The current database, now holding three people, serves as the earlier one. A file of this
    // kind asks for consent first, and then every recipient goes in.
    copyFile(pathIn(folder.dbfs(), "cust.db"), home / "old/dbfs/cust.db");
    prompts.expectMessage("All 3 recipients in " + home / "old/dbfs/cust.db", Answer::Yes);
    prompts.expectMessage("No. of Records Inserted : 3");
    EXPECT_TRUE(importEarlierRecipients(session, home / "old/dbfs/cust.db"));
}

TEST_F(EarlierVersion, EveryFieldOfBothKindsOfTableComesInIntact)
{
    const Recipient earlier{.rcpt_name = "Zoë \"Zo\" O'Neil-Çelik, MD",
                            .f_name = "Zoë \"Zo\"",
                            .l_name = "O'Neil-Çelik, MD",
                            .gender = "Female",
                            .brth_date{1880, 1, 1},
                            .anniv_date{2000, 2, 29},
                            .usr_def_de = "50% off; 'first' day_1",
                            .othr_date{2031, 12, 31},
                            .addr1 = "zo@example.org",
                            .addr2 = "Flat 2, \"The Elms\"",
                            .addr3 = "18 Orchard Lane",
                            .city = "Évry",
                            .state = "Île-de-France",
                            .zip = "91000",
                            .country = "France",
                            .w_phone = "+33 1 23 45 67 89",
                            .w_ext = "12",
                            .h_phone = "555-0102",
                            .fax = "555-0103",
                            .lastprint{2025, 6, 14},
                            .chosen = true,
                            .picked = true,
                            .temp_bdate{1950, 7, 4},
                            .comments = "Likes tea, £2 a pot.\r\nTwo sugars €."};
    // The columns must stand in the order of Recipient::fields(), because the row below is filled
    // by walking those fields.
    const QString columns = "rcpt_name C(40); f_name C(20); l_name C(20); gender C(6); brth_date D; anniv_date D; "
                            "usr_def_de C(40); othr_date D; addr1 C(40); addr2 C(40); addr3 C(40); city C(25); "
                            "state C(20); zip C(10); country C(20); w_phone C(20); w_ext C(5); h_phone C(20); "
                            "fax C(20); lastprint D; chosen C(1); picked C(1); temp_bdate D; comments M";
    QVariantList values;
    for (const Field<Recipient>& field : Recipient::fields())
        values << field.get(earlier);
    Recipient expected = earlier;
    expected.comments.replace("\r\n", "\n");   // the line ends of the earlier platform become ours
    expected.chosen = expected.picked = false; // it is for a search to bring them into the name list
    for (const auto kind : {DbfSpec::Kind::DBase3, DbfSpec::Kind::Type30}) {
        SCOPED_TRACE(static_cast<int>(kind));
        // The list is emptied for each kind of table, so that the single recipient found
        // afterwards comes from this import.
        store.cust.remove(RecipientSet::All);
        // The kind is part of the folder name, so the two tables never share a folder.
        const QString file =
            writeDbf(home / QString("old%1/dbfs/cust.dbf").arg(static_cast<int>(kind)), {columns, {values}, {}, kind});
        // Names and bytes of the whole folder are compared, which also catches a helper file left
        // beside the table.
        const auto contents = [&] {
            QStringList files;
            for (const QString& name : listFiles(QFileInfo(file).path()))
                files << name + ':' + readFile(pathIn(QFileInfo(file).path(), name)).toBase64();
            return files;
        };
        const QStringList before = contents();
        prompts.expectMessage("No. of Records Inserted : 1");
        EXPECT_TRUE(importEarlierRecipients(session, file));
        EXPECT_EQ(contents(), before); // only read, so that a read-only disc serves

        ASSERT_EQ(store.cust.count(RecipientSet::All), 1);
        store.cust.forEach(RecipientSet::All, RecipientOrder::Stored, [&](const Recipient& imported) {
            // Walking the fields makes a failure name the one that differs.
            for (const Field<Recipient>& field : Recipient::fields())
                EXPECT_EQ(field.get(imported), field.get(expected)) << field.name;
        });
    }
}

TEST_F(EarlierVersion, WrongPathsAreRefused)
{
    // The link leads to the program's own folder under another name, so comparing the spelling of
    // the paths would not be enough to refuse it.
    QFile::link(folder.root(), home / "shortcut");
    for (const auto& [path, message] : {std::pair{home / "names.dbf", "Please select only CUST.DBF"},
                                        {folder.root() + "/DBFS/Cust.dbf", "import the current file"},
                                        {home / "shortcut/dbfs/cust.db", "import the current file"}}) {
        prompts.expectMessage(message);
        EXPECT_FALSE(importEarlierRecipients(session, path));
    }
    // The third folder is a proper RPTS with templates, but no scrntabl.dbf has been written
    // beside it, and that alone makes the import refuse it.
    for (const auto& [path, message] : {std::pair{home / "old/rpts", "Please select only RPTS folder"},
                                        {home / "shortcut/RPTS\\", "import the current folder"},
                                        {earlierTemplates({"MINE"}), "Data files are missing of the prior version"}}) {
        prompts.expectMessage(message);
        EXPECT_FALSE(importEarlierTemplates(session, path));
    }
}

TEST_F(EarlierVersion, ADamagedSourceIsNamedAndAddsNothing)
{
    const QString cut = writeDbf(home / "cut/cust.dbf", {"rcpt_name C(40)", {{"Al Young"}, {"Zoe Abel"}}});
    // A record is at least 40 bytes long for its name, so dropping 20 bytes ends the table inside
    // the second one. The first is whole, yet it must not be added either.
    writeFile(cut, readFile(cut).chopped(20));
    // This table is sound but has no column that a recipient could use.
    const QString foreign = writeDbf(home / "foreign/cust.dbf", {"amount N(5,0)", {{12}}});
    for (const QString& file : {cut, foreign, home / "nowhere/cust.dbf", home.write("cust.db", "no database")})
        EXPECT_THAT(errorFrom([&] { importEarlierRecipients(session, file); }), HasText(file));
    EXPECT_EQ(store.cust.count(RecipientSet::All), 0);

    // A catalogue that cannot be read must stop the import before any template is left in the
    // report folder.
    const QString catalogue = home.write("old/dbfs/scrntabl.dbf", "no table");
    EXPECT_THAT(errorFrom([&] { importEarlierTemplates(session, earlierTemplates({"MINE"})); }), HasText(catalogue));
    EXPECT_TRUE(listFiles(folder.rpts(), "MINE.*").isEmpty());
}

TEST_F(EarlierVersion, TemplatesAreCopiedAndCataloguedAsTheUsersOwn)
{
    const QString reports = home / "designs";
    // The user's copy differs from WITH.FRX in letter case only. It must count as the same file
    // and keep its content.
    home.write("designs/with.FRX", "ours");
    home.write("designs/graphics/rose.bmp", "ours");
    // The report folder is set elsewhere, so the copies must go to this folder and its graphics.
    store.sysinfo.change([&](Settings& settings) { settings.rptpath = asStoredFolder(reports); });
    // The user once deleted this template. The import brings it back under the same name, with the
    // files_used it had here: Songs, not Sports.
    store.scrntabl.add({.scrnname = "BACK", .report = "BACK", .files_used = "Songs", .deleted = true});
    const TemplateEntry shipped = *store.scrntabl.byKey("WITH");

    const QString source = earlierTemplates({"WITH", "MINE", "BACK", "GONE", "RPT00007", "CLASH"});
    home.write("old/RPTS/Graphics/ROSE.BMP", "theirs");
    home.write("old/RPTS/Graphics/mine.bmp", "theirs");
    // The rows hold one trap each: a name already in use, an empty form name, an image path
    // leading out of the folder, a deleted row, numbered names, a name differing from WITH only in
    // case, and a report path leading out.
    earlierCatalogue({{"WITH", "WITH", "Their Front Page"},
                      {"MINE", "mine", "", "mine.bmp", "CARD", "Sports"},
                      {"BACK", "BACK", "Back Again", "..\\..\\secret.bmp", "CERT", "Sports"},
                      {"GONE", "GONE"},
                      {"USR00004", "RPT00007", "Kept Card"},
                      {"with", "CLASH"},
                      {"OUT", "..\\MINE"}},
                     {3});

    // Five reports besides WITH make ten files, and mine.bmp is the eleventh; rose.bmp is already
    // there under another letter case.
    prompts.expectMessage("No. of Report templates copied : 11");
    EXPECT_TRUE(importEarlierTemplates(session, source));

    EXPECT_EQ(readFile(pathIn(reports, "MINE.FRX")), "layout of MINE");
    EXPECT_EQ(readFile(pathIn(reports, "WITH.FRX")), "ours");
    EXPECT_EQ(listFiles(graphicsFolder(reports)), (QStringList{"mine.bmp", "rose.bmp"}));
    EXPECT_EQ(store.scrntabl.byKey("WITH"), shipped);

    QStringList own;
    for (const TemplateEntry& entry : store.scrntabl.all()) {
        if (entry.userrpt)
            own << QStringList{entry.scrnname, entry.report, entry.formname, entry.imgname, entry.files_used}.join('|');
    }
    // The empty form name of MINE is filled from its report, and the image path of BACK is
    // dropped. The row "with" cannot keep its name and becomes USR00001. GONE and OUT get no
    // entry.
    EXPECT_EQ(own, (QStringList{"BACK|BACK|Back Again||Songs", "USR00001|CLASH|CLASH||", "MINE|mine|mine|mine.bmp|",
                                "USR00004|RPT00007|Kept Card||"}));
    // Both counters move past the imported numbers, 4 and 7, so that the next new template cannot
    // take a name in use.
    EXPECT_EQ(session.settings().usrscnum, "00005");
    EXPECT_EQ(session.settings().nextrpt, "00008");
}

TEST_F(EarlierVersion, AFailedCopyTakesTheWholeTemplateImportBack)
{
    const QString source = earlierTemplates({"MINE"});
    earlierCatalogue({{"MINE", "MINE"}});
    home.write("old/RPTS/graphics/huge.bmp", QByteArray(3'000'000, 'x'));
    {
        // The picture of 3,000,000 bytes cannot fit into the 2,000,000 allowed, while the small
        // template files can. The inner block ends the shortage before the folder is looked at.
        const FullDisk full(2'000'000);
        EXPECT_THAT(errorFrom([&] { importEarlierTemplates(session, source); }), HasText("huge.bmp"));
    }
    // Nothing of MINE may remain, neither its files nor its catalogue entry, although the picture
    // was what failed.
    EXPECT_TRUE(listFiles(folder.rpts(), "MINE.*").isEmpty());
    EXPECT_FALSE(store.scrntabl.byReport("MINE"));
}

TEST_F(EarlierVersion, OnlyATemplateFileThatCannotBeReadIsLeftOut)
{
    const QString source = earlierTemplates({});
    // The catalogue is empty but has to exist, since an import without one is refused.
    earlierCatalogue({});
    // The source may only be read. A plain copy would take that over, and the user could not
    // change the imported template, so the copy must be writable.
    QFile::setPermissions(home.write("old/RPTS/READONLY.FRX", "layout"), QFile::ReadOwner);
    // On this platform a backslash is an ordinary character, so this is a single file with an odd
    // name inside RPTS. It is reported and left out, and the other template still goes in.
    home.write("old/RPTS/UP\\..\\..\\OUT.FRX", "layout");

    prompts.expectMessage("OUT.FRX. File is open");
    prompts.expectMessage("No. of Report templates copied : 1");
    EXPECT_TRUE(importEarlierTemplates(session, source));
    EXPECT_TRUE(QFile::permissions(pathIn(folder.rpts(), "READONLY.FRX")) & QFile::WriteOwner);
}

} // namespace yp::test
