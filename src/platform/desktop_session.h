#pragma once

namespace yp {

/// Whether the environment names a desktop at all; without one Qt could only abort.
bool namesADesktop();

/// Until reached(), Qt's failure to reach the desktop ends the program with one plain sentence and EXIT_FAILURE, in
/// place of an abort that advises reinstalling. What Qt says meanwhile is held back, and passed on once the desktop has
/// answered. For the making of the application alone: at most one at a time.
class DesktopReach {
public:
    DesktopReach();
    ~DesktopReach() { reached(); }

    /// The application exists: Qt's messages go their usual way again.
    void reached();

    DesktopReach(const DesktopReach&) = delete;
    DesktopReach& operator=(const DesktopReach&) = delete;

private:
    bool reached_ = false;
};

} // namespace yp
