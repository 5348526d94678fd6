#include "core/designer/sample_page.h"

#include "core/designer/placed_objects.h"

namespace yp {

void SamplePage::assume(const QString& flag, bool value)
{
    values_.setFlag(flag, value);
    values_.setText(flag, value ? actual_.text(flag) : QString());
}

void SamplePage::reveal(const ReportObject& object)
{
    for (const auto& [flag, value] : termsOf(object.printWhen))
        assume(flag, value);
}

std::vector<ConditionTerm> termsOf(const QString& printWhen)
{
    std::vector<ConditionTerm> terms;
    for (const QString& term : printWhen.toLower().split(' ', Qt::SkipEmptyParts)) {
        const bool negated = term.startsWith('!');
        terms.push_back({negated ? term.mid(1) : term, !negated});
    }
    return terms;
}

QStringList flagsOf(const Template& design)
{
    QStringList flags;
    for (const PlacedObject& placed : placedObjects(design)) {
        for (const ConditionTerm& term : termsOf(placed.object.printWhen))
            flags << term.flag;
    }
    flags.sort();
    flags.removeDuplicates();
    return flags;
}

} // namespace yp
