#include "platform/desktop_opener.h"

#include "platform/launch.h"

#include <QDesktopServices>
#include <QFileInfo>

namespace yp {

void DesktopOpener::openUrl(const QUrl& url)
{
    QDesktopServices::openUrl(url);
}

Opener::Result DesktopOpener::openDocument(const QString& path)
{
    const QFileInfo document(path);
    if (!document.isFile() || !document.isReadable())
        return Result::Failed;
    // QDesktopServices does not wait to hear whether a program was found.
    return launch("xdg-open", {document.absoluteFilePath()}) ? Result::Opened : Result::NoProgramForIt;
}

} // namespace yp
