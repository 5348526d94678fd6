/*
 * Makes a self-signed certificate, starts a Python mail server with its settings as JSON, and
 * learns the port from the first line that the server prints. After that the server reports
 * through line-by-line logs in the shared scratch folder, which mails() and passwordsSeen() read
 * afresh at each call.
 */
#include "support/peers/smtp_server.h"

#include "base/files.h"
#include "support/testing.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace yp::test {

// Only the path is needed here; the certificate is written in the body. folder_ is declared before
// trustedCertificate_, so it already exists.
SmtpServer::SmtpServer(const SmtpServerSettings& settings)
    : trustedCertificate_("SSL_CERT_FILE", settings.trusted ? folder_ / "certificate.pem" : QString())
{
    outputOf("openssl", {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256", "-nodes", "-subj",
                         "/CN=Test server", "-addext", "subjectAltName=IP:" + settings.certifiedAddress, "-keyout",
                         folder_ / "key.pem", "-out", folder_ / "certificate.pem"});

    const QJsonObject request{{"folder", folder_.path()},
                              {"user", account_.user},
                              {"password", account_.password},
                              {"tls", settings.tls},
                              {"dropMail", settings.dropMail},
                              {"delayMs", settings.delayMs},
                              {"refusedAddress", settings.refusedAddress}};
    process_.start("/usr/bin/python3", {sourceFolder() + "/tests/support/peers/smtp_server.py",
                                        QString::fromUtf8(QJsonDocument(request).toJson())});
    // A chunk of output may hold less than a line, hence the loop. The wait fails when the server
    // exits or stays silent too long, and its error output then explains why.
    while (!process_.canReadLine()) {
        if (!process_.waitForReadyRead())
            throw Error("aiosmtpd did not start: " + QString::fromUtf8(process_.readAllStandardError()));
    }
    account_.port = QString::fromLatin1(process_.readLine().trimmed());
}

std::vector<ReceivedMail> SmtpServer::mails() const
{
    std::vector<ReceivedMail> mails;
    for (const QByteArray& line : logged("mails")) {
        const QVariantMap entry = QJsonDocument::fromJson(line).object().toVariantMap();
        ReceivedMail& mail = mails.emplace_back(ReceivedMail{.sender = entry["sender"].toString(),
                                                             .recipients = entry["recipients"].toStringList(),
                                                             .body = entry["body"].toString(),
                                                             .typeNames = entry["typeNames"].toStringList()});
        for (const auto [name, value] : entry["headers"].toMap().asKeyValueRange())
            mail.headers[name] = value.toString();
        // The map sorts the attachments by file name, so their order in the mail survives only in
        // typeNames.
        for (const auto [name, contents] : entry["attachments"].toMap().asKeyValueRange())
            mail.attachments[name] = QByteArray::fromBase64(contents.toByteArray());
    }
    return mails;
}

qsizetype SmtpServer::passwordsSeen() const
{
    return logged("logins").size();
}

QByteArrayList SmtpServer::logged(const QString& name) const
{
    // A log that does not exist counts as nothing logged. Trimming drops the last line break, so
    // "a\nb\n" gives two entries and not three.
    return QFile::exists(folder_ / name) ? readFile(folder_ / name).trimmed().split('\n') : QByteArrayList();
}

} // namespace yp::test
