#pragma once

#include "core/session.h"

// Imports from an earlier version, or from another installation of this one. The source is only read. Each gives false,
// after a message, when the path is refused or the user will not go on; an Error that it throws names the file at fault
// and leaves nothing added.
namespace yp {

/// Appends the recipients of a cust.dbf or cust.db, unmarked. When every one of them is there already, asks first.
bool importEarlierRecipients(const Session& session, const QString& typedFile);

/// Copies the files that the report folder lacks, and catalogues their templates as the user's own.
bool importEarlierTemplates(const Session& session, const QString& typedFolder);

} // namespace yp
