#pragma once

#include "core/ports/mail.h"
#include "support/peers/environment_setting.h"
#include "support/peers/programs.h"
#include "support/scratch_folder.h"

#include <QMap>

#include <vector>

namespace yp::test {

/// A mail as Python's own parser reads it.
struct ReceivedMail {
    QString sender;
    QStringList recipients;
    QMap<QString, QString> headers; ///< decoded, by lower-case name
    QString body;
    QMap<QString, QByteArray> attachments; ///< by file name
    QStringList typeNames;                 ///< the names that the attachments' types give, in their order
};

struct SmtpServerSettings {
    QString tls = "implicit"; ///< or "starttls", or "none"
    bool trusted = true;      ///< whether this process trusts its certificate
    QString certifiedAddress = "127.0.0.1";
    int dropMail = 0;            ///< the connection is cut in place of taking the mail with this number, from 1
    int delayMs = 0;             ///< before it takes a mail
    QString refusedAddress = {}; ///< one that it has no mailbox for
};

/// An aiosmtpd server on loopback that asks for a login. One at a time.
class SmtpServer {
public:
    explicit SmtpServer(const SmtpServerSettings& settings = {});

    /// Its address, with the login that it accepts.
    const SmtpAccount& account() const { return account_; }

    std::vector<ReceivedMail> mails() const;

    /// How many passwords it was sent, right or wrong.
    qsizetype passwordsSeen() const;

private:
    QByteArrayList logged(const QString& name) const;

    ScratchFolder folder_;
    EnvironmentSetting trustedCertificate_;
    EnvironmentSetting noProxy_{"no_proxy", "*"};
    ServerProcess process_;
    SmtpAccount account_{.host = "127.0.0.1", .user = "shop@example.com", .password = "s3cret-pässword"};
};

} // namespace yp::test
