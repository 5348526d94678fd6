#pragma once

#include "screens/designer/workbench.h"

#include <QToolBar>

// A bar's object name is the name by which View > Toolbars lists it.
namespace yp {

class PageCanvas;

/// Save, preview, undo and redo. It is always there.
QToolBar* fileToolBar(const Workbench& bench);

/// "Report Controls": the pointer and a tool for each kind of object. `hint` is told what to do next; nothing once
/// the object is placed.
QToolBar* reportControls(const Workbench& bench, PageCanvas& canvas, const std::function<void(const QString&)>& hint);

/// "Layout": aligning, order and Delete.
QToolBar* layoutToolBar(const Workbench& bench);

/// "Color Palette": one click colours the selection's text and lines, or its fill.
QToolBar* colorPalette(const Workbench& bench);

/// Grid, snapping and zoom, for the status line.
QLayout* viewControls(const Workbench& bench, PageCanvas& canvas);

} // namespace yp
