/*
 * Sends a mail through an SMTP server with libcurl, over TLS in either of its two forms.
 * SmtpSecurities::of() settles the form from the port or, on an unfamiliar port, from the server's
 * first words. sendThroughServer() then builds the message, sets up the transfer and runs it on a
 * worker thread while the caller's event loop goes on. Failures of the connection and the transfer
 * become MailNotSent, whose reach tells whether other mails would fail too.
 */
#include "platform/smtp.h"

#include "base/error.h"
#include "base/text.h"
#include "platform/mail_message.h"
#include "platform/mail_text.h"

#include <QBuffer>
#include <QEventLoop>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <curl/curl.h>

#include <algorithm>
#include <array>
#include <memory>

namespace yp {
namespace {

// Bounds the connecting, the wait for each reply and a transfer that has stalled below one byte a
// second. It is a long because libcurl reads numeric options as such.
constexpr long timeoutSeconds = 90;
constexpr quint16 implicitTlsPort = 465;

/// A server in plain SMTP greets at once; one that speaks TLS from the first byte waits for the client.
constexpr int greetingWaitMs = 3000;

quint16 portOf(const SmtpAccount& account)
{
    // Text that is no number, or one above 65535 such as "70000", gives 0, which serverAddress()
    // refuses.
    return isBlank(account.port) ? implicitTlsPort : account.port.trimmed().toUShort();
}

QUrl serverAddress(const SmtpAccount& account)
{
    QUrl url;
    url.setHost(account.host.trimmed());
    url.setPort(portOf(account));
    // QUrl leaves the host empty when it cannot parse it, so this catches malformed names as well
    // as blank ones.
    if (url.host().isEmpty() || url.port() <= 0)
        throw MailNotSent("The SMTP host or port in the e-mail settings is not valid.", MailNotSent::Reach::EveryMail);
    return url;
}

QByteArray serverUrl(const SmtpAccount& account, SmtpSecurity security)
{
    QUrl url = serverAddress(account);
    // "smtp" starts in plain text and relies on CURLUSESSL_ALL in sendThroughServer() to insist on
    // the upgrade; "smtps" encrypts from the first byte.
    url.setScheme(security == SmtpSecurity::StartTls ? "smtp" : "smtps");
    return url.toEncoded();
}

// The default reach suits securityByGreeting(), which fails before there is any mail under way.
[[noreturn]] void cannotSend(const SmtpAccount& account, const QString& reason,
                             MailNotSent::Reach reach = MailNotSent::Reach::EveryMail)
{
    throw MailNotSent(QString("Cannot send mail through %1: %2").arg(account.host.trimmed(), reason), reach);
}

/// What fails before the server has seen a mail, and so fails every mail alike: the way there, the encryption and
/// the login. Once the mail is under way, a failure is that mail's.
MailNotSent::Reach reachOf(CURLcode result, CURL* transfer)
{
    switch (result) {
    case CURLE_URL_MALFORMAT:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
    case CURLE_REMOTE_ACCESS_DENIED: // the greeting refused
    case CURLE_USE_SSL_FAILED:       // no STARTTLS
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_LOGIN_DENIED:
    case CURLE_AUTH_ERROR:
        return MailNotSent::Reach::EveryMail;
    case CURLE_OPERATION_TIMEDOUT: {
        // A connect time of 0 means that the connection never came about, so the next mail would
        // wait in vain too.
        curl_off_t connected = 0;
        const bool never =
            curl_easy_getinfo(transfer, CURLINFO_CONNECT_TIME_T, &connected) == CURLE_OK && connected == 0;
        return never ? MailNotSent::Reach::EveryMail : MailNotSent::Reach::ThisMail;
    }
    default:
        return MailNotSent::Reach::ThisMail;
    }
}

/// Connects and listens, keeping the windows alive, without a word of its own but a goodbye.
SmtpSecurity securityByGreeting(const SmtpAccount& account)
{
    const QUrl address = serverAddress(account);
    QTcpSocket socket;
    QEventLoop waiting;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &waiting, &QEventLoop::quit);
    // The one timer serves twice: it first limits the connecting to 90 seconds, and is restarted
    // here to give the greeting 3 seconds.
    QObject::connect(&socket, &QTcpSocket::connected, &waiting, [&] { timer.start(greetingWaitMs); });
    QObject::connect(&socket, &QTcpSocket::readyRead, &waiting, [&] {
        // Four bytes hold the reply code and the sign after it, as in "220 "; fewer may be a
        // greeting still arriving.
        if (socket.bytesAvailable() >= 4)
            waiting.quit();
    });
    QObject::connect(&socket, &QTcpSocket::errorOccurred, &waiting, &QEventLoop::quit);
    timer.start(static_cast<int>(timeoutSeconds * 1000));
    socket.connectToHost(address.host(), static_cast<quint16>(address.port()));
    // An attempt that fails at once has already sent its signal, and a loop started after that
    // would wait for the timer.
    if (socket.state() != QAbstractSocket::UnconnectedState)
        waiting.exec();

