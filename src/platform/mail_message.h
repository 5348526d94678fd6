#pragma once

#include "core/ports/mail.h"

#include <QByteArray>

namespace yp {

/// The mail as it goes over the wire: headers, plain text and attachments, in seven-bit lines.
/// Throws when an address is none or an attachment cannot be read.
QByteArray mailMessage(const QString& sender, const Mail& mail);

} // namespace yp
