#pragma once

#include "core/designer/clipping.h"
#include "screens/designer/workbench.h"

// What the designer's menus and tool bars do.
namespace yp {

/// A failed save is told in plain words, and leaves the design open and unsaved. False when it failed, or when
/// `save` says that it saved nothing.
bool savingSucceeds(const Workbench& bench, const std::function<bool()>& save);
bool saveDesign(const Workbench& bench);

/// Asks about unsaved changes. False when the designer must stay open.
bool mayClose(const Workbench& bench);

void revertDesign(const Workbench& bench);

// These use the template as last saved, and offer to save first.
void printDesign(const Workbench& bench);
void previewDesign(const Workbench& bench);

// These act on the text of a box that has the focus, and otherwise on the objects.
void cutSelection(const Workbench& bench);
void copySelection(const Workbench& bench);
void pasteClipboard(const Workbench& bench);
void selectEverything(const Workbench& bench);

/// Makes an edit of the selected objects as one step of the history.
void editSelection(const Workbench& bench, const QString& name,
                   const std::function<void(Template&, const Selection&)>& edit);

/// Asks for whatever a new object of that kind needs. Nothing when the user cancels.
std::optional<Clipping> prepareObject(const Workbench& bench, ReportObject::Kind kind);

void changePicture(const Workbench& bench);

} // namespace yp
