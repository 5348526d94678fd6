/*
 * Starts the desktop program for one edition, runs it until it ends and returns the exit code. The
 * order matters: the display is checked before Qt starts, the prompts exist before the instance
 * lock so that a second start can be reported, and the ports and state are built before the
 * Program that uses them and so outlive it.
 */
#include "app/run_edition.h"

#include "platform/close_requests.h"
#include "platform/desktop_opener.h"
#include "platform/desktop_session.h"
#include "platform/instance_lock.h"
#include "platform/keyring_vault.h"
#include "platform/system_mailer.h"
#include "platform/system_printers.h"
#include "screens/look/look.h"
#include "screens/shell/dialog_prompts.h"
#include "screens/shell/program.h"

#include <QApplication>
#include <QDir>

#include <cstdio>

namespace yp {

// argc comes by reference because QApplication keeps that reference for as long as it lives.
int runEdition(int& argc, char** argv, const std::function<Edition(const ProgramFolder&)>& editionOf)
{
    // Without a display Qt can only abort, with advice to reinstall; say what is missing instead.
    if (!namesADesktop()) {
        std::fputs("Yesterpress needs a graphical desktop session, and there is none here: neither DISPLAY nor "
                   "WAYLAND_DISPLAY is set. Start it from a desktop.\n",
                   stderr);
        return EXIT_FAILURE;
    }
    DesktopReach reach;
    QApplication application(argc, argv);
    reach.reached();
    QApplication::setApplicationName("yesterpress");
    // Closing the last window does not end the event loop by itself.
    QApplication::setQuitOnLastWindowClosed(false);
    applyLook(application);

    // The folder's path can be asked for only once the QApplication exists.
    const ProgramFolder folder(QApplication::applicationDirPath());
    const Edition gversion = editionOf(folder);
    DialogPrompts prompts(gctitle(gversion));

    const InstanceLock lock(folder.root());
    if (lock.IsRunning()) {
        prompts.inform("Application is already loaded");
        return EXIT_FAILURE;
    }

    Clock clock;
    DesktopOpener opener;
    SystemPrinters printers;
    BuiltInPdfPrinter pdfPrinter;
    ChartServer chartServer;
    SystemMailer mailer;
    KeyringVault vault;
    State state;
    Program program(gversion, folder, QDir::homePath(),
                    {prompts, clock, opener, printers, pdfPrinter, chartServer, mailer, vault}, state);

    // Set up before start, so that a request to close is also heard during the start-up. It exits
    // only if the program agrees.
    const CloseRequests closeRequests([&] {
        if (program.requestClose())
            QApplication::exit(); // also withdraws whatever the start-up is asking
    });
    // A start that fails skips both the main loop and shutDown.
    if (!program.start())
        return EXIT_FAILURE;
    program.desktop().runUntilEnded();
    program.shutDown();
    return EXIT_SUCCESS;
}

} // namespace yp
