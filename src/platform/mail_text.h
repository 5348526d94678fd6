#pragma once

#include <QString>

// What the user typed, made fit to stand in a mail.
namespace yp {

/// The trimmed text, when it is exactly one e-mail address. Throws otherwise.
QString checkedAddress(const QString& text);

/// The same for an account's user id, which may lack the domain.
QString checkedSender(const QString& text);

/// Line breaks and other control characters become blanks.
QString asOneLine(const QString& text);

QString withCrLf(const QString& text);

/// A header's value: as it is when plain and short, else as encoded words on folded lines.
QByteArray encodedHeaderValue(const QString& text);

/// The text as encoded words, on folded lines.
QByteArray encodedWords(const QString& text);

} // namespace yp