    // Still on the way when the loop ends, so the time ran out or the program is quitting.
    if (socket.state() == QAbstractSocket::HostLookupState || socket.state() == QAbstractSocket::ConnectingState)
        cannotSend(account, "The server does not answer.");
    // A server that greets and hangs up at once has still answered, so a closed connection fails
    // only when nothing was received.
    if (socket.state() != QAbstractSocket::ConnectedState && socket.bytesAvailable() == 0)
        cannotSend(account, socket.errorString());
    const QByteArray greeting = socket.peek(4);
    // "220 " means plain SMTP. Silence leaves the greeting empty, which counts as TLS from the
    // first byte.
    const bool plain = greeting.size() == 4 && std::all_of(greeting.begin(), greeting.begin() + 3,
                                                           [](char byte) { return byte >= '0' && byte <= '9'; });
    if (plain && socket.state() == QAbstractSocket::ConnectedState) {
        socket.write("QUIT\r\n");
        socket.waitForBytesWritten(1000);
    }
    return plain ? SmtpSecurity::StartTls : SmtpSecurity::ImplicitTls;
}

size_t readMessage(char* buffer, size_t size, size_t count, void* message)
{
    // Runs on the worker thread, while the caller leaves the buffer alone. At the end of the
    // message read() gives 0, which libcurl takes as the end of the upload.
    const size_t room = size * count;
    return static_cast<size_t>(static_cast<QBuffer*>(message)->read(buffer, static_cast<qint64>(room)));
}

int isCalledOff(void* /*unused*/, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    // libcurl calls this on the thread that performs the transfer, so the current thread is the
    // worker; any value but 0 aborts the transfer.
    return QThread::currentThread()->isInterruptionRequested() ? 1 : 0;
}

/// libcurl blocks while it waits for the server's verdict, even in its non-blocking interface; hence the thread.
CURLcode performResponsively(CURL* transfer)
{
    CURLcode result = CURLE_FAILED_INIT;
    const std::unique_ptr<QThread> worker(QThread::create([&] { result = curl_easy_perform(transfer); }));
    QEventLoop waiting;
    QObject::connect(worker.get(), &QThread::finished, &waiting, &QEventLoop::quit);
    worker->start();
    waiting.exec();

    // The loop ends early when the program is told to quit.
    worker->requestInterruption();
    // The worker writes to result and uses the caller's transfer, so neither may go before it has
    // ended. After a normal finish this returns at once.
    worker->wait();
    return result;
}

} // namespace

std::optional<SmtpSecurity> securityOfPort(const QString& port)
{
    if (isBlank(port))
        return SmtpSecurity::ImplicitTls;
    const int number = port.trimmed().toInt();
    if (number == 587 || number == 25)
        return SmtpSecurity::StartTls;
    if (number == implicitTlsPort)
        return SmtpSecurity::ImplicitTls;
    // Any other port, and text that is no number, leaves the question to the server.
    return std::nullopt;
}

SmtpSecurity SmtpSecurities::of(const SmtpAccount& account)
{
    if (const std::optional<SmtpSecurity> security = securityOfPort(account.port))
        return *security;
    // The key is host and port without the user, so accounts on one server share an answer. If the
    // greeting cannot be had, the exception leaves nothing stored and the next mail asks again.
    const QString server = serverAddress(account).authority();
    if (!answers_.contains(server))
        answers_.insert(server, securityByGreeting(account));
    return answers_.value(server);
}

void sendThroughServer(const SmtpAccount& account, SmtpSecurity security, const Mail& mail)
{
    // Done ahead of mailMessage(), which makes the same check but would throw a plain Error; a
    // wrong sender stops every mail of the account.
    try {
        checkedSender(account.user);
    } catch (const Error& error) {
        throw MailNotSent(error.message(), MailNotSent::Reach::EveryMail);
    }
    QBuffer message;
    message.setData(mailMessage(account.user, mail));
    message.open(QIODevice::ReadOnly);

    // The transfer keeps pointers to this buffer, the message and the recipients. It is declared
    // after them and so is cleaned up before them.
    std::array<char, CURL_ERROR_SIZE> reason{};
    const std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> recipients(
        curl_slist_append(nullptr, qUtf8Printable(checkedAddress(mail.to))), curl_slist_free_all);
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> transfer(curl_easy_init(), curl_easy_cleanup);
    const auto check = [&](CURLcode result) {
        if (result != CURLE_OK) {
            // libcurl's own text is the more exact, but the buffer stays empty for some failures.
            cannotSend(account, reason[0] ? reason.data() : curl_easy_strerror(result),
                       reachOf(result, transfer.get()));
        }
    };
    // libcurl copies string options, so the temporaries passed below need to last only for the
    // call.
    const auto set = [&](CURLoption option, auto value) { check(curl_easy_setopt(transfer.get(), option, value)); };

    set(CURLOPT_ERRORBUFFER, reason.data());
    set(CURLOPT_URL, serverUrl(account, security).constData());
    set(CURLOPT_USE_SSL, long{CURLUSESSL_ALL});
    if (const QByteArray trusted = qgetenv("SSL_CERT_FILE"); !trusted.isEmpty())
        set(CURLOPT_CAINFO, trusted.constData());
    set(CURLOPT_USERNAME, qUtf8Printable(account.user.trimmed()));
    set(CURLOPT_PASSWORD, qUtf8Printable(account.password.trimmed()));

    set(CURLOPT_MAIL_FROM, qUtf8Printable(checkedSender(account.user)));
    set(CURLOPT_MAIL_RCPT, recipients.get());
    set(CURLOPT_UPLOAD, 1L);
    set(CURLOPT_READFUNCTION, &readMessage);
    set(CURLOPT_READDATA, &message);

    set(CURLOPT_CONNECTTIMEOUT, timeoutSeconds);
    set(CURLOPT_SERVER_RESPONSE_TIMEOUT, timeoutSeconds);
    set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    set(CURLOPT_LOW_SPEED_TIME, timeoutSeconds);
    set(CURLOPT_NOPROGRESS, 0L);
    set(CURLOPT_XFERINFOFUNCTION, &isCalledOff);
    // Says goodbye on the worker's time, not in the clean-up here.
    set(CURLOPT_FORBID_REUSE, 1L);

    check(performResponsively(transfer.get()));
}

} // namespace yp
