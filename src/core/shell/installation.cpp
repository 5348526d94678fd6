/*
 * Turns the shipped `newdata` folder into a working installation, or upgrades one that is there.
 * checkupgrade() chooses by whether `dbfs` already holds the database: upgradeVersion() merges
 * into it in place, while NewInstall() builds new databases in a staging folder and moves them in
 * at the end. The marker and version files are written only after that work has succeeded, and
 * installationIsWaiting() reads them back, so a failed run is tried again. readInEarlierVersion()
 * uses the same staging for a `dbfs` that has only old tables.
 */
#include "core/shell/installation.h"

#include "base/error.h"
#include "core/shell/data_merge.h"
#include "core/shell/installed_files.h"
#include "store/database.h"
#include "store/recipients.h"
#include "store/settings.h"
#include "store/upkeep.h"

#include <QDir>
#include <QLocale>

namespace yp {
namespace {

// Written to the version file by checkupgrade() and compared as a prefix by
// installationIsWaiting().
constexpr auto dataVersion = "2016";

bool holds(const QString& folder, const QString& name)
{
    return QFileInfo::exists(pathIn(folder, name));
}

/// New databases are made here and moved into `dbfs` when they are whole, so that a run that is cut short never
/// leaves something that passes for the user's data.
class StagedData {
public:
    explicit StagedData(const ProgramFolder& folder) : folder_(folder), path_(pathIn(folder.root(), "dbfs.new"))
    {
        // What a run cut short left here has to go first: copyShipped() keeps files that already
        // exist, so stale ones would end up among the new.
        QDir(path_).removeRecursively();
        makeFolder(path_);
    }

    // After a move of the whole folder there is nothing left to remove; otherwise this discards
    // what was not moved.
    ~StagedData() { QDir(path_).removeRecursively(); }
    Q_DISABLE_COPY_MOVE(StagedData)

    const QString& path() const { return path_; }

    void copyShipped(const Progress& progress) const
    {
        copyFiles(folder_.newdata(), "*.db", path_, {.progress = progress, .step = "Creating Files ..."});
    }

