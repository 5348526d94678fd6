#pragma once

#include "core/session.h"
#include "core/shell/progress.h"

// What keeps the open data usable from one version and one run to the next.
namespace yp {

/// Adds the tables, columns and indexes that older data lacks. Refuses recipients that have lost their table, which
/// is for the repair to mend.
void checkStructure(Store& store);

/// Opens the data folder and brings it up to date. A name list that cannot be opened, which the user chose not to
/// have repaired, is told as theirs to mend.
std::unique_ptr<Store> openStore(const QString& dbfs);

/// Removes the files by which SQLite ties together a commit to both databases, and which it forgets after a kill at
/// the wrong moment. Only for when both have been read: until then it may need one to undo that commit.
void removeSpentJournals(const Session& session);

/// Removes what a write cut short left in the program's own folders: a file is written in a folder of the program's
/// own beside it (`unfinishedWritesIn`) and moved into place once it is whole, so no file of the user's is touched. No
/// write is under way when the program starts.
void removeLeftOverCopies(const Session& session);

/// Appends the recipients that an earlier version left waiting in `ZQtemp` under `home`, and then removes that folder.
/// A damaged table is told once: its folder is renamed, so that later starts leave it alone.
void takeOverWaitingRecipients(const Session& session, const QString& home);

/// Brings `datapath` and `rptpath` up to date, asking for a folder that does not exist.
void checkFolders(const Session& session);

/// Rebuilds the indexes of every catalogued table.
void reindex(Store& store, const Progress& progress);

} // namespace yp
