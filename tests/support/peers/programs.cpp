/*
 * Runs helper programs to their end, feeding them input and collecting output, and ties server
 * processes to the life of the test program.
 */
#include "support/peers/programs.h"

#include "base/error.h"

#include <sys/prctl.h>

#include <csignal>

namespace yp::test {

QByteArray outputOf(const QString& program, const QStringList& arguments, const QByteArray& input)
{
    QProcess process;
    process.start(program, arguments);
    process.write(input);
    // A program that reads its input to the end, as pdftotext does here, would otherwise wait for
    // more.
    process.closeWriteChannel();
    if (!process.waitForFinished(120'000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        throw Error(program + " failed: " + QString::fromUtf8(process.readAllStandardError()));
    return process.readAllStandardOutput();
}

QStringList pdfPageTexts(const QByteArray& pdf)
{
    QStringList pages = QString::fromUtf8(outputOf("pdftotext", {"-", "-"}, pdf)).split('\f');
    // pdftotext ends each page with a form feed, so two pages split into three parts, the last one
    // empty.
    pages.removeLast();
    for (QString& page : pages)
        page = page.simplified();
    return pages;
}

ServerProcess::ServerProcess()
{
    // This runs in the child before the server's program is loaded, and covers a crash, when no
    // destructor runs.
    setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
}

void ServerProcess::stop()
{
    kill();
    waitForFinished();
}

} // namespace yp::test
