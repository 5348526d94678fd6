#include "base/text.h"

#include <QRegularExpression>

#include <algorithm>

namespace yp {

bool isBlank(QStringView text)
{
    return text.trimmed().isEmpty();
}

bool isDigits(QStringView text)
{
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
    const bool teen = std::abs(number % 100) / 10 == 1;
    return QString::number(number) + suffixes[teen || lastDigit > 3 ? 0 : lastDigit];
}

double leadingNumber(QStringView text)
{
    static const QRegularExpression number(R"(^\s*([-+]?)\$?([0-9]*\.?[0-9]+))");
    const QRegularExpressionMatch match = number.match(text.toString());
    return match.hasMatch() ? (match.captured(1) + match.captured(2)).toDouble() : 0;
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
