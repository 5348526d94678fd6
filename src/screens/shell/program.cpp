/*
 * Takes one run of the program from start-up to the mark of a clean exit. start() brings the data
 * up to date, opens it, tidies up and shows the first screen; attempt() reports an error in a step
 * and lets start() decide whether to go on. The store, session and desktop exist only once
 * openData() has succeeded. A request to close that arrives earlier is remembered and carried out
 * when the start-up is done.
 */
#include "screens/shell/program.h"

#include "core/catalogue/design_copy.h"
#include "core/catalogue/styles.h"
#include "core/ports/printing.h"
#include "core/shell/autobackup.h"
#include "core/shell/upkeep.h"
#include "screens/import/import_windows.h"
#include "screens/shell/small_windows.h"
#include "screens/shell/work_window.h"

#include <QFileInfo>
#include <QShortcut>

namespace yp {

Program::Program(Edition gversion, ProgramFolder folder, QString home, const Ports& ports, State& state)
    : gversion_(gversion), folder_(std::move(folder)), home_(std::move(home)), ports_(ports), state_(state),
      mainWindow_(editionName(gversion), [this] { requestClose(); })
{
}

bool Program::start()
{
    mainWindow_.setWindowIcon(QIcon(pathIn(folder_.bmpp(), "quil11.ico")));
    mainWindow_.showMaximized();

    // A failed upgrade or backup is reported, but need not keep the user from data that is sound.
    if (!attempt([this] { readInEarlierVersion(folder_); }))
        return false;
    const bool installed = attempt([this] { install(); });
    // After a failed installation the start goes on only if a database file is already there to be
    // opened.
    if (!installed && !QFileInfo::exists(pathIn(folder_.dbfs(), databaseFileName)))
        return false;
    attempt([this] { autobackup(folder_, ports_.prompts, ports_.clock); });
    if (!attempt([this] { openData(); }))
        return false;
    // The data is open from here on, so a step that fails is reported and the next one still runs.
    attempt([this] { removeSpentJournals(*session_); });
    attempt([this] { removeLeftOverCopies(*session_); });
    attempt([this] { takeOverWaitingRecipients(*session_, home_); });
    attempt([this] { beginRun(); });
    attempt([this] { discardAbandonedCopies(*session_); });
    desktop_->guard([this] {
        if (takenOver_)
            ports_.prompts.inform(takenOverNotice(*takenOver_, gversion_));
        if (session_->settings().frsttime)
            frstscrn(*desktop_);
    });

    running_ = true;
    if (closeRequested_)
        desktop_->cleanup();
    desktop_->guard([this] { firstscr(); });
    return true;
}

bool Program::requestClose()
{
    // Answers true although nothing has closed yet, because start() will act on the request.
    if (!running_) {
        closeRequested_ = true;
        return true;
    }
    desktop_->cleanup();
    return desktop_->hasEnded();
}

// Needs an open store. The next run reads this mark in beginRun() and rebuilds the indexes when it
// is missing.
void Program::shutDown()
{
    running_ = false;
    attempt([this] { store_->sysinfo.change([](Settings& settings) { settings.closed = true; }); });
}

// Returns whether the step ran to its end. Only exceptions derived from std::exception are turned
// into a report.
bool Program::attempt(const std::function<void()>& step)
{
    try {
        step();
        return true;
    } catch (const std::exception& error) {
        errorhandle(ports_.prompts, gversion_, error);
        return false;
    }
}

void Program::install()
{
    // Without a waiting installation takenOver_ stays empty, and start() then shows no notice
    // about data taken over.
    if (!installationIsWaiting(folder_))
        return;
    WorkWindow upgrade("upgrade", "Finalize Installation", "Setting up Folders and files ", WorkWindow::Lines::One);
    upgrade.setWindowIcon(QIcon(pathIn(folder_.bmpp(), "quil10.ico")));
    takenOver_ = checkupgrade(folder_, home_, ports_.clock.now(), upgrade.progress());
}

void Program::openData()
{
    // The order matters: the session refers to the store, and the desktop is built from the
    // session.
    store_ = openStore(folder_.dbfs());
    session_ = std::make_unique<Session>(Session{gversion_, folder_, ports_, *store_, state_});
    desktop_ = std::make_unique<Desktop>(*session_, mainWindow_);
}

void Program::beginRun()
{
    // For the Card edition this is false without asking the chart server.
    state_.graphexist = gversion_ != Edition::Card && ports_.chartServer.isInstalled();
    if (gversion_ == Edition::Professional) {
        const auto help = [this] { desktop_->guard([this] { openHelpFile(*desktop_); }); };
        new QShortcut(QKeySequence(Qt::Key_F1), &mainWindow_, &mainWindow_, help, Qt::ApplicationShortcut);
    }

    checkFolders(*session_);
    // Must be read before the change below clears it. It is still false when the last run ended
    // without shutDown().
    if (!session_->settings().closed)
        reindexWithWindow(*desktop_);
    store_->sysinfo.change([this](Settings& settings) {
        settings.closed = false;
        // Switches the setting on for the Card edition and leaves it as it was for the others.
        settings.shwzodsign |= gversion_ == Edition::Card;
    });
}

void Program::firstscr()
{
    state_.current = firstTemplate(*store_);
    state_.window.frst_in = true;
    // Has an attempt of its own, so that a failure here does not keep the recipient window from
    // opening.
    attempt([this] { store_->cust.clearMarks(); });
    desktop_->runform("recipient");
}

} // namespace yp
