#pragma once

#include "core/ports/mail.h"

namespace yp {

/// Opens the mail in the user's mail client, through xdg-email. The client reads the attachments later, so it gets
/// copies in the user's cache folder, which are cleared away after a week. Throws when no client takes the mail.
void composeInMailClient(const Mail& mail);

} // namespace yp
