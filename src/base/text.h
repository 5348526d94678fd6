#pragma once

#include <QString>

namespace yp {

/// Empty, or nothing but white space.
bool isBlank(QStringView text);

/// One or more of 0 to 9, and nothing else.
bool isDigits(QStringView text);

/// How names of templates, files and variables compare: whole, trimmed, whatever the letter case.
bool sameName(QStringView a, QStringView b);

QString withoutTrailingBlanks(QString text);

/// 7 and 3 give "007".
QString zeroPadded(int number, int width);

/// 1st, 2nd, 3rd, 11th, 42nd.
QString ordinal(int number);

/// The number that a text begins with, after blanks, a sign or "$"; 0 when there is none. A comma ends it.
double leadingNumber(QStringView text);

struct NameParts {
    QString first;
    QString last;
};

/// Splits a full name at its last blank. A single word is a first name.
NameParts splitName(const QString& fullName);

} // namespace yp
