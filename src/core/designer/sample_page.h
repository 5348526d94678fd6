#pragma once

#include "report/page_values.h"
#include "report/template.h"

#include <QStringList>

namespace yp {

/// The content with which a design is shown: the request's own, but for the conditions that the user has turned
/// round in order to see what prints for other people.
class SamplePage {
public:
    explicit SamplePage(const PageValues& actual) : actual_(actual), values_(actual) {}

    const PageValues& values() const { return values_; }
    bool shows(const ReportObject& object) const { return values_.satisfies(object.printWhen); }

    /// A text that is assumed false is blank.
    void assume(const QString& flag, bool value);

    /// Assumes whatever makes the object print.
    void reveal(const ReportObject& object);

    void setChart(const Chart& chart) { values_.chart = chart; }

private:
    PageValues actual_;
    PageValues values_;
};

/// One flag of a print condition.
struct ConditionTerm {
    QString flag;
    bool value;
};

std::vector<ConditionTerm> termsOf(const QString& printWhen);

/// The object that prints in the place of this one when its condition does not hold: of those that never print with
/// it, the one whose frame is most like its own.
std::optional<int> alternativeTo(const Template& design, int id);

/// The flags on which a design's objects depend, sorted.
QStringList flagsOf(const Template& design);

} // namespace yp
