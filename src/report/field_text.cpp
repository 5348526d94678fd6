#include "report/field_text.h"

#include <QRegularExpression>

namespace yp {
namespace {

const QRegularExpression& placeholder()
{
    static const QRegularExpression pattern(R"(\{(\w+)(?::(\d+)(-(\d*))?)?\})");
    return pattern;
}

QString withLineFeeds(QString text)
{
    return text.replace(u"\r\n"_qs, u"\n"_qs).replace('\r', '\n');
}

QString valueOf(const QRegularExpressionMatch& match, const PageValues& values)
{
    const QString value = withLineFeeds(values.text(match.captured(1)));
    if (match.capturedView(2).isEmpty())
        return value;
    const int first = match.capturedView(2).toInt();
    const int last = match.capturedView(3).isEmpty() ? first : match.capturedView(4).toInt();
    return value.section('\n', first - 1, last - 1);
}

QString withoutDanglingSeparators(QStringView text)
{
    const auto isSeparator = [](QChar c) { return c == ' ' || c == '\n' || QStringView(u",-–·").contains(c); };
    while (!text.isEmpty() && isSeparator(text.front()))
        text = text.mid(1);
    while (!text.isEmpty() && isSeparator(text.back()))
        text.chop(1);
    return text.toString();
}

/// Nothing when the line is closed up.
std::optional<QString> filledLine(const QString& line, const PageValues& values, bool closeUp)
{
    QString filled;
    qsizetype copied = 0;
    bool hasValue = false;
    for (const QRegularExpressionMatch& match : placeholder().globalMatch(line)) {
        const QString value = valueOf(match, values);
        hasValue = hasValue || (closeUp && !withoutDanglingSeparators(value).isEmpty());
        filled += QStringView(line).mid(copied, match.capturedStart() - copied);
        filled += value;
        copied = match.capturedEnd();
    }
    filled += QStringView(line).mid(copied);
    if (!closeUp || copied == 0)
        return filled;
    return hasValue ? std::optional(withoutDanglingSeparators(filled)) : std::nullopt;
}

} // namespace

QString printedText(const ReportObject& object, const PageValues& values)
{
    const QString text = withLineFeeds(object.text);
    if (object.kind != ReportObject::Kind::Field)
        return text;
    QStringList lines;
    for (const QString& line : text.split('\n')) {
        if (const auto filled = filledLine(line, values, object.style.closeUp))
            lines << *filled;
    }
    return lines.join('\n');
}

QStringList namesIn(const QString& fieldText)
{
    QStringList names;
    for (const QRegularExpressionMatch& match : placeholder().globalMatch(fieldText))
        names << match.captured(1).toLower();
    names.removeDuplicates();
    return names;
}

} // namespace yp
