#pragma once

#include "base/error.h"

#include <QStringList>

#include <optional>

namespace yp {

struct Mail {
    QString to;
    QString subject;
    QString body;
    QStringList attachments; ///< paths
};

struct SmtpAccount {
    QString host;
    QString port;
    QString user; ///< also the sender
    QString password;
};

/// A mail that the server did not take.
class MailNotSent : public Error {
public:
    /// `EveryMail`: the server or the account turns every mail away alike (no connection, no encryption, a refused
    /// login), so that the next one would fare no better. `ThisMail`: the next one may well go.
    enum class Reach { ThisMail, EveryMail };

    MailNotSent(const QString& message, Reach reach, std::source_location where = std::source_location::current())
        : Error(message, Kind::General, where), reach_(reach)
    {
    }

    Reach reach() const { return reach_; }

private:
    Reach reach_;
};

class Mailer {
public:
    virtual ~Mailer() = default;

    /// Returns once the server has taken the mail, keeping the windows alive meanwhile. Throws when it has not: a
    /// MailNotSent says whether the next mail would fare any better.
    virtual void sendBySmtp(const SmtpAccount& account, const Mail& mail) = 0;

    /// The user's mail client gets copies of the attachments, so the files may be deleted at once. Throws when it
    /// cannot be reached.
    virtual void handToMailClient(const Mail& mail) = 0;
};

/// Keeps the SMTP password so that only this user, on this machine, can read it.
class PasswordVault {
public:
    virtual ~PasswordVault() = default;

    /// The form to store; empty for an empty password.
    virtual QString protect(const QString& password) = 0;

    /// Nothing when the stored form can no longer be decrypted.
    virtual std::optional<QString> reveal(const QString& stored) = 0;
};

} // namespace yp