    /// Moves in what `dbfs` lacks. Recipients that `autobackup` still has are left for the repair to bring back.
    void moveIntoPlace() const
    {
        if (holds(folder_.autobackup(), recipientsFileName))
            removeFile(pathIn(path_, recipientsFileName));

        const QString dbfs = folder_.dbfs();
        // With no `dbfs` at all, the staging folder itself becomes it in a single move.
        if (!QFileInfo::exists(dbfs)) {
            moveFile(path_, dbfs);
            return;
        }
        // The order matters. checkupgrade() takes the database file as the sign of an existing
        // installation, so it goes in last: if the run stops after the recipients, the next start
        // still sees a first installation and keeps the recipients that are there.
        for (const char* name : {recipientsFileName, databaseFileName}) {
            if (holds(path_, name) && !holds(dbfs, name))
                moveFile(pathIn(path_, name), pathIn(dbfs, name));
        }
    }

private:
    // Only a reference is kept, so the ProgramFolder must outlive this object.
    const ProgramFolder& folder_;
    QString path_;
};

QString shippedDatabase(const ProgramFolder& folder)
{
    return pathIn(folder.newdata(), databaseFileName);
}

// Fills the staged databases, not those in `dbfs`, from the older installation. The Database is
// local, so it is gone before the caller moves the files.
std::optional<TakenOver> olderprocess(const ProgramFolder& folder, const ProgramFolder& older, const StagedData& staged,
                                      const Progress& progress)
{
    Database database = Database::inFolder(staged.path());
    takeOverOlderTables(database, older.dbfs(), shippedDatabase(folder), progress);
    takeOverOlderFiles(folder, older, progress);

    // With no recipients there is nothing to announce, though the older tables and files have been
    // taken over all the same.
    const int recipients = RecipientTable(database).count(RecipientSet::All);
    if (recipients == 0)
        return std::nullopt;
    // The Upgrade Notice would invite the import of the very names that are here now.
    SettingsTable(database).change([](Settings& settings) { settings.frsttime = false; });
    return TakenOver{.folder = older.root(), .recipients = recipients};
}

std::optional<TakenOver> NewInstall(const ProgramFolder& folder, const QString& home, const Progress& progress)
{
    progress("Finalizing setup.....");
    const StagedData staged(folder);
    staged.copyShipped(progress);
    installFiles(folder, progress);

    progress("Looking for older version");
    const ProgramFolder older(pathIn(home, "VYestPro"));
    // Recipients in `dbfs` or `autobackup` belong to this installation, so an older one is then
    // not looked into.
    const bool hasRecipients =
        holds(folder.dbfs(), recipientsFileName) || holds(folder.autobackup(), recipientsFileName);
    std::optional<TakenOver> takenOver;
    // After an error other than a full disk the staged data is moved in before the error goes on.
    // No marker is written, but once a database is in `dbfs` the next start upgrades it instead of
    // coming back here. After a full disk the staging is discarded, and the next start repeats the
    // whole installation.
    try {
        if (!hasRecipients && QFileInfo::exists(fileOfTable(older.dbfs(), Recipient::table)))
            takenOver = olderprocess(folder, older, staged, progress);
    } catch (const Error& error) {
        // A damaged older installation must not keep this one from ever starting; a sound one gets another turn.
        if (error.kind() != Error::Kind::DiskFull)
            staged.moveIntoPlace();
        throw;
    }
    staged.moveIntoPlace();
    return takenOver;
}

void upgradeVersion(const ProgramFolder& folder, const Progress& progress)
{
    progress("Upgrading data...");
    Database database(pathIn(folder.dbfs(), databaseFileName), Database::Access::ReadWrite);
    mergeShippedTables(database, shippedDatabase(folder), progress);
    upgradeFiles(folder, progress);
}

} // namespace

bool installationIsWaiting(const ProgramFolder& folder)
{
    if (!QFileInfo(folder.newdata()).isDir())
        return false;
    // A version file that is missing or cannot be opened counts as out of date. Only the start of
    // the trimmed text is compared, so "2016" followed by a line break is current and "2015" is
    // not.
    QFile version(folder.versionFile());
    const bool current = version.open(QIODevice::ReadOnly) && version.read(100).trimmed().startsWith(dataVersion);
    return !current || !QFileInfo::exists(folder.installMarker());
}

std::optional<TakenOver> checkupgrade(const ProgramFolder& folder, const QString& home, const QDateTime& now,
                                      const Progress& progress)
{
    std::optional<TakenOver> takenOver;
    if (holds(folder.dbfs(), databaseFileName))
        upgradeVersion(folder, progress);
    else
        takenOver = NewInstall(folder, home, progress);

    // The C locale keeps the text the same whatever the user's language; 15:05 is written as
    // "03:05:00 PM".
    const QString when = QLocale::c().toString(now, "MM/dd/yyyy hh:mm:ss AP");
    writeFile(folder.installMarker(), "installation done on " + when.toUtf8());
    // An upgrade finds the marker of the earlier installation still there, so it is this last
    // write that ends the waiting.
    writeFile(folder.versionFile(), dataVersion);
    return takenOver;
}

QString takenOverNotice(const TakenOver& takenOver, Edition gversion)
{
    const QString folder = QDir::toNativeSeparators(takenOver.folder);
    // The count is filled in before the folder, so a percent sign in the path is not taken for a
    // placeholder.
    QString notice = takenOver.recipients == 1
                         ? QString("1 recipient was taken over from the earlier version in %1.").arg(folder)
                         : QString("%1 recipients were taken over from the earlier version in %2.")
                               .arg(takenOver.recipients)
                               .arg(folder);
    if (gversion != Edition::Basic) // whose window has no name list
        notice +=
            QString("\n\nClick Search to bring %1 into the name list.").arg(takenOver.recipients == 1 ? "it" : "them");
    return notice;
}

void readInEarlierVersion(const ProgramFolder& folder)
{
    const QString dbfs = folder.dbfs();
    if (holds(dbfs, databaseFileName) || !QFileInfo(dbfs).isDir() || listFiles(dbfs, "*.dbf").isEmpty())
        return;

    const StagedData staged(folder);
    // Without a shipped database the one opened below is created empty and gets its tables from
    // bringSchemaUpToDate(), which therefore runs before the old rows are read in.
    if (QFileInfo::exists(shippedDatabase(folder)))
        staged.copyShipped({});
    {
        Database database = Database::inFolder(staged.path(), Database::Access::Create);
        bringSchemaUpToDate(database);
        readInEarlierTables(database, dbfs);
    }
    // The block above has ended the Database's life before its file is moved. `dbfs` exists here,
    // so files are moved in singly and the old tables stay beside them.
    staged.moveIntoPlace();
}

} // namespace yp
