#include "platform/smtp.h"

#include "base/error.h"
#include "base/text.h"
#include "platform/mail_message.h"
#include "platform/mail_text.h"

#include <QBuffer>
#include <QEventLoop>
#include <QThread>
#include <QUrl>

#include <curl/curl.h>

#include <array>
#include <memory>

namespace yp {
namespace {

constexpr long timeoutSeconds = 90;
constexpr quint16 implicitTlsPort = 465;

QByteArray serverUrl(const SmtpAccount& account, SmtpSecurity security)
{
    const quint16 port = isBlank(account.port) ? implicitTlsPort : account.port.toUShort();
    QUrl url;
    url.setScheme(security == SmtpSecurity::StartTls ? "smtp" : "smtps");
    url.setHost(account.host.trimmed());
    if (url.host().isEmpty() || port == 0)
        throw Error("The SMTP host or port in the e-mail settings is not valid.");
    url.setPort(port);
    return url.toEncoded();
}

size_t readMessage(char* buffer, size_t size, size_t count, void* message)
{
    const size_t room = size * count;
    return static_cast<size_t>(static_cast<QBuffer*>(message)->read(buffer, static_cast<qint64>(room)));
}

int isCalledOff(void* /*unused*/, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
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
    worker->wait();
    return result;
}

} // namespace

SmtpSecurity securityOfPort(const QString& port)
{
    const int number = port.toInt();
    return number == 587 || number == 25 ? SmtpSecurity::StartTls : SmtpSecurity::ImplicitTls;
}

void sendThroughServer(const SmtpAccount& account, SmtpSecurity security, const Mail& mail)
{
    QBuffer message;
    message.setData(mailMessage(account.user, mail));
    message.open(QIODevice::ReadOnly);

    std::array<char, CURL_ERROR_SIZE> reason{};
    const std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> recipients(
        curl_slist_append(nullptr, qUtf8Printable(checkedAddress(mail.to))), curl_slist_free_all);
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> transfer(curl_easy_init(), curl_easy_cleanup);
    const auto check = [&](CURLcode result) {
        if (result != CURLE_OK) {
            throw Error(QString("Cannot send mail through %1: %2")
                            .arg(account.host.trimmed(), reason[0] ? reason.data() : curl_easy_strerror(result)));
        }
    };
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
