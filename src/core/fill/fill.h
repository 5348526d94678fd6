#pragma once

#include "core/session.h"

// The content fill: the current template's slot codes and `the_date` in, report variables out.
namespace yp {

/// Fills the current template by its own kind, and puts the stored personal message where that kind prints it.
void fillReportVariables(const Session& session);

/// The certificate fill alone.
void loaddflt(const Session& session);

/// The card fill alone. A missing poem, greeting or description gives a notice and leaves its block as it was.
void lddfltks(const Session& session);

QString storedMessage(Store& store);
void storeMessage(Store& store, const QString& text);

} // namespace yp
