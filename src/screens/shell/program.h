#pragma once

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

    /// The system's request to close. One that comes before the first screen waits for it.
    void requestClose();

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

    MainWindow mainWindow_;
    std::unique_ptr<Store> store_;
    std::unique_ptr<Session> session_;
    std::unique_ptr<Desktop> desktop_;
};

} // namespace yp
