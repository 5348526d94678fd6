/*
 * Both functions hand a file to a Python script through run(), which returns what the script
 * prints and throws its error output when it fails.
 */
#include "support/spreadsheet.h"

#include "base/error.h"
#include "support/testing.h"

#include <QProcess>

namespace yp::test {
namespace {

QString run(const QString& command, const QString& path)
{
    QProcess python;
    python.start("/usr/bin/python3", {sourceFolder() + "/tests/support/spreadsheet.py", command, path});
    if (!python.waitForFinished(300'000) || python.exitCode() != 0)
        throw Error("spreadsheet.py failed: " + QString::fromUtf8(python.readAllStandardError()));
    return QString::fromUtf8(python.readAllStandardOutput());
}

} // namespace

void saveAgainAsASpreadsheetDoes(const QString& file)
{
    // The script's output is dropped; a failure still reaches the caller as an Error.
    run("resave", file);
}

QString recipientRows(const QString& database)
{
    return run("rows", database);
}

} // namespace yp::test
