/*
 * Turns the text of a report object into the passages that print. For a field, readMarks() takes
 * the marks off each line, filledLine() puts values in place of the placeholders, and
 * fieldPassages() holds headings back until something prints under them. Other objects keep their
 * lines as written, apart from bold lead-ins. Blank passages at both ends are then cut. namesIn()
 * and conditionsIn() list what a text refers to, using the same patterns.
 */
#include "report/field_text.h"

#include "base/text.h"

#include <QRegularExpression>

namespace yp {
namespace {

using Role = Passage::Role;

/// A colon further in than this belongs to a sentence, not to a label such as "1969:".
constexpr qsizetype longestLabel = 18;

const QRegularExpression& placeholder()
{
    // Takes {name}, {name:2}, {name:2-} and {name:2-4}, each with an optional |join or |dash. The
    // third group keeps the hyphen, which tells "2-" from "2".
    static const QRegularExpression pattern(R"(\{(\w+)(?::(\d+)(-(\d*))?)?(?:\|(join|dash))?\})");
    return pattern;
}

QString withLineFeeds(QString text)
{
    // The pair goes first, or each "\r\n" would become two line feeds.
    return text.contains('\r') ? text.replace(u"\r\n"_qs, u"\n"_qs).replace('\r', '\n') : text;
}

QStringList linesOf(const QString& text)
{
    return withLineFeeds(text).split('\n');
}

bool isSentence(QStringView line)
{
    line = line.trimmed();
    return !line.isEmpty() && QStringView(u".!?”\"’").contains(line.back());
}

QString withoutDanglingSeparators(QStringView text)
{
    const auto isSeparator = [](QChar c) { return QStringView(u" \n,-–·").contains(c); };
    while (!text.isEmpty() && isSeparator(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && isSeparator(text.back()))
        text.chop(1);
    return text.toString();
}

QString runTogether(const QStringList& lines)
{
    QString text;
    for (const QString& line : lines) {
        // "Born in Rome.", "Painter" and "Poet" become "Born in Rome. Painter; Poet".
        if (!isBlank(line))
            text += (text.isEmpty() ? "" : isSentence(text) ? " " : "; ") + line.trimmed();
    }
    return text;
}

QString valueOf(const QRegularExpressionMatch& match, const PageValues& values)
{
    QString value = withLineFeeds(values.text(match.captured(1)));
    if (const int first = match.capturedView(2).toInt(); first > 0) {
        const int last = match.capturedView(3).isEmpty() ? first : match.capturedView(4).toInt();
        value = value.section('\n', first - 1, last >= first ? last - 1 : -1);
    }
    if (match.capturedView(5) == u"join")
        return runTogether(value.split('\n'));
    if (match.capturedView(5) == u"dash")
        return value.replace(u" - "_qs, u" – "_qs);
    return value;
}

/// Nothing when the line is closed up.
std::optional<QString> filledLine(const QString& line, const PageValues& values, bool closeUp)
{
    QString filled;
    qsizetype copied = 0;
    bool hasValue = false;
    // The matches come from the line as written, so braces inside a value are not filled in turn.
    for (const QRegularExpressionMatch& match : placeholder().globalMatch(line)) {
        const QString value = valueOf(match, values);
        // A value of mere separators, such as " - ", counts as nothing.
        hasValue = hasValue || (closeUp && !isBlank(withoutDanglingSeparators(value)));
        filled += QStringView(line).mid(copied, match.capturedStart() - copied);
        filled += value;
        copied = match.capturedEnd();
    }
    filled += QStringView(line).mid(copied);
    // A match ends past 0, so copied is still 0 only when the line has no placeholder. Such a line
    // is kept as it is, even when closing up.
    if (!closeUp || copied == 0)
        return filled;
    // "{city}, {state}" gives "Paris" when the state is empty, and the line goes when both are.
    return hasValue ? std::optional(withoutDanglingSeparators(filled)) : std::nullopt;
}

/// A line of a field's text, taken apart.
struct MarkedLine {
    // Empty when the line has none.
    QString condition;
    Role role = Role::Text;
    bool boldFirstLine = false;
    QString boldUpTo;
    QString text;
};

MarkedLine readMarks(const QString& line, const TextStyle& style)
{
    // Both parts are optional, so this matches any line. A mark without a space after it stays
    // text, as in "#5".
    static const QRegularExpression marks(R"(^(?:\[([!\w ]+)\] )?(?:(#|>|\*\S) )?)");
    if (line.isEmpty() || !QStringView(u"[#>*").contains(line.front()))
        return {.boldUpTo = style.boldUpTo, .text = line};
    const QRegularExpressionMatch match = marks.match(line);
    const QString mark = match.captured(2);
    return {.condition = match.captured(1),
            .role = mark == "#"   ? Role::Heading
                    : mark == ">" ? Role::Lead
                                  : Role::Text,
            .boldFirstLine = mark == "**",
            .boldUpTo = mark.size() == 2 && mark != "**" ? mark.right(1) : style.boldUpTo,
            .text = line.mid(match.capturedLength())};
}

// Gives how many characters at the start are bold. With ":" the line "1969: Milk" gives 5. The
// mark counts only with a space after it, and the sentence test applies to colons alone.
qsizetype leadInLength(const QString& line, const QString& upTo)
{
    if (upTo == "=")
        return line.size();
    const qsizetype at = upTo.isEmpty() ? -1 : line.indexOf(upTo + ' ');
    const bool isInSentence = upTo == ":" && (at > longestLabel || line.left(at).contains(u'“'));
    return at < 0 || isInSentence ? 0 : at + upTo.size();
}

void emboldenFirst(Passages& passages)
{
    // A line standing alone, or one that ends like a sentence, is not taken for a title.
    if (passages.size() > 1 && !isSentence(passages.front().text))
        passages.front().boldLength = passages.front().text.size();
}

Passages passagesOf(const MarkedLine& line, const PageValues& values, bool closeUp)
{
    // An empty condition is asked about too, so it has to count as satisfied for unmarked lines to
    // print.
    const auto filled = values.satisfies(line.condition) ? filledLine(line.text, values, closeUp) : std::nullopt;
    if (!filled)
        return {};
    Passages passages;
    // A value can bring in several lines. Each becomes its own passage with its own lead-in.
    for (const QString& text : filled->split('\n')) {
        // A table row whose cells are all empty is dropped. Blank lines without a tab stay.
        const bool isEmptyRow = closeUp && text.contains('\t') && isBlank(text);
        if (!isEmptyRow)
            passages.push_back({text, line.role, leadInLength(text, line.boldUpTo)});
    }
    if (line.boldFirstLine)
        emboldenFirst(passages);
    return passages;
}

Passages fieldPassages(const ReportObject& field, const PageValues& values)
{
    Passages all;
    std::optional<Passages> heading; // waits until something prints under it
    bool endsInHeading = false;
    const auto append = [&](Passages passages) {
        if (heading)
            passages.insert(passages.begin(), heading->begin(), heading->end());
        if (heading && !passages.empty())
            passages.front().opensSection = true;
        heading.reset();
        all.insert(all.end(), passages.begin(), passages.end());
    };
    for (const QString& text : linesOf(field.text)) {
        const MarkedLine line = readMarks(text, field.style);
        endsInHeading = line.role == Role::Heading;
        // Headings close up whatever the field's style says.
        Passages passages = passagesOf(line, values, field.style.closeUp || endsInHeading);
        if (endsInHeading)
            heading = std::move(passages);
        else if (!passages.empty())
            append(std::move(passages));
    }
    if (endsInHeading)
        append({});
    return all;
}

} // namespace

Passages passagesOf(const ReportObject& object, const PageValues& values)
{
    Passages passages;
    if (object.kind == ReportObject::Kind::Field) {
        passages = fieldPassages(object, values);
    } else {
        for (const QString& line : linesOf(object.text))
            passages.push_back({.text = line, .boldLength = leadInLength(line, object.style.boldUpTo)});
    }
    const auto hasText = [](const Passage& passage) { return !isBlank(passage.text); };
    // base() points just past the last passage with text. If there is none it equals begin(), and
    // everything goes.
    passages.erase(std::find_if(passages.rbegin(), passages.rend(), hasText).base(), passages.end());
    passages.erase(passages.begin(), std::ranges::find_if(passages, hasText));
    // Has to follow the trimming, so that the first passage is one with text.
    if (object.style.boldFirstLine)
        emboldenFirst(passages);
    return passages;
}

QString printedText(const ReportObject& object, const PageValues& values)
{
    QStringList lines;
    for (const Passage& passage : passagesOf(object, values))
        lines << passage.text;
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

QStringList conditionsIn(const QString& fieldText)
{
    QStringList conditions;
    for (const QString& line : linesOf(fieldText)) {
        // Conditions stay as written, with any "!" and with repeats. The style affects only the
        // bold marks, so an empty one will do.
        if (const QString condition = readMarks(line, {}).condition; !condition.isEmpty())
            conditions << condition;
    }
    return conditions;
}

} // namespace yp
