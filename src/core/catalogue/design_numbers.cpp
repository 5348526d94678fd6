/*
 * Turns a copy's number into the five-digit ending of its key or file name and reads it back.
 */
#include "core/catalogue/design_numbers.h"

#include "base/text.h"

namespace yp {
namespace {

constexpr int counterDigits = 5;

} // namespace

QString designCounter(int number)
{
    return zeroPadded(number, counterDigits);
}

std::optional<int> NumberedNames::numberIn(const QString& name) const
{
    // USR00012 gives 12; rebuilding the name from it rejects other prefixes.
    const QString digits = name.right(counterDigits);
    if (isDigits(digits) && sameName(name, this->name(digits.toInt())))
        return digits.toInt();
    return {};
}

bool isDesignCopyName(const QString& name)
{
    return name.startsWith("RPT0");
}

} // namespace yp
