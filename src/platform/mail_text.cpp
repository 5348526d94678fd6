/*
 * Checks addresses and reshapes typed text for use in mail headers and bodies. Both header
 * encoders pass their text through asOneLine() first, so a line break in it cannot start a header
 * of its own.
 */
#include "platform/mail_text.h"

#include "base/error.h"

#include <QRegularExpression>

#include <algorithm>

namespace yp {
namespace {

/// Anything but blanks, control characters and the signs that separate or enclose addresses.
constexpr QLatin1StringView addressPart(R"([^\p{C}\p{Z}@<>()\[\],;:"\\]+)");

QString checked(const QString& text, const QString& pattern)
{
    // The pattern must match the whole trimmed text, and a part cannot hold "@", so "a@b" passes
    // and "a@b@c" throws.
    const QString address = text.trimmed();
    if (!QRegularExpression(QRegularExpression::anchoredPattern(pattern.arg(addressPart))).match(address).hasMatch())
        throw Error(QString("\"%1\" is not an e-mail address.").arg(asOneLine(address)));
    return address;
}

} // namespace

QString checkedAddress(const QString& text)
{
    return checked(text, "%1@%1");
}

QString checkedSender(const QString& text)
{
    return checked(text, "%1(@%1)?");
}

QString asOneLine(const QString& text)
{
    // A run of such characters becomes a single blank: "a\r\nb" gives "a b".
    return QString(text).replace(QRegularExpression(R"([\p{Cc}\p{Zl}\p{Zp}]+)"), " ").trimmed();
}

QString withCrLf(const QString& text)
{
    // CRLF is matched as a pair, so a break that is already right is not doubled.
    return QString(text).replace(QRegularExpression("\r\n?|\n"), "\r\n");
}

QByteArray encodedHeaderValue(const QString& text)
{
    constexpr qsizetype longestPlainValue = 68;

    const QByteArray bytes = asOneLine(text).toUtf8();
    const bool ascii = std::ranges::all_of(bytes, [](char byte) { return static_cast<quint8>(byte) < 0x80; });
    // With "Subject: " in front, 68 bytes make a line of 77 characters. Text holding "=?" is
    // encoded too, as a reader could take it for an encoded word.
    if (ascii && bytes.size() <= longestPlainValue && !bytes.contains("=?"))
        return bytes;
    return encodedWords(text);
}

QByteArray encodedWords(const QString& text)
{
    // 39 bytes make 52 Base64 characters, and 64 with the 12 that enclose them.
    constexpr qsizetype bytesInWord = 39; // keeps a line within 76 characters

    const QByteArray bytes = asOneLine(text).toUtf8();
    QByteArrayList words;
    for (qsizetype start = 0; start < bytes.size();) {
        qsizetype end = qMin(start + bytesInWord, bytes.size());
        // If byte 39 is the second half of an "é", the word ends at 38 and the next one starts
        // with the whole letter.
        while (end < bytes.size() && (bytes[end] & 0xC0) == 0x80) // a character stays in one word
            --end;
        words << "=?UTF-8?B?" + bytes.sliced(start, end - start).toBase64() + "?=";
        start = end;
    }
    return words.join("\r\n ");
}

} // namespace yp
