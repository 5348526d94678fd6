#pragma once

#include "core/ports/mail.h"

#include <QHash>

#include <optional>

namespace yp {

/// Either way nothing, least of all the password, is sent before the server has proved its name.
enum class SmtpSecurity { ImplicitTls, StartTls };

/// What the port alone tells: STARTTLS on 587 and 25, TLS from the first byte on 465 or a blank port.
std::optional<SmtpSecurity> securityOfPort(const QString& port);

/// What the servers of a mailer's accounts speak, each found out once.
class SmtpSecurities {
public:
    /// The port's, or on any other port what the server does first: one that greets in plain SMTP goes on with
    /// STARTTLS, one that waits for the client speaks TLS. A server's answer is kept from then on.
    SmtpSecurity of(const SmtpAccount& account);

private:
    QHash<QString, SmtpSecurity> answers_;
};

/// Sends one mail, running the event loop until the server has taken it. Throws when it has not.
/// The server's certificate is checked against the system's trust store, or the file that SSL_CERT_FILE names.
void sendThroughServer(const SmtpAccount& account, SmtpSecurity security, const Mail& mail);

} // namespace yp
