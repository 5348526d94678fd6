#pragma once

#include "core/ports/mail.h"

namespace yp {

/// Either way nothing, least of all the password, is sent before the server has proved its name.
enum class SmtpSecurity { ImplicitTls, StartTls };

/// STARTTLS on ports 587 and 25, else TLS from the first byte.
SmtpSecurity securityOfPort(const QString& port);

/// Sends one mail, running the event loop until the server has taken it. Throws when it has not.
/// The server's certificate is checked against the system's trust store, or the file that SSL_CERT_FILE names.
void sendThroughServer(const SmtpAccount& account, SmtpSecurity security, const Mail& mail);

} // namespace yp
