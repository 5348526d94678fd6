/*
 * Starts a helper program and watches it for up to three seconds in a nested event loop. An exit
 * within that time is judged by its exit code; a program still running is left to itself.
 */
#include "platform/launch.h"

#include <QEventLoop>
#include <QProcess>
#include <QTimer>

#include <chrono>
#include <memory>

namespace yp {

bool launch(const QString& program, const QStringList& arguments)
{
    constexpr std::chrono::seconds timeToFail{3};

    auto process = std::make_unique<QProcess>();
    // With null devices there are no pipes that a program outliving this call could fill or find
    // closed.
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    process->start(program, arguments);
    if (!process->waitForStarted())
        return false;

    QEventLoop waiting;
    QObject::connect(process.get(), &QProcess::finished, &waiting, &QEventLoop::quit);
    QTimer::singleShot(timeToFail, &waiting, &QEventLoop::quit);
    // Input is held back, so the user cannot set off a second action while this one waits.
    waiting.exec(QEventLoop::ExcludeUserInputEvents);
    if (process->state() == QProcess::NotRunning)
        return process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;

    // Destroying a QProcess kills its program, and with it the mail or document the user is looking at.
    QProcess* running = process.release();
    // No one owns the process object from here on, so it deletes itself when the program ends.
    QObject::connect(running, &QProcess::finished, running, &QObject::deleteLater);
    return true;
}

} // namespace yp
