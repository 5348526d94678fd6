#pragma once

#include "core/session.h"

// Backup.txt: every field of every recipient but the comments, one line each.
namespace yp {

/// An earlier file stays whole until the new one is.
void backup_cust(Store& store, const QString& file);

/// Replaces every recipient. A file that is no backup is refused with its line number and changes nothing.
void restore_cust(Store& store, const QString& file);

/// Asks the question, which differs from one place to the next, backs up, and says so.
void askAndBackUp(const Session& session, const QString& question);

/// Asks, restores, and says so. True when the recipients were replaced.
bool askAndRestore(const Session& session);

/// The question of askAndBackUp(), which names the folder that the file goes into.
QString backupQuestion(const ProgramFolder& folder, const QString& copied = "copied");

} // namespace yp
