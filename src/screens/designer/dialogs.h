#pragma once

#include "screens/designer/workbench.h"

class QToolBar;

namespace yp {

/// The report variables in plain words, each with what it holds for this page. Nothing when the user cancels.
std::optional<FieldName> chooseField(const Workbench& bench);

/// Save As: asks for a name and saves under it. It stays open until that has succeeded or the user cancels. False
/// when nothing was saved.
bool saveAsDialog(const Workbench& bench);

/// Yes to save, No to go on without, or Cancel.
Answer askAboutChanges(const Workbench& bench, const QString& question, const QString& withoutCaption);

/// Before the changes go into a shipped template's own files: Yes to save them as a template of the user's own
/// instead, No to save them all the same, or Cancel.
Answer askAboutShippedTemplate(const Workbench& bench);

/// Shows and hides tool bars.
void toolBarsDialog(Desktop& desktop, const std::vector<QToolBar*>& bars);

} // namespace yp
