/*
 * Brings the program's data into a usable state: the schema, the stored folder paths, the indexes,
 * and files left behind by earlier runs or versions. openStore() makes a Store and has
 * checkStructure() update it before handing it out. Failures travel as Error, and its kind steers
 * what follows: takeOverWaitingRecipients() renames a folder only after a recognised refusal, and
 * openStore() rewords an error only when the name list itself is unsound.
 */
#include "core/shell/upkeep.h"

#include "base/error.h"
#include "store/schema.h"
#include "store/transfer.h"
#include "store/upkeep.h"

#include <QDir>

namespace yp {
namespace {

QString checkedFolder(const Session& session, const QString& stored, const QString& own, const QString& prompt)
{
    // In multiuser mode the stored path is ignored in favour of the program's own folder.
    QString folder = session.settings().multiuser ? own : stored;
    if (!QFileInfo(resolvePath(folder)).isDir()) {
        // Cancelling the prompt keeps the path as it was, even though it is no folder, so the
        // question comes again at the next check.
        if (const QString chosen = session.prompts().chooseFolder(prompt); !chosen.isEmpty())
            folder = chosen;
    }
    return asStoredFolder(folder);
}

/// Renames a folder of waiting recipients that cannot be taken in, so that the next start does not try again. Gives
/// its new path, or nothing when it could not be renamed.
QString setAside(const QString& folder)
{
    // Takes the first free name: "ZQtemp (damaged)", then "ZQtemp (damaged 2)", up to 99. A rename
    // that fails ends the search at once, and the empty result tells notTakenOver() to name the
    // original folder.
    for (int number = 1; number < 100; ++number) {
        const QString aside = folder + (number == 1 ? QString(" (damaged)") : QString(" (damaged %1)").arg(number));
        if (!QFileInfo::exists(aside))
            return QDir().rename(folder, aside) ? aside : QString();
    }
    return {};
}

/// What the user can do with waiting recipients that cannot be taken in, whose folder is now `aside`, if anything.
Error notTakenOver(const Session& session, const Error& refusal, const QString& folder, const QString& aside)
{
    const QString orImport = session.gversion == Edition::Basic // which has no way to import later
                                 ? QString()
                                 : ", or import another copy of the table through Edit > Utilities > Import names "
                                   "and dates saved in an earlier version";
    // Both texts are filled in by one arg() call, so a percent sign in the path is not taken for
    // the second placeholder.
    const QString advice = aside.isEmpty()
                               ? QString("Move the folder %1 away%2; until then the program tries again at each start.")
                                     .arg(QDir::toNativeSeparators(folder), orImport)
                               : QString("Its folder is now named \"%1\", so that the program no longer tries at each "
                                         "start: move it away%2.")
                                     .arg(QDir::toNativeSeparators(aside), orImport);
    return Error(refusal.message() + "\n\nThe recipients that an earlier version left there could not be taken over. " +
                     advice,
                 Error::Kind::Recognised);
}

} // namespace

void checkStructure(Store& store)
{
    // An empty table made here would pass for sound at the next start, and replace the good copy in `autobackup`.
    if (!hasTable(store.database, Recipient::table))
        throw Error(QString("The name list in %1 is damaged.").arg(recipientsFileName));
    bringSchemaUpToDate(store.database);
}

std::unique_ptr<Store> openStore(const QString& dbfs)
{
    try {
        auto store = std::make_unique<Store>(dbfs);
        checkStructure(*store);
        return store;
    } catch (const Error& error) {
        const QString file = pathIn(dbfs, recipientsFileName);
        // An error already worded for the user goes on unchanged, and so does one raised while the
        // recipients file is sound, since repairing the name list would not cure it.
        if (error.isForTheUser() || isSoundDatabase(file, Recipient::table))
            throw;
        throw Error(QString("The name list in %1 is damaged, and the program cannot start without it.\n\n"
                            "Start the program again and answer Yes when it offers to repair the name list.")
                        .arg(QDir::toNativeSeparators(file)),
                    Error::Kind::Recognised);
    }
}

void removeSpentJournals(const Session& session)
{
    const QString dbfs = session.folder.dbfs();
    // Each question mark matches exactly one character, so only names with nine characters after
    // "-mj" are removed, and the database's other companion files are left alone.
    for (const QString& name : listFiles(dbfs, QString(databaseFileName) + "-mj?????????"))
        removeFile(pathIn(dbfs, name));
}

void removeLeftOverCopies(const Session& session)
{
    const Settings settings = session.settings();
    const ProgramFolder& folder = session.folder;
    QStringList folders{folder.root(), folder.dbfs(), folder.autobackup(), folder.newdata(), folder.help()};
    // The reports folder in the settings may differ from the program's own, so both are searched,
    // each with its pictures, its shipped copies and their pictures.
    for (const QString& reports : {folder.rpts(), resolvePath(settings.rptpath)}) {
        if (!reports.isEmpty())
            folders << reports << graphicsFolder(reports) << shippedCopiesFolder(reports)
                    << graphicsFolder(shippedCopiesFolder(reports));
    }
    if (const QString data = resolvePath(settings.datapath); !data.isEmpty())
        folders << data;
    // The settings often point at the program's own folders, which would otherwise be searched
    // twice.
    folders.removeDuplicates();
    for (const QString& each : folders)
        removeUnfinishedWrites(each);
}

void takeOverWaitingRecipients(const Session& session, const QString& home)
{
    const QString folder = pathIn(home, "ZQtemp");
    const QString file = pathIn(folder, "cust.dbf");
    if (!QFileInfo::exists(file))
        return;

    DbfTable waiting;
    // The whole table is read before the store is touched, so an unreadable file adds no
    // recipients.
    try {
        waiting = readDbf(file);
    } catch (const Error& refusal) {
        if (refusal.kind() != Error::Kind::Recognised)
            throw; // a file that cannot be read now may be read at the next start
        // The folder is renamed before the error is built, because the advice depends on whether
        // that worked.
        throw notTakenOver(session, refusal, folder, setAside(folder));
    }
    Store& store = session.store;
    // The file is deleted only after this call has returned, so an exception in it leaves the
    // recipients waiting for the next start.
    store.transact([&] {
        for (const DbfRow& row : waiting.rows) {
            if (row.deleted)
                continue;
            Recipient recipient;
            copyFields(waiting, row, recipient);
            // The first address line has since become the e-mail address.
            recipient.addr3 = std::exchange(recipient.addr2, std::exchange(recipient.addr1, {}));
            // The nested exchanges above have moved the lines down by one: "A" and "B" in the
            // first two lines are now in the second and third, and the first is blank.
            store.cust.add(recipient);
        }
    });

    removeFile(file); // first, so that the rows cannot come in twice
    for (const QString& name : listFiles(folder))
        removeFile(pathIn(folder, name));
    // rmdir() removes only an empty folder. One that stays does no harm, since without cust.dbf
    // the next start returns early.
    QDir().rmdir(folder);
}

void checkFolders(const Session& session)
{
    const Settings stored = session.settings();
    const QString datapath = checkedFolder(session, stored.datapath, session.folder.dbfs(), "Select Data directory:");
    const QString rptpath = checkedFolder(session, stored.rptpath, session.folder.rpts(), "Select Reports directory:");
    // Settings are written only if a path has changed, and then both go in with one change.
    if (datapath == stored.datapath && rptpath == stored.rptpath)
        return;
    session.store.sysinfo.change([&](Settings& settings) {
        settings.datapath = datapath;
        settings.rptpath = rptpath;
    });
}

void reindex(Store& store, const Progress& progress)
{
    QStringList names;
    for (const Category& category : store.dbfs.all())
        names << category.dbfname.trimmed();
    // Catalogue entries without a known table are dropped here, before knownTable() is asked for
    // them below.
    names.removeIf([](const QString& name) { return findTable(name) == nullptr; });
    // "Cust" is taken out here and appended in the loop, so it is rebuilt once, after the sorted
    // others, even if the catalogue does not list it. Known tables "B", "Cust" and "A" are done as
    // A, B, Cust.
    names.removeAll("Cust");
    names.sort();

    store.transact([&] {
        for (const QString& name : names << "Cust") {
            progress("Indexing " + name);
            rebuildIndexes(store.database, knownTable(name));
        }
        // The chart settings are rebuilt outside the loop, so this does not depend on the
        // catalogue.
        rebuildIndexes(store.database, knownTable(ChartSettings::table));
    });
}

} // namespace yp
