/*
 * Builds a program folder for a test out of the built one, either just unpacked or fully installed
 * with databases, templates, marker files and settings.
 */
#include "support/installation.h"

#include "store/store.h"
#include "support/testing.h"

#include <filesystem>

namespace yp::test {
namespace {

/// The program replaces these files and never writes into them, so links serve and save megabytes a test.
void linkFiles(const QString& from, const QString& pattern, const QString& to)
{
    namespace fs = std::filesystem;
    makeFolder(to);
    for (const QString& name : listFiles(from, pattern)) {
        const fs::path source = (from + '/' + name).toStdString();
        const fs::path target = (to + '/' + name).toStdString();
        std::error_code onAnotherDisk;
        // Databases are written to, so they get a copy of their own; a link would carry changes
        // back into the built folder. A link cannot cross file systems, and that error is only
        // noted, so the check below makes a copy instead.
        if (!name.endsWith(".db"))
            fs::create_hard_link(source, target, onAnotherDisk);
        if (!fs::exists(target))
            fs::copy_file(source, target);
    }
}

} // namespace

Installation::Installation(Stage stage)
{
    const ProgramFolder built(builtProgramFolder());
    linkFiles(built.bmpp(), "*", folder.bmpp());
    linkFiles(built.root(), "*.pdf", folder.root());
    linkFiles(built.newdata(), "*", folder.newdata());
    if (stage == Stage::Unpacked)
        return;

    linkFiles(built.newdata(), "*.db", folder.dbfs());
    linkFiles(built.newdata(), "*.pdf", folder.help());
    // Templates go both into the working folder and into the one with the shipped copies.
    for (const QString& reports : {folder.rpts(), shippedCopiesFolder(folder.rpts())}) {
        linkFiles(built.newdata(), "*.fr?", reports);
        linkFiles(built.newdata(), "*.bmp", graphicsFolder(reports));
    }
    writeFile(folder.installMarker(), {});
    writeFile(folder.versionFile(), "2016");

    // Needs the databases linked above, so it comes last. The temporary Store is gone after this
    // statement.
    Store(folder.dbfs()).sysinfo.change([this](Settings& settings) {
        settings.frsttime = false;
        settings.autoremind = 0;
        settings.datapath = asStoredFolder(folder.dbfs());
        settings.rptpath = asStoredFolder(folder.rpts());
    });
}

} // namespace yp::test
