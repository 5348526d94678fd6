/*
 * Gives the report texts access by name through one table that pairs each name with its member.
 * find() searches it, set() writes through find(), and forEach() walks it from top to bottom.
 */
#include "core/report_variables.h"

#include "base/text.h"

namespace yp {
namespace {

using V = ReportVariables;

// Holds pointers to members, not to strings, so one table serves every ReportVariables object. A
// member added to the struct needs a row here too, or it can be neither found, set by name nor
// visited.
const std::pair<QString, QString V::*> variables[] = {
    {"txt612_1", &V::txt612_1},   {"titl612_1", &V::titl612_1},
    {"txt612_2", &V::txt612_2},   {"titl612_2", &V::titl612_2},
    {"txt340_1", &V::txt340_1},   {"titl340_1", &V::titl340_1},
    {"txt340_2", &V::txt340_2},   {"titl340_2", &V::titl340_2},
    {"txt340_3", &V::txt340_3},   {"titl340_3", &V::titl340_3},
    {"txt340_4", &V::txt340_4},   {"titl340_4", &V::titl340_4},
    {"txt340_5", &V::txt340_5},   {"txt204_1", &V::txt204_1},
    {"titl204_1", &V::titl204_1}, {"txt204_2", &V::txt204_2},
    {"titl204_2", &V::titl204_2}, {"txt204_3", &V::txt204_3},
    {"titl204_3", &V::titl204_3}, {"txt102_1", &V::txt102_1},
    {"txt102_2", &V::txt102_2},   {"txt100_1", &V::txt100_1},
    {"txt015_1", &V::txt015_1},   {"txt015_2", &V::txt015_2},
    {"cyear", &V::cyear},         {"ccar", &V::ccar},
    {"chouse", &V::chouse},       {"cmilk", &V::cmilk},
    {"cgas", &V::cgas},           {"cbread", &V::cbread},
    {"cincome", &V::cincome},     {"cdow", &V::cdow},
    {"science", &V::science},     {"science_heading", &V::science_heading},
    {"birthdays", &V::birthdays}, {"birthdays_heading", &V::birthdays_heading},
    {"bstactor", &V::bstactor},   {"actrrole", &V::actrrole},
    {"bstactrs", &V::bstactrs},   {"actsrole", &V::actsrole},
};

} // namespace

// The pointer leads into this object, so a write through it changes the text itself, and it must
// not outlive the object.
QString* ReportVariables::find(const QString& name)
{
    for (const auto& [variableName, member] : variables) {
        if (sameName(variableName, name))
            return &(this->*member);
    }
    return nullptr;
}

void ReportVariables::set(const QString& name, const QString& text)
{
    if (QString* variable = find(name))
        *variable = text;
}

void ReportVariables::forEach(const std::function<void(const QString&, const QString&)>& visit) const
{
    // Empty texts are visited as well.
    for (const auto& [name, member] : variables)
        visit(name, this->*member);
}

QString headingVariableOf(const QString& variable)
{
    // Takes five characters after "txt", such as "340_2" from "txt340_2". The result need not
    // exist: "txt102_1" gives "titl102_1", for which find() returns null.
    return "titl" + variable.mid(3, 5);
}

} // namespace yp
