/*
 * Sends mails through SMTP servers that run within the tests, and checks both the error the sender
 * gets and what the server received. The server's settings choose its kind of TLS, its
 * certificate, delays and dropped mails. Where a password must be held back, the server's count of
 * passwords seen is checked too, since an error alone could also come after the password was sent.
 */
#include "platform/smtp.h"
#include "platform/system_mailer.h"
#include "support/peers/smtp_server.h"
#include "support/testing.h"

#include <QElapsedTimer>
#include <QTimer>

namespace yp::test {
namespace {

const Mail greeting{.to = "ann@example.com", .subject = "Hello", .body = "Many happy returns"};

// Gives the text of the error, or an empty one when the mail went out, so a comparison with ""
// means success.
QString failureOf(const SmtpAccount& account, const Mail& mail = greeting)
{
    return errorFrom([&] { SystemMailer().sendBySmtp(account, mail); });
}

TEST(Smtp, DeliversAccentsAndAttachmentsIntact)
{
    const SmtpServer server;
    const ScratchFolder folder;
    // The length is given because the bytes hold a zero, at which the literal would otherwise end.
    // A line with a lone dot ends a mail in SMTP, so here and in the body it must be escaped on
    // the way.
    const QByteArray page = QByteArray("%PDF\0\xFF\r\n.\r\n", 11).repeated(20'000);
    const Mail mail{.to = " o'brien+card@example.com ",
                    .subject = QString("Joyeux anniversaire, Zoë 🎂 ").repeated(5).trimmed(),
                    .body = "Chère Zoë,\n.\n" + QString(2000, 'x'),
                    .attachments = {folder.write("Müller, \"Zoë\".pdf", page), folder.write("Smith, John.pdf", "2")}};

    ASSERT_EQ(failureOf(server.account(), mail), "");

    const ReceivedMail received = server.mails().at(0);
    EXPECT_EQ(received.sender, server.account().user);
    EXPECT_EQ(received.recipients, QStringList{"o'brien+card@example.com"});
    EXPECT_EQ(received.headers["subject"], mail.subject);
    EXPECT_EQ(received.body, mail.body);
    EXPECT_EQ(received.attachments.keys(), (QStringList{"Müller, \"Zoë\".pdf", "Smith, John.pdf"}));
    EXPECT_EQ(received.typeNames, (QStringList{"Müller, \"Zoë\".pdf", "Smith, John.pdf"}));
    // A plain comparison, so that a failure does not print 220,000 bytes.
    EXPECT_TRUE(received.attachments.first() == page);
}

TEST(Smtp, TypedTextCannotAddHeadersOrRecipients)
{
    const SmtpServer server;
    // Line breaks, a closing bracket and a comma are the ways to slip in a second recipient. All
    // of these must be refused, not cut down to a valid first part.
    for (const char* to : {"a@example.com\r\nBcc: b@example.com", "a@example.com>\nRCPT TO:<b@example.com",
                           "a@example.com,b@example.com", "nobody", ""})
        EXPECT_THAT(failureOf(server.account(), {.to = to}), HasText("is not an e-mail address")) << to;

    ASSERT_EQ(failureOf(server.account(), {.to = "a@example.com", .subject = "Hi\r\nBcc: b@example.com"}), "");

    // Counts over the whole test: none of the refused addresses led to a mail.
    ASSERT_EQ(server.mails().size(), 1U);
    const ReceivedMail received = server.mails().front();
    EXPECT_EQ(received.headers["subject"], "Hi Bcc: b@example.com");
    // The full list of headers shows that no Bcc got in.
    EXPECT_EQ(received.headers.keys(),
              (QStringList{"content-type", "date", "from", "message-id", "mime-version", "subject", "to"}));
}

TEST(Smtp, ReportsAWrongPasswordAndADroppedConnectionAndThenGoesOn)
{
    // The server drops one mail. The mistyped password does not use that up, as the login fails
    // first, so the second attempt is dropped and the third arrives.
    const SmtpServer server({.dropMail = 1});
    SmtpAccount mistyped = server.account();
    mistyped.password = "wrong";

    EXPECT_THAT(failureOf(mistyped), HasText("Login denied"));
    EXPECT_THAT(failureOf(server.account()), HasText("Cannot send mail"));
    EXPECT_EQ(failureOf(server.account()), "");
    EXPECT_EQ(server.mails().size(), 1U);
}

TEST(Smtp, KeepsThePasswordFromAServerThatHasNotProvedItsName)
{
    // An untrusted certificate, a certificate for another address, and no TLS at all, for both
    // ways of starting TLS.
    const std::pair<SmtpServerSettings, SmtpSecurity> cases[] = {
        {{.trusted = false}, SmtpSecurity::ImplicitTls},
        {{.certifiedAddress = "127.0.0.2"}, SmtpSecurity::ImplicitTls},
        {{.tls = "none"}, SmtpSecurity::ImplicitTls},
        {{.tls = "starttls", .trusted = false}, SmtpSecurity::StartTls},
        {{.tls = "none"}, SmtpSecurity::StartTls},
    };
    for (const auto& unsafe : cases) {
        const SmtpServer server(unsafe.first);
        EXPECT_THAT(errorFrom([&] { sendThroughServer(server.account(), unsafe.second, greeting); }),
                    HasText("Cannot send mail"));
        EXPECT_EQ(server.passwordsSeen(), 0);
    }
}

TEST(Smtp, UpgradesToTlsOnTheSubmissionPort)
{
    const SmtpServer server({.tls = "starttls"});
    // The port comes as typed text, and the blank before it must not matter.
    sendThroughServer(server.account(), securityOfPort(" 587").value(), greeting);
    EXPECT_EQ(server.mails().size(), 1U);
    EXPECT_EQ(server.passwordsSeen(), 1);
}

TEST(Smtp, OnAnyOtherPortUpgradesToTlsWhereTheServerGreetsInPlainText)
{
    // The test servers listen on ports of the system's choosing, none of them 25, 465 or 587.
    const SmtpServer upgrading({.tls = "starttls"});
    EXPECT_EQ(failureOf(upgrading.account()), "");
    EXPECT_EQ(upgrading.mails().size(), 1U);
    EXPECT_EQ(upgrading.passwordsSeen(), 1);

    // Without an upgrade to TLS the mail must fail before the login.
    const SmtpServer plain({.tls = "none"});
    EXPECT_THAT(failureOf(plain.account()), HasText("Cannot send mail"));
    EXPECT_EQ(plain.mails().size(), 0U);
    EXPECT_EQ(plain.passwordsSeen(), 0);
}

TEST(Smtp, KeepsTheWindowsAliveWhileTheServerIsSlow)
{
    // The server's delay is longer than the gap allowed below, so sending that blocked the event
    // loop would show as a gap of about 1500 ms.
    const SmtpServer server({.delayMs = 1500});
    QElapsedTimer sinceTick;
    qint64 longestGap = 0;
    const auto tick = [&] { longestGap = qMax(longestGap, sinceTick.restart()); };
    QTimer timer;
    timer.callOnTimeout(tick);
    timer.start(10);
    sinceTick.start();

    ASSERT_EQ(failureOf(server.account()), "");

    // Counts the time since the last tick as well. The timer cannot fire once the event loop has
    // stopped, so a block at the very end would otherwise go unmeasured.
    tick();
    EXPECT_LT(longestGap, 1000);
}

} // namespace
} // namespace yp::test
