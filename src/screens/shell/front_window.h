#pragma once

class QWidget;

namespace yp {

/// The window that the user is working in, over which prompts appear. Null while there is none.
QWidget* frontWindow();

/// Shows a window centred over the window beneath it, or over the front window, and whole on the screen, title bar
/// included. A widget inside a window is only shown.
///
/// The window is put in its place before it first appears. One that the window system first makes at the top left
/// and then moves can be sent back there, with its title bar off the screen, when its size changes before the window
/// manager has placed it: a layout that settles once the window is shown does that on a busy machine.
void showPlaced(QWidget& window);

} // namespace yp
