/*
 * Turns a mail into a mailto link and copies of its attachments, and hands both to xdg-email
 * through launch(). The copies lie in a new folder under the user's cache, and each call first
 * removes folders that are past their age.
 */
#include "platform/mail_client.h"

#include "base/error.h"
#include "base/files.h"
#include "platform/launch.h"
#include "platform/mail_text.h"

#include <QDateTime>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

namespace yp {
namespace {

constexpr int daysToKeepCopies = 7;

/// Everything typed travels percent-encoded in one argument, where none of it can pass for an option.
QString mailtoLink(const Mail& mail)
{
    // Encoding keeps the typed text from ending its field: the subject "Proof & bill" becomes
    // "Proof%20%26%20bill", where a bare "&" would start another field.
    return "mailto:" + QUrl::toPercentEncoding(checkedAddress(mail.to), "@") +
           "?subject=" + QUrl::toPercentEncoding(asOneLine(mail.subject)) +
           "&body=" + QUrl::toPercentEncoding(withCrLf(mail.body));
}

/// xdg-email gives some clients their attachments as one comma-separated list, and expands backslashes.
QString nameOfCopy(const QString& path)
{
    // "invoice, May.pdf" is copied as "invoice May.pdf"; simplified() joins the two blanks that
    // the comma leaves.
    return QFileInfo(path).fileName().replace(',', ' ').replace('\\', ' ').simplified();
}

void clearOldCopies(const QString& cache)
{
    const QDateTime limit = QDateTime::currentDateTime().addDays(-daysToKeepCopies);
    // Symbolic links are left out, so only real folders inside the cache are removed.
    for (const QFileInfo& folder : QDir(cache).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks)) {
        if (folder.lastModified() < limit)
            QDir(folder.filePath()).removeRecursively();
    }
}

} // namespace

void composeInMailClient(const Mail& mail)
{
    // This comes first, so that an address that is none throws before anything is copied.
    const QString link = mailtoLink(mail);

    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + "/yesterpress/mail";
    makeFolder(cache);
    clearOldCopies(cache);
    // Until setAutoRemove(false) below, the folder goes away with this object, also when a copy or
    // the launch throws.
    QTemporaryDir copies(cache + "/XXXXXX");
    if (!copies.isValid())
        throw Error(QString("Cannot create a folder in %1: %2").arg(cache, copies.errorString()));

    QStringList arguments{"--utf8"};
    for (const QString& attachment : mail.attachments) {
        const QString copy = copies.filePath(nameOfCopy(attachment));
        copyFile(attachment, copy);
        arguments << "--attach" << copy;
    }
    if (!launch("xdg-email", arguments << link))
        throw Error(
            "The mail could not be handed to an e-mail program. Set one up, or choose SMTP in the e-mail settings.",
            Error::Kind::Recognised);
    // The client may read the copies long after this returns; clearOldCopies() removes them in a
    // later call.
    copies.setAutoRemove(false);
}

} // namespace yp
