/*
 * Writes a shell script under the wanted program's name and puts its folder first on PATH, so that
 * a lookup by name finds the script. Each call appends its arguments to a log, which calls() takes
 * apart again and mails() reads as xdg-email command lines.
 */
#include "support/peers/stand_in_program.h"

#include "base/files.h"

#include <QFile>
#include <QUrl>
#include <QUrlQuery>

namespace yp::test {

StandInProgram::StandInProgram(const QString& name, const QByteArray& then)
    : path_("PATH", folder_.path() + ':' + qEnvironmentVariable("PATH"))
{
    // A zero byte ends each argument, and a byte of one each call.
    const QByteArray log = folder_.write("calls", {}).toUtf8();
    // A call with "a" and "b c" logs a, zero, b c, zero, one, so spaces and line breaks in
    // arguments survive. `then` comes last, so its exit status becomes the script's.
    const QString script =
        folder_.write(name, "#!/bin/sh\n{ printf '%s\\0' \"$@\"; printf '\\1'; } >>'" + log + "'\n" + then + '\n');
    QFile::setPermissions(script, QFile::ReadOwner | QFile::ExeOwner);
}

QList<QStringList> StandInProgram::calls() const
{
    QList<QStringList> calls;
    // The zero byte that ends the last argument is chopped off first, or each call would gain an
    // empty argument.
    for (const QString& call :
         QString::fromUtf8(QByteArrayView(readFile(folder_ / "calls"))).split('\1', Qt::SkipEmptyParts))
        calls << call.chopped(1).split(QChar::Null);
    return calls;
}

QList<Mail> StandInMailClient::mails() const
{
    QList<Mail> mails;
    for (const QStringList& arguments : calls()) {
        // The mailto link is expected as the last argument, after any --attach pairs.
        const QUrl link(arguments.last());
        const QUrlQuery query(link);
        Mail mail{.to = link.path(),
                  .subject = query.queryItemValue("subject", QUrl::FullyDecoded),
                  .body = query.queryItemValue("body", QUrl::FullyDecoded).remove('\r')};
        for (qsizetype i = 1; i < arguments.size(); ++i) {
            if (arguments[i - 1] == "--attach")
                mail.attachments << arguments[i];
        }
        mails << mail;
    }
    return mails;
}

} // namespace yp::test
