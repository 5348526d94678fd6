/*
 * Translates between the variable names stored in a template and the captions a user reads and
 * types. The constructor builds the list of fields from fixed tables and the current template's
 * slots, and the other methods look names and captions up in it. Text goes out through textOf and
 * comes back through setText, so captions must stay unique and free of the characters that mark up
 * a field. Names that are not in the list pass through unchanged in both directions.
 */
#include "core/designer/vocabulary.h"

#include "base/text.h"
#include "core/catalogue/template_files.h"
#include "core/designer/sample_page.h"
#include "core/fill/slot_walk.h"
#include "report/field_text.h"

#include <QRegularExpression>

namespace yp {
namespace {

using Captions = std::initializer_list<std::pair<const char*, const char*>>;

constexpr Captions aboutTheRecipient = {
    {"person", "Name"}, {"what_brthday", "Title line"}, {"lttr_date", "Date line"},  {"the_date", "Date"},
    {"year", "Year"},   {"the_occasion", "Occasion"},   {"m_milestne", "Milestone"},
};

constexpr Captions onCertificates = {
    {"txt015_1", "Birthstone"},         {"txt015_2", "Zodiac sign"},
    {"science", "Science of the year"}, {"science_heading", "Science heading"},
    {"birthdays", "Shared birthdays"},  {"birthdays_heading", "Shared birthdays heading"},
    {"gcgraphheader", "Chart heading"}, {"bstactor", "Actor"},
    {"actrrole", "Actor’s movie"},      {"bstactrs", "Actress"},
    {"actsrole", "Actress’s movie"},
};

constexpr Captions presentPrices = {
    {"cyear", "This year"},           {"cmilk", "Milk price now"}, {"cbread", "Bread price now"},
    {"ccar", "Car price now"},        {"cgas", "Gas price now"},   {"chouse", "Home price now"},
    {"cincome", "Yearly income now"}, {"cdow", "Dow Jones now"},
};

// Checked before the field list, both for captions and on the way back.
constexpr Captions switches = {
    {"graphprint", "Chart"}, {"pstone", "Birthstone and sign"}, {"costlive", "Prices of the year"}};

// Matches only the name after the opening brace, up to a colon or bar. Whatever follows, as in
// "{the_date|abc}", stays as it is, and a brace that is not closed on the same line is no match.
const QRegularExpression& nameInBraces()
{
    static const QRegularExpression pattern(R"((?<=\{)[^{}:|\n]+(?=[^{}\n]*\}))");
    return pattern;
}

// Copies the text between matches untouched and never searches the replacements again, so a
// caption that looks like a name is not translated twice.
QString replaced(const QString& text, const QRegularExpression& pattern,
                 const std::function<QString(const QString&)>& replacement)
{
    QString result;
    qsizetype copied = 0;
    for (const QRegularExpressionMatch& match : pattern.globalMatch(text)) {
        result += text.mid(copied, match.capturedStart() - copied) + replacement(match.captured());
        copied = match.capturedEnd();
    }
    return result + text.mid(copied);
}

// The space at the end belongs to the word: setText tests for the same prefix when it reads a
// condition back.
QString wordFor(bool printsWith)
{
    return printsWith ? "with " : "without ";
}

QString boxCaption(const ReportObject& box)
{
    if (!box.outline.isEmpty())
        return "Ornament";
    return box.fill.isValid() ? "Box" : "Border";
}

} // namespace

// The order of the calls matters, because add keeps the first caption given to a name.
Vocabulary::Vocabulary(const Session& session)
{
    const auto addAll = [this](Captions captions) {
        for (const auto& [name, caption] : captions)
            add(name, caption);
    };
    const bool isCertificate = currentEntry(session).value_or(TemplateEntry{}).isCertificate();

    addAll(aboutTheRecipient);
    add(isCertificate ? "txt340_4" : "txt102_2", "Personal message");
    bool hasPrices = false;
    for (const Slot& slot : slotsOfCurrentTemplate(session)) {
        const QString heading = slot.category.heading();
        const bool isPrices = sameName(slot.category.dbfname, u"costlive");
        hasPrices = hasPrices || isPrices;
        // Comes before the slot's own entry, so a slot that uses one of these two variables keeps
        // the clearer caption instead of the category's heading.
        if (isPrices && isCertificate) {
            add("txt204_1", "Prices then");
            add("txt204_2", "Prices now");
        }
        add(slot.code.variable, heading);
        // Not every block has a heading variable; only those the page knows are offered.
        if (session.state.page.variables.find(headingVariableOf(slot.code.variable)))
            add(headingVariableOf(slot.code.variable), heading + " heading");
    }
    // Added after the slots, so a variable that a slot has already named keeps the slot's heading.
    if (isCertificate)
        addAll(onCertificates);
    if (isCertificate && hasPrices)
        addAll(presentPrices);
}

void Vocabulary::add(const QString& name, const QString& caption)
{
    if (std::ranges::count(fields_, name.toLower(), &FieldName::name) > 0)
        return;
    // These characters delimit names, conditions and their terms, so a caption containing one
    // could not be read back.
    static const QRegularExpression reserved(R"([{}:|,\[\]])");
    const QString plain = QString(caption).remove(reserved).simplified();
    QString unique = plain;
    // A second "Sports" becomes "Sports (2)" and a third "Sports (3)". A caption with nothing left
    // after cleaning gets a number too, so none is empty.
    for (int number = 2; unique.isEmpty() || std::ranges::count(fields_, unique, &FieldName::caption) > 0; ++number)
        unique = QString("%1 (%2)").arg(plain).arg(number);
    fields_.push_back({name.toLower(), unique});
}

QString Vocabulary::captionOf(const QString& name) const
{
    const auto field = std::ranges::find(fields_, name.toLower(), &FieldName::name);
    return field == fields_.end() ? name : field->caption;
}

QString Vocabulary::nameOf(const QString& caption) const
{
    // The exact match goes first because two captions may differ in letter case alone.
    auto field = std::ranges::find(fields_, caption, &FieldName::caption);
    if (field == fields_.end()) // typed by hand, it may be in any letter case
        field = std::ranges::find_if(fields_, [&](const FieldName& each) { return sameName(each.caption, caption); });
    return field == fields_.end() ? caption : field->name;
}

QString Vocabulary::textOf(const ReportObject& object) const
{
    if (object.kind != ReportObject::Kind::Field)
        return object.text;
    // Takes only a bracketed condition at the start of a line with a space after it. The brackets
    // lie outside the match and so survive: "[!graphprint person] " becomes "[without Chart, with
    // Name] ".
    static const QRegularExpression condition(R"((?m)(?<=^\[)[!\w ]+(?=\] ))");
    const QString text = replaced(object.text, condition, [this](const QString& printWhen) {
        QStringList terms;
        for (const auto& [flag, value] : termsOf(printWhen))
            terms << wordFor(value) + flagCaption(flag);
        return terms.join(", ");
    });
    return replaced(text, nameInBraces(), [this](const QString& name) { return captionOf(name); });
}

void Vocabulary::setText(ReportObject& object, const QString& shownText) const
{
    // Captions must become names first, since the test for a known name below decides whether the
    // object is a field, and only a field has its conditions translated.
    object.text = replaced(shownText, nameInBraces(), [this](const QString& caption) { return nameOf(caption); });
    const auto isKnown = [this](const QString& name) {
        return std::ranges::count(fields_, name, &FieldName::name) > 0;
    };
    // The change goes one way: taking the last name out of a field does not make it a label again.
    if (std::ranges::any_of(namesIn(object.text), isKnown))
        object.kind = ReportObject::Kind::Field;
    if (object.kind != ReportObject::Kind::Field)
        return;
    // Requires "with" or "without", so a condition typed with the bare flags is left as it stands.
    static const QRegularExpression condition(R"((?m)(?<=^\[)with(out)? [^\]\n]+(?=\] ))");
    object.text = replaced(object.text, condition, [this](const QString& words) {
        QStringList terms;
        for (const QString& term : words.split(", ")) {
            // Everything after the first space, as a caption may have several words: "without
            // Birthstone and sign" gives "Birthstone and sign", and the term becomes "!pstone".
            const QString caption = term.section(' ', 1);
            const auto found = std::ranges::find_if(switches, [&](const auto& each) { return caption == each.second; });
            terms << (term.startsWith(wordFor(false)) ? "!" : "") +
                         (found == switches.end() ? nameOf(caption) : found->first);
        }
        return terms.join(' ');
    });
}

QString Vocabulary::flagCaption(const QString& flag) const
{
    const auto found = std::ranges::find_if(switches, [&](const auto& each) { return flag == each.first; });
    return found == switches.end() ? captionOf(flag) : found->second;
}

// Joins the terms into one phrase: "graphprint !pstone" reads "Only with chart and without
// birthstone and sign".
QString Vocabulary::conditionCaption(const QString& printWhen) const
{
    QStringList terms;
    for (const auto& [flag, value] : termsOf(printWhen))
        terms << wordFor(value) + flagCaption(flag).toLower();
    return terms.isEmpty() ? "Always" : "Only " + terms.join(" and ");
}

QStringList Vocabulary::commonConditions()
{
    QStringList conditions{QString()};
    // Each flag is offered both ways, which with the empty entry makes 13 conditions.
    for (const QString flag : {"graphprint", "pstone", "costlive", "person", "what_brthday", "lttr_date"})
        conditions << flag << '!' + flag;
    return conditions;
}

QString Vocabulary::objectCaption(const ReportObject& object) const
{
    using enum ReportObject::Kind;
    if (object.kind == Line)
        return "Line";
    if (object.kind == Box)
        return boxCaption(object);
    if (object.kind == Picture || object.kind == Chart)
        return object.kind == Picture ? "Picture" : "Chart";

    // Headings are kept apart so that an object holding a heading and its block is named after the
    // block alone. They serve as the caption only when there is nothing else.
    QStringList contents;
    QStringList headings;
    for (const QString& name : object.kind == Field ? namesIn(object.text) : QStringList())
        (name.startsWith("titl") || name.endsWith("_heading") ? headings : contents) << captionOf(name);
    if (!contents.isEmpty() || !headings.isEmpty())
        return (contents.isEmpty() ? headings : contents).join(", ");
    return isBlank(object.text) ? "Empty text" : "“" + object.text.simplified() + "”";
}

} // namespace yp
