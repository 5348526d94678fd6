/*
 * Builds the whole mail in memory as one multipart message: the headers, the body as the first
 * part, then one part for each attachment. The body and the attachments all pass through part(),
 * which encodes them in Base64, so their bytes cannot collide with the boundary or break the line
 * length.
 */
#include "platform/mail_message.h"

#include "base/files.h"
#include "platform/mail_text.h"

#include <QDateTime>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QUrl>
#include <QUuid>

// libcurl's own MIME writer puts a file name into its header as raw UTF-8, which mail programs may garble.
namespace yp {
namespace {

/// Cannot occur in Base64.
constexpr QByteArrayView boundary = "=_part";

// The headers must each end in CRLF, as the encoding header follows them directly. 58 bytes of
// contents make 80 Base64 characters, split into lines of 76 and 4.
QByteArray part(const QByteArray& headers, const QByteArray& contents)
{
    constexpr qsizetype lineLength = 76;
    QByteArray text = "--" + boundary.toByteArray() + "\r\n" + headers + "Content-Transfer-Encoding: base64\r\n\r\n";
    const QByteArray encoded = contents.toBase64();
    for (qsizetype start = 0; start < encoded.size(); start += lineLength)
        text += encoded.mid(start, lineLength) + "\r\n";
    return text + "\r\n";
}

QByteArray attachmentPart(const QString& path)
{
    const QString name = asOneLine(QFileInfo(path).fileName());
    // Encoding leaves a name unchanged only if it has nothing that needs quoting: "bill (2).pdf"
    // is plain, while "Größe.pdf" becomes filename*=UTF-8''Gr%C3%B6%C3%9Fe.pdf.
    const bool plain = QUrl::toPercentEncoding(name, " ,'()&") == name.toUtf8();
    const QByteArray parameter =
        plain ? "filename=\"" + name.toUtf8() + '"' : "filename*=UTF-8''" + QUrl::toPercentEncoding(name);
    // For readers that look for the name in the type alone, and know encoded words there but not the form above.
    const QByteArray typeName = plain ? name.toUtf8() : encodedWords(name);
    // The type comes from the file's name alone; an unknown ending gives application/octet-stream.
    const QString type = QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchExtension).name();
    return part("Content-Type: " + type.toLatin1() + ";\r\n name=\"" + typeName +
                    "\"\r\nContent-Disposition: attachment;\r\n " + parameter + "\r\n",
                readFile(path));
}

} // namespace

QByteArray mailMessage(const QString& sender, const Mail& mail)
{
    const QByteArray from = checkedSender(sender).toUtf8();
    // For a user id without "@", indexOf() gives -1 and the whole id serves as the domain.
    const QByteArray domain = from.mid(from.indexOf('@') + 1);
    const QByteArrayList headers{
        "Date: " + QDateTime::currentDateTime().toString(Qt::RFC2822Date).toLatin1(),
        "Message-ID: <" + QUuid::createUuid().toByteArray(QUuid::Id128) + '@' + domain + '>',
        "From: " + from,
        "To: " + checkedAddress(mail.to).toUtf8(),
        "Subject: " + encodedHeaderValue(mail.subject),
        "MIME-Version: 1.0",
        "Content-Type: multipart/mixed; boundary=\"" + boundary.toByteArray() + '"',
    };

    QByteArray message = headers.join("\r\n") + "\r\n\r\n";
    message += part("Content-Type: text/plain; charset=UTF-8\r\n", withCrLf(mail.body).toUtf8());
    for (const QString& path : mail.attachments)
        message += attachmentPart(path);
    // The two dashes after the boundary mark the end of the last part.
    return message + "--" + boundary.toByteArray() + "--\r\n";
}

} // namespace yp
