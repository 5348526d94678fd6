#pragma once

#include "core/ports/mail.h"

#include <optional>

namespace yp {

/// Either way nothing, least of all the password, is sent before the server has proved its name.
enum class SmtpSecurity { ImplicitTls, StartTls };

/// What the port alone tells: STARTTLS on 587 and 25, TLS from the first byte on 465 or a blank port.
std::optional<SmtpSecurity> securityOfPort(const QString& port);

/// The port's, or on any other port what the server does first: one that greets in plain SMTP goes on with STARTTLS,
/// one that waits for the client speaks TLS. A server's answer is kept for the rest of the run.
SmtpSecurity securityOf(const SmtpAccount& account);

/// Sends one mail, running the event loop until the server has taken it. Throws when it has not.
/// The server's certificate is checked against the system's trust store, or the file that SSL_CERT_FILE names.
void sendThroughServer(const SmtpAccount& account, SmtpSecurity security, const Mail& mail);

} // namespace yp
