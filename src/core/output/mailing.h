#pragma once

#include "core/output/run_account.h"
#include "core/session.h"

namespace yp {

inline constexpr auto unreadablePassword =
    "The stored e-mail password can no longer be read. Please enter it again in the e-mail settings.";

/// The SMTP password; nothing when it can no longer be decrypted.
std::optional<QString> storedPassword(const Session& session);
void storePassword(const Session& session, const QString& password);

/// Whether mail is to go through SMTP with a password that can no longer be decrypted.
bool needsPasswordAgain(const Session& session);

/// How many of the marked recipients have no e-mail address.
int countWithoutAddress(Store& store);

/// What a greeting that was never tried is told as: a recipient without an address would not have had it anyway.
Delivery untried(const PageRecipient& recipient, const QString& reason);

/// Mails a greeting to the recipient's address, with the subject and message of the settings; nothing happens without
/// an address. The mail client takes the file along, and throws when it fails. With SMTP the file stays, and a
/// failure is told at once; one that every other mail would meet too says that the mailing stops.
Delivery ps2pdf(const Session& session, const QString& m_ifilename, const PageRecipient& recipient);

} // namespace yp
