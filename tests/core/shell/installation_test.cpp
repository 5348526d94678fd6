/*
 * Runs checkupgrade on a freshly unpacked folder, beside an older installation and over data
 * already in use. The tests follow what each source contributes: shipped data fills the tables,
 * recipients and the user's own texts are carried over, and a failure leaves the installation
 * waiting so that it can run again. Most results are read back through a Store opened on the
 * finished dbfs folder.
 */
#include "core/shell/installation.h"
#include "core/shell/installed_files.h"
#include "support/dbf_writer.h"
#include "support/session_test.h"

#include <QFileInfo>

namespace yp::test {
namespace {

void install(const Installation& place)
{
    // The fixed time makes the text of the install marker predictable: 14:30 is written there as
    // 02:30:00 PM.
    checkupgrade(place.folder, place.home.path(), {{2025, 6, 15}, {14, 30}}, [](const QString&) {});
}

QString valueOf(Store& store, const QString& table, const QString& key, const QString& column)
{
    // A missing row makes value() throw, so the test fails instead of comparing with an empty
    // text.
    return store.table(table).find(key).value()[column];
}

QString onlyRecipient(Store& store)
{
    const std::vector<RowId> ids = store.cust.ids(RecipientSet::All, RecipientOrder::Stored);
    // Two recipients give an empty name just as none does, so taking someone over twice fails the
    // comparison too.
    return ids.size() == 1 ? store.cust.find(ids[0])->rcpt_name : QString();
}

} // namespace

class FirstInstallation : public testing::Test, protected Installation {
protected:
    FirstInstallation() : Installation(Stage::Unpacked) {}
};

TEST_F(FirstInstallation, BuildsTheFoldersOnce)
{
    ASSERT_TRUE(installationIsWaiting(folder));
    install(*this);

    for (const char* file : {"dbfs/cust.db", "rpts/B-1.FRX", "rpts/rpts_backup/B-1.FRT",
                             "rpts/graphics/yesterpress.bmp", "rpts/rpts_backup/graphics/yesterpress.bmp"})
        EXPECT_TRUE(QFileInfo::exists(resolvePath(folder.root() + '/' + file))) << file;
    EXPECT_EQ(readFile(folder.installMarker()), "installation done on 06/15/2025 02:30:00 PM");
    EXPECT_FALSE(installationIsWaiting(folder));

    // Once installed, the version file decides. The leading blank in " 2016b" does no harm, while
    // 2015 calls for the installation again.
    writeFile(folder.versionFile(), " 2016b");
    EXPECT_FALSE(installationIsWaiting(folder));
    writeFile(folder.versionFile(), "2015");
    EXPECT_TRUE(installationIsWaiting(folder));
}

TEST_F(FirstInstallation, AFailureLeavesNeitherMarkNorDatabase)
{
    EXPECT_THAT(errorFrom([this] {
                    // The space runs out while falvoria.db is being written. No part of dbfs may
                    // remain, or a half-built database could pass for a finished one.
                    const FullDisk full(100'000);
                    install(*this);
                }),
                HasText("falvoria.db"));
    EXPECT_FALSE(QFileInfo::exists(folder.installMarker()));
    EXPECT_FALSE(QFileInfo::exists(folder.versionFile()));
    EXPECT_FALSE(QFileInfo::exists(folder.dbfs()));
}

TEST_F(FirstInstallation, TakesOverAnOlderInstallation)
{
    // The trailing {1} marks the second row, counted from 0, as deleted, so Old Client is the one
    // recipient to take over.
    writeDbf(home / "vyestpro/DBFS/CUST.DBF", {"rcpt_name C(30)", {{"Old Client"}, {"Deleted"}}, {1}});
    writeDbf(home / "vyestpro/DBFS/sports.dbf", {"year C(4); sports M", {{"1969", "Our own text"}}});
    writeDbf(home / "vyestpro/DBFS/movies.dbf", {"year C(4); bstmovie C(20)", {{"1969", "Not taken"}}});
    writeDbf(home / "vyestpro/DBFS/poem.dbf", {"poem_num N(3,0); poem M", {{7, "Roses"}}});
    // B-1.FRX is also shipped, MINE.FRX is not. The folder of shipped copies must get the new
    // program's B-1.FRX, not this one.
    home.write("vyestpro/rpts/B-1.FRX", "another writer's");
    home.write("vyestpro/rpts/MINE.FRX", "another writer's");
    install(*this);

    Store store(folder.dbfs());
    EXPECT_EQ(onlyRecipient(store), "Old Client");
    EXPECT_EQ(valueOf(store, "sports", "1969", "sports"), "Our own text");
    // The older table had a single row; the others come from the shipped data.
    EXPECT_EQ(store.table("sports").rows().size(), 146U);
    // Unlike sports, the movies table is not the user's to edit, so the shipped film wins.
    EXPECT_EQ(valueOf(store, "movies", "1969", "bstmovie"), "Midnight Cowboy");
    // The number 7 from the older table becomes the three-digit key 007.
    EXPECT_EQ(valueOf(store, "poem", "007", "poem"), "Roses");
    EXPECT_TRUE(QFileInfo::exists(pathIn(folder.rpts(), "MINE.FRX")));
    EXPECT_EQ(readFile(pathIn(shippedCopiesFolder(folder.rpts()), "B-1.FRX")),
              readFile(pathIn(folder.newdata(), "B-1.FRX")));
}

TEST_F(FirstInstallation, ADamagedOlderInstallationIsReportedAndLeftOut)
{
    // The folder names are spelled differently from those in the test above; both spellings are
    // found.
    writeDbf(home / "VYestPro/dbfs/cust.dbf", {"rcpt_name C(30)", {{"Old Client"}}});
    home.write("VYestPro/dbfs/sports.dbf", "garbage");
    EXPECT_THAT(errorFrom([this] { install(*this); }), HasText("sports.dbf"));
    EXPECT_TRUE(installationIsWaiting(folder));
    // The sound cust.dbf is not taken over alone: one unreadable table holds back the whole older
    // installation, to be tried again later.
    EXPECT_EQ(Store(folder.dbfs()).cust.count(RecipientSet::All), 0);
}

TEST_F(FirstInstallation, AFullDiskDoesNotCostTheOlderInstallationItsTurn)
{
    // Sorting by size puts the largest file first, so no shipped file is bigger than this limit.
    // The comments below make the older recipients file exceed it, and the copying fails there.
    const qint64 shippedSize = QDir(folder.newdata()).entryInfoList(QDir::Files, QDir::Size).first().size();
    const QString older = home / "VYestPro/dbfs";
    copyFiles(folder.newdata(), "*.db", older, {});
    Store(older).cust.add({.rcpt_name = "Old", .comments = QString(shippedSize, 'x')});
    {
        const FullDisk disk(shippedSize);
        EXPECT_THAT(errorFrom([this] { install(*this); }), HasText("dbfs.new"));
    }
    // The limit ended with the block above. This second run must still find the older installation
    // untaken.
    install(*this);
    Store store(folder.dbfs());
    EXPECT_EQ(onlyRecipient(store), "Old");
}

TEST_F(FirstInstallation, TablesOfAnEarlierVersionAreReadInOnce)
{
    const QString cust = writeDbf(folder.dbfs() + "/Cust.dbf", {"rcpt_name C(30)", {{"Zoë Old"}}});
    writeDbf(folder.dbfs() + "/sysinfo.dbf", {"nameordr C(1); pdob N(1,0); cpassword C(9)", {{"F", 2, "hunter2"}}});
    const QByteArray before = readFile(cust);
    readInEarlierVersion(folder);
    install(*this);
    // Reading in again must not add the recipient a second time; onlyRecipient would then return
    // an empty name.
    readInEarlierVersion(folder);

    Store store(folder.dbfs());
    EXPECT_EQ(onlyRecipient(store), "Zoë Old");
    const Settings settings = store.sysinfo.read();
    EXPECT_EQ(settings.nameordr, "F");
    EXPECT_EQ(settings.pdob, 2);
    // The older table has no cdob column, so the setting keeps its default.
    EXPECT_EQ(settings.cdob, "Turning back the clock to {d}");
    // The password column must not be carried over, and searching the raw bytes would find it in
    // whatever table it landed.
    EXPECT_FALSE(readFile(pathIn(folder.dbfs(), databaseFileName)).contains("hunter2"));
    EXPECT_EQ(readFile(cust), before);
}

using Upgrade = SessionTest;

TEST_F(Upgrade, KeepsTheUsersWorkAndBringsBackWhatIsMissing)
{
    addRecipient("Ann Client", {1950, 7, 4});
    setContent("event", "196907", "event", "Our own text");
    setContent("movies", "1969", "bstmovie", "Our own film");
    // The data is made to look older and altered: an event is gone, a heading renamed, a template
    // deleted and a table missing.
    store.database.execute("DELETE FROM event WHERE event_moyr = '197001'; UPDATE dbfs SET newdbf = 'Mine';"
                           "UPDATE scrntabl SET deleted = 1 WHERE scrnname = 'B-2'; DROP TABLE newyear");
    for (const char* name : {"B-1.FRX", "G-1.FRX"})
        writeFile(pathIn(folder.rpts(), name), "changed");
    // Counted with the deleted ones, so that bringing B-2 back must revive its row and not add
    // another.
    const std::size_t templates = store.scrntabl.all(TemplateCatalogue::Rows::WithDeleted).size();
    install(*this);

    EXPECT_EQ(names(), QStringList{"Ann Client"});
    EXPECT_EQ(valueOf(store, "event", "196907", "event"), "Our own text");
    EXPECT_TRUE(store.table("event").find("197001"));
    EXPECT_EQ(valueOf(store, "movies", "1969", "bstmovie"), "Midnight Cowboy");
    EXPECT_EQ(store.dbfs.byHeading("Sports")->heading(), "Sports");
    EXPECT_TRUE(store.scrntabl.byKey("B-2"));
    EXPECT_EQ(valueOf(store, "newyear", "1969", "newyear"), "0217"); // data older than the table gains it
    EXPECT_EQ(store.scrntabl.all(TemplateCatalogue::Rows::WithDeleted).size(), templates);
    // Both reports were changed alike, but B-1 keeps the change and G-1 is replaced by the shipped
    // one.
    EXPECT_EQ(readFile(pathIn(folder.rpts(), "B-1.FRX")), "changed");
    EXPECT_NE(readFile(pathIn(folder.rpts(), "G-1.FRX")), "changed");
}

TEST_F(Upgrade, MissingRecipientsAloneWipeNothingAndAreLeftForTheRepair)
{
    setContent("event", "196907", "event", "Our own text");
    const QString recipients = pathIn(folder.dbfs(), recipientsFileName);
    removeFile(recipients);
    install(*this);

    EXPECT_EQ(valueOf(store, "event", "196907", "event"), "Our own text");
    // autobackup offers its repair when this file is missing, so the installation must not put a
    // new one in its place.
    EXPECT_FALSE(QFileInfo::exists(recipients));
}

} // namespace yp::test
