/*
 * Walks a content table row by row, and turns the current row into working values and back.
 * current_ changes only in standOn(), which also clears add_rec and atBeginning_, so a caller that
 * wants one of them set does so afterwards. Search values travel as digits of fixed width: pad()
 * completes a box that is left, joined() makes the key, split() takes one apart. save() copies the
 * edited values into a row, stores it, and then checks how it prints.
 */
#include "core/content/content_editor.h"

#include "base/text.h"
#include "core/content/block_room.h"
#include "core/fill/content_lookup.h"

#include <map>

namespace yp {
namespace {

int digitsOf(const QString& name)
{
    return name == srchyr || name.endsWith("year") ? 4 : 2;
}

} // namespace

// The table is opened through rules_, since the parameter has been moved from by then; rules_ must
// stay declared before table_.
ContentEditor::ContentEditor(const Session& session, EditorRules rules)
    : session_(session), rules_(std::move(rules)), table_(session.store.table(rules_.table))
{
}

// Without an occasion date its year() is 0, so today's year is the limit.
std::optional<int> ContentEditor::yearLimit() const
{
    return rules_.limitsYear ? std::optional(std::max(session_.today().year(), the_date().year())) : std::nullopt;
}

EditorNotice ContentEditor::open()
{
    if (!the_date().isValid()) {
        stepTo(table_.first());
        return {};
    }
    searchValuesFrom(the_date());
    standOn(rowForDate(table_, the_date()));
    return {!current_ && rules_.notFoundAtOpening ? rules_.notFound : QString()};
}

EditorNotice ContentEditor::activate()
{
    using enum EditorRules::Activation;
    if (rules_.activation == SearchesAgain)
        return search();
    if (rules_.activation == ReloadsRowAndKey)
        loadKey();
    if (rules_.activation != KeepsTyping)
        loadRow();
    return {};
}

EditorNotice ContentEditor::leave(const QString& name)
{
    pad(name);
    return searchesOnLeaving(name) ? search() : EditorNotice{};
}

bool ContentEditor::searchesOnLeaving(const QString& name) const
{
    // Both sides are padded, so 3 and 03 are the same month whether or not leave() has padded the
    // box yet.
    const auto asSaved = [this] {
        return std::ranges::all_of(searchValues(),
                                   [this](const QString& each) { return savedUnder_.value(each) == padded(each); });
    };
    return rules_.key.contains(name) && !(unstored_ && asSaved());
}

void ContentEditor::keepUnstoredChanges()
{
    for (const QString& name : searchValues())
        setValue(name, savedUnder_.value(name));
}

EditorNotice ContentEditor::search()
{
    standOn(find());
    add_rec = !current_ && rules_.adds;
    return {current_ ? QString() : rules_.notFoundBySearch};
}

EditorNotice ContentEditor::next()
{
    if (!current_)
        return {"At the end"};
    stepTo(table_.after(*current_));
    return {};
}

EditorNotice ContentEditor::previous()
{
    const std::optional<TextRow> row = current_ ? table_.before(*current_) : table_.last();
    if (atBeginning_ || (!row && !current_))
        return {"At the beginning"};
    // PREVIOUS on the first row reloads it and sets the flag; only the next press is told of the
    // beginning. stepTo() clears the flag, so it is set last.
    stepTo(row ? row : current_);
    atBeginning_ = !row;
    return {};
}

EditorNotice ContentEditor::save()
{
    if (rules_.adds && std::ranges::any_of(rules_.key, [this](const QString& name) { return isBlank(value(name)); }))
        return {rules_.incompleteKey};
    if (!current_ && !add_rec)
        return {rules_.notFound};
    // prepareSave() may rewrite working values, so it comes before they are copied into the row.
    if (EditorNotice objection = prepareSave(); !objection.text.isEmpty())
        return objection;

    TextRow row = current_.value_or(table_.blankRow());
    if (add_rec)
        row.set(row.columns().first(), joined(rules_.key));
    for (const QString& column : rules_.edited)
        row.set(column, rules_.trims ? value(column).trimmed() : value(column));
    // The write may throw, so the flag and the padded search values are set before it, for
    // searchesOnLeaving() and keepUnstoredChanges().
    unstored_ = true; // until the row is in the table
    savedUnder_.clear();
    for (const QString& name : searchValues())
        savedUnder_.insert(name, padded(name));
    table_.save(row);
    unstored_ = false;
    // Clears add_rec, so another SAVE starts from this row instead of a blank one, and shows the
    // values as stored.
    standOn(row);
    if (!rules_.printsAsTyped)
        return savedNotice();
    if (const std::optional<QString> inUse = cutByTheTemplateInUse(session_, rules_.table, dateOfRow())) {
        return {.text = savedNotice().text + ".\n\nThis text is too long for its place on “" + *inUse +
                        "”, the template in use, which shows only its first part, ending in “…”.",
                .warns = true};
    }
    if (cutEvenInTheLargestBlock(session_, rules_.table, row[rules_.edited.first()])) {
        return {.text = savedNotice().text + ".\n\nThis text is too long for the largest block that prints it, "
                                             "which shows only its first part, ending in “…”.",
                .warns = true};
    }
    return savedNotice();
}

// With the occasion on 31 January, the key 199802 gives 28 February 1998: the day is the
// occasion's, cut to the length of the month.
QDate ContentEditor::dateOfRow() const
{
    // The parts of the occasion date that the key does not hold, so that the rest of the page is the occasion's.
    const QDate occasion = the_date().isValid() ? the_date() : session_.today();
    std::map<QString, int> parts{{srchyr, occasion.year()}, {srchmo, occasion.month()}, {srchday, occasion.day()}};
    qsizetype position = 0;
    for (const QString& name : rules_.key) {
        parts[name] = currentKey().mid(position, digitsOf(name)).toInt();
        position += digitsOf(name);
    }
    const int leapYear = 2000;
    if (rules_.key.contains(srchday) && !QDate::isValid(parts[srchyr], parts[srchmo], parts[srchday]))
        parts[srchyr] = leapYear; // the 29th of February
    const QDate month(parts[srchyr], parts[srchmo], 1);
    return month.addDays(std::min(parts[srchday], month.daysInMonth()) - 1);
}

void ContentEditor::loadKey()
{
    split(currentKey(), rules_.key);
}

void ContentEditor::loadRow()
{
    // The values of a failed save are replaced here, so none are left to keep.
    unstored_ = false;
    const TextRow row = current_.value_or(table_.blankRow());
    for (const QString& column : row.columns())
        setValue(column, row[column]);
}

void ContentEditor::standOn(std::optional<TextRow> row)
{
    current_ = std::move(row);
    atBeginning_ = add_rec = false;
    if (current_ || rules_.adds)
        loadRow();
}

void ContentEditor::stepTo(std::optional<TextRow> row)
{
    standOn(std::move(row));
    loadKey();
    // At the end position standOn() leaves the boxes alone where no row can be added; stepping
    // there has to blank them.
    loadRow();
}

void ContentEditor::searchValuesFrom(QDate date)
{
    split(yearMonthDayKey(date), {srchyr, srchmo, srchday});
}

QString ContentEditor::padded(const QString& name) const
{
    const QString typed = value(name);
    return isBlank(typed) ? QString() : zeroPadded(static_cast<int>(leadingNumber(typed)), digitsOf(name));
}

// 20010120 gives 2001, 01 and 20; a key that is too short leaves the remaining values empty.
void ContentEditor::split(const QString& key, const QStringList& names)
{
    qsizetype position = 0;
    for (const QString& name : names) {
        setValue(name, key.mid(position, digitsOf(name)));
        position += digitsOf(name);
    }
}

// Adds no zeros: 3 and 5 give 35, not 0305, so the values must be padded before.
QString ContentEditor::joined(const QStringList& names) const
{
    QString key;
    for (const QString& name : names)
        key += value(name).trimmed();
    return key;
}

} // namespace yp
