/*
 * Seals the mail password with libsodium's secretbox and turns the result into Base64 text for
 * storing. protect() finds or makes the key on first use and keeps it in key_. reveal() tries
 * key_, the key file and the keyring in turn, and secretbox's authentication tells which key fits.
 * Each keyring request runs a nested event loop until the job answers.
 */
#include "platform/keyring_vault.h"

#include "base/error.h"
#include "base/files.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <qt6keychain/keychain.h>
#include <sodium.h>

namespace yp {
namespace {

constexpr qsizetype keySize = crypto_secretbox_KEYBYTES;
constexpr qsizetype nonceSize = crypto_secretbox_NONCEBYTES;
// That is 24 + 16 = 40 bytes, so a password of 8 bytes makes a box of 48.
constexpr qsizetype overhead = nonceSize + crypto_secretbox_MACBYTES;
constexpr const char* keyringService = "Yesterpress";

const unsigned char* raw(const QByteArray& bytes)
{
    return reinterpret_cast<const unsigned char*>(bytes.constData());
}

unsigned char* writable(QByteArray& bytes)
{
    return reinterpret_cast<unsigned char*>(bytes.data());
}

QByteArray randomBytes(qsizetype count)
{
    QByteArray bytes(count, Qt::Uninitialized);
    randombytes_buf(bytes.data(), bytes.size());
    return bytes;
}

/// The nonce, then the sealed text.
QByteArray sealed(const QByteArray& text, const QByteArray& key)
{
    // Each sealing needs a fresh nonce, as secretbox must not use one twice under the same key.
    // The random bytes after it are overwritten.
    QByteArray box = randomBytes(overhead + text.size());
    crypto_secretbox_easy(writable(box) + nonceSize, raw(text), text.size(), raw(box), raw(key));
    return box;
}

std::optional<QString> opened(const QByteArray& box, const QByteArray& key)
{
    // libsodium gets bare pointers and cannot check lengths itself, so an empty or cut-off key or
    // box has to stop here.
    if (key.size() != keySize || box.size() < overhead)
        return std::nullopt;
    QByteArray text(box.size() - overhead, Qt::Uninitialized);
    if (crypto_secretbox_open_easy(writable(text), raw(box) + nonceSize, box.size() - nonceSize, raw(box), raw(key)) !=
        0)
        return std::nullopt;
    return QString::fromUtf8(text);
}

QKeychain::Error run(QKeychain::Job& job)
{
    // The job lives on the caller's stack, so it must not delete itself.
    job.setAutoDelete(false);
    job.setKey("mail password key");
    QEventLoop waiting;
    bool answered = false;
    QObject::connect(&job, &QKeychain::Job::finished, &waiting, [&] {
        answered = true;
        waiting.quit();
    });
    job.start();
    waiting.exec(QEventLoop::ExcludeUserInputEvents); // ends early when the program is told to quit
    return answered ? job.error() : QKeychain::OtherError;
}

/// Empty when the keyring holds no key; nothing when no keyring answers.
std::optional<QByteArray> readKeyring()
{
    QKeychain::ReadPasswordJob job(keyringService);
    const QKeychain::Error error = run(job);
    if (error != QKeychain::NoError && error != QKeychain::EntryNotFound)
        return std::nullopt;
    return QByteArray::fromBase64(job.textData().toLatin1());
}

bool writeKeyring(const QByteArray& key)
{
    QKeychain::WritePasswordJob job(keyringService);
    job.setTextData(QString::fromLatin1(key.toBase64()));
    return run(job) == QKeychain::NoError;
}

QString keyFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/yesterpress/password.key";
}

QByteArray readKeyFile()
{
    // A missing file gives an empty key, which the size checks in opened() and findOrMakeKey()
    // turn down.
    return QFileInfo(keyFile()).isReadable() ? readFile(keyFile()) : QByteArray();
}

void writeKeyFile(const QByteArray& key)
{
    makeFolder(QFileInfo(keyFile()).path());
    QSaveFile file(keyFile());
    // The permissions are narrowed before the key is written, and commit() puts the finished file
    // in place in one step.
    if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) ||
        file.write(key) != key.size() || !file.flush() || !file.commit())
        throw Error(QString("Cannot write %1: %2").arg(keyFile(), file.errorString()));
}

/// Never replaces a sound key: another edition's password may depend on it.
QByteArray findOrMakeKey()
{
    const std::optional<QByteArray> inKeyring = readKeyring();
    if (inKeyring && inKeyring->size() == keySize)
        return *inKeyring;

    QByteArray fresh = randomBytes(keySize);
    // A keyring that answers without a key of the right size gets the fresh one. If none answers,
    // or it refuses the key, a key already in the file goes before the fresh one.
    if (inKeyring && writeKeyring(fresh))
        return fresh;
    if (QByteArray inFile = readKeyFile(); inFile.size() == keySize)
        return inFile;
    writeKeyFile(fresh);
    return fresh;
}

} // namespace

KeyringVault::KeyringVault()
{
    if (sodium_init() < 0)
        throw Error("The encryption library could not be started.");
}

QString KeyringVault::protect(const QString& password)
{
    if (password.isEmpty())
        return {};
    if (key_.isEmpty())
        key_ = findOrMakeKey();
    return QString::fromLatin1(sealed(password.toUtf8(), key_).toBase64());
}

std::optional<QString> KeyringVault::reveal(const QString& stored)
{
    if (stored.isEmpty())
        return QString();
    // The keyring comes last, as it may have to ask the user.
    const QByteArray box = QByteArray::fromBase64(stored.toLatin1());
    // Both places are tried because a password sealed with the file's key must still open after a
    // keyring has been given another.
    for (const QByteArray& key : {key_, readKeyFile()}) {
        if (auto password = opened(box, key))
            return password;
    }
    return opened(box, readKeyring().value_or(QByteArray()));
}

} // namespace yp
