#pragma once

#include "core/session.h"

namespace yp {

/// Asks where the export file is to go; empty when the user cancels.
QString askExportFile(const Session& session);

enum class LastPrinted { Written, LeftEmpty };

/// Writes the marked recipients as delimited text, twenty values a line, in the order of the name list.
void exportMarked(Store& store, const QString& out_file, LastPrinted lastPrinted = LastPrinted::Written);

} // namespace yp
