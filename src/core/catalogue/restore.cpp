/*
 * Asks for consent, checks that the folder of shipped copies is there, then copies designs,
 * companion files and pictures one by one, gathering the names that failed for a single closing
 * notice. Nothing is written until both checks have passed.
 */
#include "core/catalogue/restore.h"

#include "base/error.h"

#include <QFileInfo>

namespace yp {
namespace {

/// Gives the names of the files that could not be copied.
QStringList copyWhatCanBe(const QString& from, const QString& pattern, const QString& to)
{
    QStringList skipped;
    // The listing stands outside the try, so a folder that cannot be listed ends the restoration,
    // while a single bad file does not.
    for (const QString& name : listFiles(from, pattern)) {
        try {
            // Made for each file inside the try, so a failure here only adds that name to the
            // skipped ones.
            makeFolder(to);
            copyFile(pathIn(from, name), pathIn(to, name));
        } catch (const Error&) {
            skipped << name;
        }
    }
    return skipped;
}

} // namespace

void restoreShippedTemplates(const Session& session)
{
    Prompts& prompts = session.prompts();
    const Message warning{"Warning:\nYou are about to overwrite your current print templates with the original design.",
                          {},
                          Message::Icon::Information,
                          Message::Buttons::OkCancel};
    if (prompts.show(warning) != Answer::Ok)
        return;

    const QString folder = session.reportFolder();
    const QString copies = shippedCopiesFolder(folder);
    if (folder.isEmpty() || !QFileInfo(copies).isDir()) {
        prompts.alert("rpts_Backup directory is not valid!");
        return;
    }

    QStringList skipped = copyWhatCanBe(copies, "*.frx", folder);
    skipped += copyWhatCanBe(copies, "*.frt", folder);
    if (QFileInfo(graphicsFolder(copies)).isDir())
        skipped += copyWhatCanBe(graphicsFolder(copies), "*", graphicsFolder(folder));

    if (skipped.isEmpty())
        prompts.show({"Reports restored.", {}, Message::Icon::None});
    else
        prompts.alert("These files could not be restored:\n" + skipped.join(", "));
}

} // namespace yp
