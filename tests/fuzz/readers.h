#pragma once

#include <QByteArray>

// Each of these takes any bytes through one reader and on to where its result is used. Refusing them with an Error is
// as good as reading them; a crash, a hang, a sanitizer's report or any other exception is a fault.
namespace yp::test {

/// In an input that stands for two files, this comes between them.
inline constexpr char companionMark[] = "\n--companion--\n";

/// A table, then its memo file. Gives whether it was read.
bool tryDbf(const QByteArray& input);

/// What is read must also come back the same after being written.
bool tryDelimited(const QByteArray& input);

/// An .FRX, then its .FRT. It is laid out as a page and as a list, and painted.
bool tryTemplate(const QByteArray& input);

} // namespace yp::test
