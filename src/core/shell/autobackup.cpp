/*
 * Tests the recipients file and then either refreshes the backup from it or, if the user agrees,
 * repairs it. repair() moves the bad file away, then puts the backup in its place or creates an
 * empty table.
 */
#include "core/shell/autobackup.h"

#include "store/database.h"
#include "store/recipients.h"
#include "store/schema.h"
#include "store/upkeep.h"

#include <QFileInfo>

namespace yp {
namespace {

/// A leftover of an earlier version, known by its date.
void removeStrayExport(const ProgramFolder& folder)
{
    const QFileInfo file(pathIn(folder.root(), "export.txt"));
    const QDate changed = file.lastModified().date();
    // Both tests must hold, so a file of this name with any date outside April 2008 stays.
    if (file.isFile() && changed.year() == 2008 && changed.month() == 4)
        removeFile(file.filePath());
}

void keepAside(const QString& file, const QDateTime& now)
{
    const QString aside = file + ".damaged-" + now.toString("yyyyMMdd-hhmmss");
    // The journal goes first: if the run stops between the two moves, no old journal is left to be
    // taken for that of a new database.
    for (const char* part : {"-journal", ""}) {
        if (QFileInfo::exists(file + part))
            moveFile(file + part, aside + part);
    }
}

void repair(const ProgramFolder& folder, const QString& file, const QString& copy, Prompts& prompts, const Clock& clock)
{
    // Must precede both branches, which put a new file at this same path.
    keepAside(file, clock.now());
    // The backup is tested as well, since it may be missing or damaged itself.
    if (isSoundDatabase(copy, Recipient::table)) {
        copyFile(copy, file);
        return;
    }
    Database database = Database::inFolder(folder.dbfs(), Database::Access::Create);
    bringTableUpToDate(database, knownTable(Recipient::table));
    prompts.inform("There is no automatic backup to repair from, so the name list starts empty. "
                   "If you have made a backup of your own, click Restore to bring your names back.");
}

} // namespace

void autobackup(const ProgramFolder& folder, Prompts& prompts, const Clock& clock)
{
    removeStrayExport(folder);
    makeFolder(folder.autobackup());

    const QString file = pathIn(folder.dbfs(), recipientsFileName);
    const QString copy = pathIn(folder.autobackup(), recipientsFileName);
    // The test comes before the copy, so a damaged file cannot overwrite the backup. If the user
    // declines the repair, both files stay as they are.
    if (isSoundDatabase(file, Recipient::table)) {
        copyFile(file, copy);
    } else if (prompts.confirm("Problem with data has occured.\nNames saved during the last session may be lost.\n"
                               "Proceed with repair ?",
                               "ERROR")) {
        repair(folder, file, copy, prompts, clock);
    }
}

} // namespace yp
