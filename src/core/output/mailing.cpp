/*
 * Sends a finished PDF to its recipient, either by SMTP or through the user's mail client, and
 * looks after the SMTP password. ps2pdf() checks address and file, builds the mail from the
 * settings and picks the way; cdomail() does the SMTP part and turns errors into a Delivery. The
 * password is kept in the settings in the form that the vault's protect() returns, and is revealed
 * anew for each SMTP mail.
 */
#include "core/output/mailing.h"

#include "base/error.h"
#include "base/text.h"
#include "core/ports/mail.h"

namespace yp {
namespace {

// Just the value 1 selects the mail client; any other value means SMTP.
bool usesSmtp(const Settings& settings)
{
    return settings.emailtype != 1;
}

Delivery cdomail(const Session& session, const Settings& settings, const Mail& mail, const PageRecipient& recipient)
{
    // Alerts the user and builds the result in one place, so that the message shown and the one in
    // the Delivery agree.
    const auto notSent = [&](const Error& error, bool everyMail) {
        session.prompts().alert(
            QString("Could not send message using SMTP.\n\n%1, %2\n%3%4")
                .arg(nameAndDate(recipient), mail.to, error.message(),
                     everyMail ? "\n\nThe mailing stops here: every other mail would fail alike." : ""));
        return Delivery{Delivery::Way::NotSent, error.message(), everyMail};
    };
    try {
        const std::optional<QString> password = storedPassword(session);
        // Thrown inside the `try` so that it is reported like a failed sending. Its reach is every
        // mail, since the next one would need the same password.
        if (!password)
            throw MailNotSent(unreadablePassword, MailNotSent::Reach::EveryMail);
        session.ports.mailer.sendBySmtp(
            {settings.chost.trimmed(), settings.cport.trimmed(), settings.cuser.trimmed(), password->trimmed()}, mail);
    } catch (const MailNotSent& error) {
        return notSent(error, error.reach() == MailNotSent::Reach::EveryMail);
    } catch (const Error& error) {
        // Other errors are not known to concern every mail, so the mailing may go on. MailNotSent
        // must be caught before this, or its reach would be lost.
        return notSent(error, false);
    }
    return {Delivery::Way::Mailed};
}

} // namespace

std::optional<QString> storedPassword(const Session& session)
{
    return session.ports.vault.reveal(session.settings().cpassword);
}

void storePassword(const Session& session, const QString& password)
{
    const QString sealed = session.ports.vault.protect(password);
    session.store.sysinfo.change([&](Settings& settings) { settings.cpassword = sealed; });
}

bool needsPasswordAgain(const Session& session)
{
    // With the mail client chosen, the password is not even looked at.
    return usesSmtp(session.settings()) && !storedPassword(session);
}

int countWithoutAddress(Store& store)
{
    int count = 0;
    store.cust.forEach(RecipientSet::Marked, RecipientOrder::Stored,
                       [&](const Recipient& recipient) { count += isBlank(recipient.addr1); });
    return count;
}

Delivery untried(const PageRecipient& recipient, const QString& reason)
{
    return {Delivery::Way::NotSent, isBlank(recipient.email) ? "no e-mail address in the record" : reason};
}

Delivery ps2pdf(const Session& session, const QString& m_ifilename, const PageRecipient& recipient)
{
    // Comes before the file check, so a missing address is the reason told when both are missing.
    // The empty reason is never used here.
    if (isBlank(recipient.email))
        return untried(recipient, {});
    if (m_ifilename.isEmpty())
        return {Delivery::Way::NotSent, "no PDF file"};
    const Settings settings = session.settings();
    const Mail mail{
        recipient.email.trimmed(), settings.mailsubject.trimmed(), settings.mailbody.trimmed(), {m_ifilename}};
    if (usesSmtp(settings))
        return cdomail(session, settings, mail, recipient);
    session.ports.mailer.handToMailClient(mail);
    // Reached when the hand-over did not throw; after a failure the file is still there.
    removeFile(m_ifilename);
    return {Delivery::Way::HandedToMailClient};
}

} // namespace yp
