/*
 * Decides which objects the designer shows by changing flags in a working copy of the page values,
 * while the actual values stay untouched for restoring texts. Print conditions are split into
 * terms here, and the same terms serve to make an object print, to list a design's flags and to
 * find objects that exclude each other.
 */
#include "core/designer/sample_page.h"

#include "core/designer/placed_objects.h"

namespace yp {
namespace {

// One flag wanted on by one and off by the other is enough: "a !b" and "b" exclude each other, "a"
// and "b" do not.
bool exclude(const ReportObject& one, const ReportObject& other)
{
    for (const ConditionTerm& own : termsOf(one.printWhen)) {
        for (const ConditionTerm& term : termsOf(other.printWhen)) {
            if (term.flag == own.flag && term.value != own.value)
                return true;
        }
    }
    return false;
}

/// 0 for frames that do not meet, 1 for equal ones.
double likeness(const QRectF& one, const QRectF& other)
{
    const QRectF shared = one & other;
    const QRectF both = one | other;
    // Two frames of 100 by 20, one shifted 50 sideways, share 1000 of 3000 and give a third. The
    // test for an empty overlap also prevents a division by zero.
    return shared.isEmpty() ? 0 : shared.width() * shared.height() / (both.width() * both.height());
}

} // namespace

void SamplePage::assume(const QString& flag, bool value)
{
    values_.setFlag(flag, value);
    // Turning the flag on again brings back the actual text.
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
    // "Paid !late" gives paid as true and late as false; an empty condition gives no terms.
    for (const QString& term : printWhen.toLower().split(' ', Qt::SkipEmptyParts)) {
        const bool negated = term.startsWith('!');
        terms.push_back({negated ? term.mid(1) : term, !negated});
    }
    return terms;
}

std::optional<int> alternativeTo(const Template& design, int id)
{
    std::optional<int> best;
    double bestLikeness = 0;
    for (const PlacedObject& own : placedObjects(design, {id})) {
        for (const PlacedObject& other : placedObjects(design)) {
            const double alike = likeness(own.frame, other.frame);
            // Starting from 0, a frame without overlap can never win, and of equal candidates the
            // one furthest back stays.
            if (alike > bestLikeness && exclude(own.object, other.object)) {
                best = other.object.id;
                bestLikeness = alike;
            }
        }
    }
    return best;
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
