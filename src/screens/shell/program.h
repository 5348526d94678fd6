#pragma once

#include "core/shell/installation.h"
#include "screens/shell/desktop.h"
#include "screens/shell/main_window.h"

#include <memory>

namespace yp {

/// One run of an edition, from the shipped data to the clean-exit mark.
class Program {
public:
    /// `home` is where earlier versions are looked for.
    Program(Edition gversion, ProgramFolder folder, QString home, const Ports& ports, State& state);

    /// Everything up to the first screen. False, with the reason shown, when the data cannot be opened.
    bool start();

    /// The system's request to close; false when a window refuses. One that comes during the start-up takes effect
    /// at the end of it.
    bool requestClose();

    /// Marks the run as closed cleanly. For when the event loop has ended.
    void shutDown();

    /// Only after start() has succeeded.
    Desktop& desktop() { return *desktop_; }
    MainWindow& mainWindow() { return mainWindow_; }

private:
    bool attempt(const std::function<void()>& step);
    void install();
    void openData();
    void beginRun();
    void firstscr();

    Edition gversion_;
    ProgramFolder folder_;
    QString home_;
    Ports ports_;
    State& state_;
    bool running_ = false;
    bool closeRequested_ = false;
    std::optional<TakenOver> takenOver_;

    MainWindow mainWindow_;
    std::unique_ptr<Store> store_;
    std::unique_ptr<Session> session_;
    std::unique_ptr<Desktop> desktop_;
};

} // namespace yp
