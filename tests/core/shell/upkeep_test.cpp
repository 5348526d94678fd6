/*
 * Checks the upkeep done on existing data: removing leftovers, bringing an older structure up to
 * date, taking over waiting recipients and asking for lost folders. Each test sets what has to
 * change beside something similar that has to stay, since these steps delete files and rewrite the
 * user's data. Several run the step twice, to show that a repeat does no harm or that a failed
 * attempt can be made good.
 */
#include "core/shell/upkeep.h"
#include "support/dbf_writer.h"
#include "support/session_test.h"

#include <QFileInfo>

namespace yp::test {

using Upkeep = SessionTest;

TEST_F(Upkeep, RemovesSpentJournalsAndNothingElse)
{
    writeFile(folder.backupFile(), {});
    // Listed before the journal is written, so the folder must return to exactly this state.
    const QStringList before = listFiles(folder.dbfs());
    writeFile(folder.dbfs() + "/falvoria.db-mj5D152D933", {});
    removeSpentJournals(session);
    EXPECT_EQ(listFiles(folder.dbfs()), before);
}

TEST_F(Upkeep, RemovesWhatAWriteCutShortLeftInTheProgramsFoldersAndNothingElse)
{
    const QString userReports = home / "reports";
    makeFolder(graphicsFolder(userReports));
    // Reports may lie outside the program's own folder, so the clean-up has to follow the stored
    // path to reach the graphics there.
    store.sysinfo.change([&](Settings& settings) { settings.rptpath = asStoredFolder(userReports); });
    // unfinishedWritesIn gives a folder with a name of the program's own. A plain .unfinished
    // folder in the same place is the user's and stays.
    const auto unfinished = [](const QString& folder, const QString& name) {
        return unfinishedWritesIn(folder) + '/' + name;
    };
    const QStringList leftOver{unfinished(folder.dbfs(), "Backup.txt.qWeRty"),
                               unfinished(folder.autobackup(), "cust.db.AbCdEf"),
                               unfinished(folder.rpts(), "B-1.FRX"),
                               unfinished(graphicsFolder(userReports), "logo.png"),
                               unfinished(folder.root(), "version.txt.ZzZzZz"),
                               unfinished(folder.help(), "manual_rev5.pdf")};
    // The user's own files, however they are named.
    QStringList kept{folder.dbfs() + "/cust.db.damaged-20250615-101500", home / "Letter.pdf.unfinished",
                     unfinished(home.path(), "Letter.pdf"), userReports + "/.unfinished/draft.FRX",
                     folder.dbfs() + "/.unfinished/notes.txt"};
    // These names resemble leftovers, but the files lie directly in the program's folders, where a
    // name alone is no reason to delete.
    for (const char* name : {"draft.unfinished", "notes.txt.unfinished.backup", "letter.doc.unfinished.abcdef",
                             "cust.db.backup", "Backup.txt.1", "notes.txt.unfinished.bak", "Backup.txt.AbCdEf"})
        kept << folder.dbfs() + "/" + name << folder.rpts() + "/" + name;
    for (const QString& file : leftOver + kept) {
        makeFolder(QFileInfo(file).path());
        writeFile(file, "x");
    }
    removeLeftOverCopies(session);
    for (const QString& file : leftOver) {
        EXPECT_FALSE(QFileInfo::exists(file)) << file.toStdString();
        // The folder that held the leftover goes too.
        EXPECT_FALSE(QFileInfo::exists(QFileInfo(file).path())) << file.toStdString();
    }
    for (const QString& file : kept)
        EXPECT_TRUE(QFileInfo::exists(file)) << file.toStdString();
}

TEST_F(Upkeep, AddsWhatOlderDataLacksAndLeavesCurrentDataAlone)
{
    store.sysinfo.change([](Settings& settings) { settings.pdob = 3; });
    // Makes the data look older: two settings, a table and the expression index are gone, and an
    // index of the same name covers the plain column instead.
    store.database.execute("ALTER TABLE sysinfo DROP COLUMN emailtype; ALTER TABLE sysinfo DROP COLUMN cmilestone;"
                           "DROP TABLE usergraph; DROP INDEX cust_brth_date;"
                           "CREATE INDEX recipients.cust_brth_date ON cust (brth_date)");
    checkStructure(store);

    const Settings settings = session.settings();
    // The new columns are filled with defaults, but a value the user has set stays.
    EXPECT_EQ(settings.pdob, 3);
    EXPECT_EQ(settings.emailtype, 1);
    EXPECT_EQ(settings.cmilestone, "Turning back the clock to your {n}");
    EXPECT_TRUE(store.table("usergraph").rows().empty());

    const auto files = [this] {
        return readFile(pathIn(folder.dbfs(), databaseFileName)) + readFile(pathIn(folder.dbfs(), recipientsFileName));
    };
    const QByteArray current = files();
    // The index exists under the right name, so its definition must be compared as well. Taken
    // from the sixth character, 1950-07-04 gives 07-04, which orders birthdays regardless of year.
    EXPECT_TRUE(current.contains("substr(brth_date, 6)"));
    checkStructure(store);
    // On current data the check must not write at all: both files stay the same byte for byte.
    EXPECT_TRUE(files() == current);
}

TEST_F(Upkeep, OnlyTheWaitingRecipientsHaveTheirAddressesShifted)
{
    const RowId own = addRecipient("Ann Here", {}, [](Recipient& r) { r.addr1 = "ann@example.com"; });
    const QString file = writeDbf(home / "ZQtemp/cust.dbf",
                                  {"rcpt_name C(20); addr1 C(20); addr2 C(20)", {{"Bob New", "1 Main St", "Anytown"}}});

    const QString failure = errorFrom([this] {
        // The first attempt fails for lack of space. The waiting file must survive it, as it is
        // the source for the second attempt.
        const FullDisk full;
        takeOverWaitingRecipients(session, home.path());
    });
    EXPECT_NE(failure, "");
    EXPECT_TRUE(QFileInfo::exists(file));

    takeOverWaitingRecipients(session, home.path());
    // Bob appears once, so the failed attempt left no recipient behind.
    EXPECT_EQ(names(), (QStringList{"Ann Here", "Bob New"}));
    EXPECT_EQ(store.cust.find(own)->addr1, "ann@example.com");
    const Recipient taken = store.cust.find(own + 1).value();
    // addr1 now holds the e-mail address, so the incoming street moves to addr2 and the town to
    // addr3. Ann's address must not move along with them.
    EXPECT_EQ((QStringList{taken.addr1, taken.addr2, taken.addr3}), (QStringList{"", "1 Main St", "Anytown"}));
    EXPECT_FALSE(QFileInfo::exists(home / "ZQtemp"));
}

TEST_F(Upkeep, AFolderThatDoesNotExistIsAskedFor)
{
    store.sysinfo.change([this](Settings& settings) {
        settings.multiuser = false;
        settings.datapath = "/gone";
        settings.rptpath = home / "gone";
    });
    // The empty answer stands for a cancelled choice: the old path stays and merely gains its
    // closing slash. The folder chosen for the reports is stored with one too.
    prompts.expectChooser("Select Data directory:", {});
    prompts.expectChooser("Select Reports directory:", home.path());
    checkFolders(session);
    EXPECT_EQ(session.settings().datapath, "/gone/");
    EXPECT_EQ(session.settings().rptpath, home.path() + '/');

    store.sysinfo.change([](Settings& settings) { settings.multiuser = true; });
    // With multiuser on no chooser is expected, and the reports path goes back to the
    // installation's own folder.
    checkFolders(session);
    EXPECT_EQ(session.settings().rptpath, folder.rpts() + '/');
}

} // namespace yp::test
