#pragma once

#include "report/page_values.h"
#include "report/template.h"

#include <QStringList>

#include <vector>

// What a field's text may hold. Values print as they are: they are never searched for names or marks.
//
//   {name}         a named value
//   {name:2}       its second line; {name:2-4} and {name:2-} give several
//   {name|join}    its lines run together
//   {name|dash}    a hyphen between blanks set as a dash
//
// A line may begin with a print condition, "[pstone !year] ", and then with one of these marks:
//
//   "# "    a heading. It is left out when the lines under it all are.
//   "> "    a lead paragraph, larger and bold
//   "*= "   the line is bold
//   "** "   the value's first line is bold
//   "*: "   each of the value's lines is bold up to the character after the asterisk
namespace yp {

/// One paragraph of a text that is ready to be set.
struct Passage {
    enum class Role { Text, Heading, Lead };

    QString text;
    Role role = Role::Text;
    qsizetype boldLength = 0;
    bool opensSection = false; ///< It is a heading, or follows one that is blank.
};

using Passages = std::vector<Passage>;

/// What a label or field prints, without blank lines at either end.
Passages passagesOf(const ReportObject& object, const PageValues& values);

/// The same as one text, joined by line feeds.
QString printedText(const ReportObject& object, const PageValues& values);

/// The names of the values in a field's text, in lower case.
QStringList namesIn(const QString& fieldText);

/// The print conditions of its lines.
QStringList conditionsIn(const QString& fieldText);

} // namespace yp
