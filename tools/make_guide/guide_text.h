#pragma once

#include <QStringList>

#include <vector>

namespace yp {

/// A run of lines between blank lines, in the part of Markdown that data/guide/README.md lists.
struct Passage {
    enum class Kind { Chapter, Section, Paragraph, Steps, Points, Tip, Table, Pictures };

    Kind kind = Kind::Paragraph;
    QStringList items; ///< without their marks: the one text, or each step, point, row or picture
};

std::vector<Passage> parseGuide(const QString& markdown);

} // namespace yp
