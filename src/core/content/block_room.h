#pragma once

#include "core/session.h"

namespace yp {

/// Whether a table's text, printed as it stands, ends in an ellipsis even in the largest block of any template that
/// prints that table. Templates that cannot be read are passed over.
bool cutEvenInTheLargestBlock(const Session& session, const QString& table, const QString& text);

/// The shown name of the template in use, when the page that it prints for the date cuts short a text of the table,
/// as saved: where the text, left out, lets the page hold all the rest. Nothing when it fits, when the template
/// prints nothing of the table, or cannot be read. What the windows show stays as they filled it.
std::optional<QString> cutByTheTemplateInUse(const Session& session, const QString& table, QDate date);

} // namespace yp
