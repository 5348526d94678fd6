/*
 * Looks up texts and flags under lower-case names and evaluates print conditions from them.
 */
#include "report/page_values.h"

#include "base/text.h"

#include <QStringList>

#include <algorithm>

namespace yp {

PageValues::PageValues(std::initializer_list<std::pair<QString, QString>> texts)
{
    for (const auto& [name, text] : texts)
        setText(name, text);
}

bool PageValues::flag(const QString& name) const
{
    const auto found = flags_.constFind(name.toLower());
    // A flag that was set wins over a text of the same name, even when it is false.
    return found != flags_.cend() ? *found : !isBlank(text(name));
}

bool PageValues::satisfies(const QString& condition) const
{
    // "pstone !year" needs pstone true and year false; without terms the condition holds.
    return std::ranges::all_of(condition.split(' ', Qt::SkipEmptyParts), [this](const QString& term) {
        return term.startsWith('!') ? !flag(term.mid(1)) : flag(term);
    });
}

void PageValues::insert(const PageValues& other)
{
    texts_.insert(other.texts_);
    flags_.insert(other.flags_);
}

} // namespace yp
