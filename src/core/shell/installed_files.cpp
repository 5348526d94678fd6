/*
 * Copies templates, pictures and help files from `newdata` or an older installation into the
 * program's folders. All of it goes through copyFiles(), where a CopyRules value decides whether
 * an existing file gives way and whether a failed copy is passed over. Two sets of reports are
 * kept: the working ones, which are mostly left as they are, and the shipped copies, which
 * renewShippedCopies() overwrites at each installation and upgrade.
 */
#include "core/shell/installed_files.h"

#include "base/error.h"
#include "base/text.h"
#include "report/template_file.h"

#include <QFileInfo>

namespace yp {
namespace {

// The question mark stands for one character, so both the .frx and the .frt file of a template
// match.
const QString templates = "*.fr?";
const QString pictures = "*.bmp";
const QString helpFiles = "*.pdf";

bool always(const QString&)
{
    return true;
}

/// Every upgrade renews this one template.
bool isCityTemplate(const QString& name)
{
    // Only the last extension is dropped: "g-1.frx" gives "g-1", while "g-1.old.frx" gives
    // "g-1.old" and does not match.
    return sameName(QFileInfo(name).completeBaseName(), u"g-1");
}

// Whichever file of a template is asked about, its .FRX is the one loaded: "page.frt" is judged by
// "page.FRX", so the files of a template get the same answer.
bool isReadableTemplate(const QString& folder, const QString& name)
{
    try {
        loadTemplate(pathIn(folder, QFileInfo(name).completeBaseName() + ".FRX"));
        return true;
    } catch (const Error&) {
        return false;
    }
}

void renewShippedCopies(const ProgramFolder& folder, const Progress& progress)
{
    const QString copies = shippedCopiesFolder(folder.rpts());
    // A template that cannot be copied is passed over here, whereas a failing picture below ends
    // the work.
    copyFiles(folder.newdata(), templates, copies, {always, true, progress, "Creating Backup Reports..."});
    copyFiles(folder.newdata(), pictures, graphicsFolder(copies),
              {always, false, progress, "Creating Backup Images..."});
}

} // namespace

void copyFiles(const QString& from, const QString& pattern, const QString& to, const CopyRules& rules)
{
    // Making and listing the folders stand outside the try block, so their errors are thrown even
    // when skipsFailures is set.
    makeFolder(to);
    const QStringList names = listFiles(from, pattern);
    qsizetype number = 0;
    for (const QString& name : names) {
        // The number counts the files looked at, including those that are then left alone.
        if (rules.progress)
            rules.progress(countedStep(rules.step, ++number, names.size()));
        try {
            // The replaces rule is asked only about a target that exists; a missing one is copied
            // without asking.
            const QString target = pathIn(to, name);
            if (!QFileInfo::exists(target) || (rules.replaces && rules.replaces(name)))
                copyFile(pathIn(from, name), target);
        } catch (const Error&) {
            if (!rules.skipsFailures)
                throw;
        }
    }
}

void installFiles(const ProgramFolder& folder, const Progress& progress)
{
    const CopyRules missingOnes{.progress = progress, .step = "Creating Files ..."};
    copyFiles(folder.newdata(), templates, folder.rpts(), missingOnes);
    copyFiles(folder.newdata(), pictures, graphicsFolder(folder.rpts()), missingOnes);
    renewShippedCopies(folder, progress);
    copyFiles(folder.newdata(), helpFiles, folder.help(), {always});
}

void upgradeFiles(const ProgramFolder& folder, const Progress& progress)
{
    copyFiles(folder.newdata(), templates, folder.rpts(), {isCityTemplate, false, progress, "Upgrading Reports..."});
    // The empty first rule means that no existing picture is replaced; only missing ones are
    // added.
    copyFiles(folder.newdata(), pictures, graphicsFolder(folder.rpts()), {{}, false, progress, "Upgrading images..."});
    renewShippedCopies(folder, progress);
    progress("Upgrading Help...");
    copyFiles(folder.newdata(), helpFiles, folder.help(), {always});
}

// Has to run after installFiles(), as NewInstall() does: renewing the shipped copies later would
// overwrite those taken over here.
void takeOverOlderFiles(const ProgramFolder& folder, const ProgramFolder& older, const Progress& progress)
{
    const QString from = older.rpts();
    if (!QFileInfo(from).isDir())
        return;

    progress("Upgrading Reports ...");
    copyFiles(from, templates, folder.rpts(), {});
    progress("Upgrading Images ...");
    copyFiles(from, pictures, graphicsFolder(folder.rpts()), {});

    // A shipped copy gives way only to a template that can be printed, so that Restore Default Reports keeps it.
    const auto isReadable = [&](const QString& name) { return isReadableTemplate(from, name); };
    const QString copies = shippedCopiesFolder(folder.rpts());
    copyFiles(from, templates, copies, {isReadable, true});
    copyFiles(from, pictures, graphicsFolder(copies), {always});
}

} // namespace yp
