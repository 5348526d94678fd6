/*
 * Stateless helpers that test, compare, pad and take apart short texts such as names, keys and
 * typed amounts.
 */
#include "base/text.h"

#include <algorithm>

namespace yp {

bool isBlank(QStringView text)
{
    return text.trimmed().isEmpty();
}

bool isDigits(QStringView text)
{
    // Compares with 0 to 9 directly, so digits of other scripts fail.
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

bool sameName(QStringView a, QStringView b)
{
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

QString withoutTrailingBlanks(QString text)
{
    qsizetype length = text.size();
    while (length > 0 && text.at(length - 1) == ' ')
        --length;
    if (length < text.size())
        text.truncate(length);
    return text;
}

QString zeroPadded(int number, int width)
{
    return QString::number(number).rightJustified(width, '0');
}

QString ordinal(int number)
{
    constexpr const char* suffixes[] = {"th", "st", "nd", "rd"};
    const int lastDigit = std::abs(number % 10);
    // The tens digit decides first: 112 gives 12, then 1, hence "th", while 42 goes by its last
    // digit to "nd".
    const bool teen = std::abs(number % 100) / 10 == 1;
    return QString::number(number) + suffixes[teen || lastDigit > 3 ? 0 : lastDigit];
}

double leadingNumber(QStringView text)
{
    const auto skip = [&](QChar c) {
        const bool found = text.startsWith(c);
        // The flag counts as 0 or 1, so a character is dropped only on a match.
        text = text.sliced(found);
        return found;
    };
    const auto skipDigits = [&] {
        while (!text.isEmpty() && isDigits(text.first(1)))
            text = text.sliced(1);
    };

    text = text.trimmed();
    // A plus sign keeps the minus from being tried, so "+-5" reads as 0.
    const double sign = !skip('+') && skip('-') ? -1 : 1;
    skip('$');
    const QStringView number = text;
    skipDigits();
    if (skip('.'))
        skipDigits();
    // What the scan left over is cut off the end: "-$12.50 each" leaves "12.50" and gives -12.5.
    return sign * number.chopped(text.size()).toDouble();
}

NameParts splitName(const QString& fullName)
{
    const QString name = fullName.trimmed();
    const qsizetype blank = name.lastIndexOf(' ');
    if (blank < 0)
        return {name, {}};
    return {name.first(blank).trimmed(), name.sliced(blank + 1)};
}

} // namespace yp
