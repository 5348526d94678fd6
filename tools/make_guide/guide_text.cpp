/*
 * Cuts Markdown text at its blank lines and turns each run of lines into a passage, whose kind
 * follows from the mark on its first line. A run that starts with no known mark is a paragraph.
 */
#include "make_guide/guide_text.h"

#include <QRegularExpression>

namespace yp {
namespace {

Passage passageOf(const QStringList& lines)
{
    using enum Passage::Kind;
    // No two patterns match the same line: "^# " needs a blank after the first #, so it passes
    // over "## ". The picture mark only looks ahead at the bracket, which therefore stays in the
    // item.
    static const std::pair<Passage::Kind, QRegularExpression> marks[] = {{Chapter, QRegularExpression("^# ")},
                                                                         {Section, QRegularExpression("^## ")},
                                                                         {Steps, QRegularExpression(R"(^\d+\. )")},
                                                                         {Points, QRegularExpression("^- ")},
                                                                         {Tip, QRegularExpression("^> ")},
                                                                         {Table, QRegularExpression(R"(^\|)")},
                                                                         {Pictures, QRegularExpression(R"(^!(?=\[))")}};

    for (const auto& [kind, mark] : marks) {
        if (!lines.first().contains(mark))
            continue;
        QStringList items;
        for (QString line : lines) {
            // A line without the mark continues the item before it: "- one", "  more", "- two"
            // give "one more" and "two". The first line is known to have the mark, so last() has
            // an item to return.
            if (line.contains(mark))
                items << line.remove(mark);
            else
                items.last() += ' ' + line.trimmed();
        }
        return {kind, kind == Tip ? QStringList{items.join(' ')} : items};
    }
    return {Paragraph, {lines.join(' ')}};
}

} // namespace

std::vector<Passage> parseGuide(const QString& markdown)
{
    std::vector<Passage> passages;
    for (const QString& run : markdown.split("\n\n")) {
        // Extra newlines between runs leave empty lines or empty runs, which are dropped here, so
        // passageOf can rely on a first line.
        if (const QStringList lines = run.split('\n', Qt::SkipEmptyParts); !lines.isEmpty())
            passages.push_back(passageOf(lines));
    }
    return passages;
}

} // namespace yp
