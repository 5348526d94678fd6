/*
 * Carries out both ways of sending, keeping what each SMTP server was found to speak for as long
 * as the mailer lives.
 */
#pragma once

#include "core/ports/mail.h"
#include "platform/mail_client.h"
#include "platform/smtp.h"

namespace yp {

class SystemMailer : public Mailer {
public:
    void sendBySmtp(const SmtpAccount& account, const Mail& mail) override
    {
        sendThroughServer(account, securities_.of(account), mail);
    }

    void handToMailClient(const Mail& mail) override { composeInMailClient(mail); }

private:
    SmtpSecurities securities_;
};

} // namespace yp
