/*
 * Adapts the general editor to tables that rules alone cannot describe, and picks the class for a
 * table. The classes override steps that ContentEditor calls from its own methods: find() and
 * search() for looking up, loadKey() and loadRow() for filling the boxes, prepareSave() and
 * savedNotice() around a save. A search() that corrects boxes after the row is loaded calls the
 * base first, since the base does the loading.
 */
#include "core/content/editors.h"

#include "base/text.h"
#include "core/fill/content_lookup.h"

namespace yp {
namespace {

using namespace std::chrono_literals;

class PricesEditor : public ContentEditor {
    using ContentEditor::ContentEditor;

    std::optional<TextRow> find() const override
    {
        return isBlank(value(srchyr)) ? std::nullopt : ContentEditor::find();
    }

    EditorNotice search() override
    {
        // The base search loads the row over car, so the mark is set after it; it reaches the
        // table only with a SAVE.
        EditorNotice notice = ContentEditor::search();
        if (value(srchyr).toInt() > session().today().year())
            setValue("car", "NEEDS UPDATE");
        return notice;
    }

    EditorNotice next() override
    {
        const EditorNotice notice = ContentEditor::next();
        // Past the last row no row is current, so previous() goes to the last one. On an empty
        // table the base already says "At the end", and that is passed on.
        return notice.text.isEmpty() && !current() ? previous() : notice; // it stays on the last row
    }
};

class DayEventsEditor : public ContentEditor {
    using ContentEditor::ContentEditor;

    bool searchesOnLeaving(const QString& name) const override
    {
        // With the day still blank the key would be only half complete, so leaving the month does
        // not search yet.
        return !(name == srchmo && isBlank(value(srchday))) && ContentEditor::searchesOnLeaving(name);
    }

    EditorNotice search() override
    {
        EditorNotice notice = ContentEditor::search();
        // The rules of evntday add no rows, so standOn() has left the boxes as they were.
        if (!current())
            loadRow(); // empty: another day's events must not stand under a day that has none
        return notice;
    }
};

class StoneEditor : public ContentEditor {
    using ContentEditor::ContentEditor;

    EditorNotice search() override
    {
        EditorNotice notice = ContentEditor::search();
        // Without a row, loadKey() would blank the month that was typed.
        if (current())
            loadKey();
        return notice;
    }
};

class SignEditor : public ContentEditor {
    using ContentEditor::ContentEditor;

    std::optional<TextRow> find() const override { return signFor(table(), joined(rules().key)); }

    EditorNotice activate() override
    {
        if (!the_date().isValid())
            searchValuesFrom(session().today());
        return ContentEditor::activate();
    }

    EditorNotice prepareSave() override
    {
        for (const char* column : {"sign", "start_date", "end_date"})
            setValue(column, value(column).trimmed());
        // A leap year lets 0229 pass, as 20000229 is a date.
        const QString leapYear = "2000";
        if (dateFromKey(leapYear + value("start_date")).isValid() &&
            dateFromKey(leapYear + value("end_date")).isValid())
            return {};
        return {"The start and end dates must each be a month and day, such as 0321."};
    }
};

class TermEditor : public ContentEditor {
    using ContentEditor::ContentEditor;

    std::optional<TextRow> find() const override
    {
        // Each part keeps its width when blank: 2001 without month and day becomes 2001 and four
        // blanks, where joined() would close the gap.
        return termFor(table(), value(srchyr).leftJustified(4) + value(srchmo).leftJustified(2) +
                                    value(srchday).leftJustified(2));
    }

    void loadRow() override
    {
        ContentEditor::loadRow();
        // 20010120 fills startyear with 2001, startmo with 01 and startday with 20; prepareSave()
        // joins them again.
        split(value("yr_mo_day"), termStart_);
    }

    EditorNotice prepareSave() override
    {
        if (!dateFromKey(joined(termStart_)).isValid())
            return {"The inauguration date must be a calendar date."};
        setValue("yr_mo_day", joined(termStart_));
        return {};
    }

    const QStringList termStart_{startyear, startmo, startday};
};

class WeekdayEditor : public ContentEditor {
    using ContentEditor::ContentEditor;

    EditorNotice open() override
    {
        searchValuesFrom(the_date().isValid() ? the_date() : QDate(1901, 1, 1));
        return {}; // the activation that follows searches
    }

    EditorNotice search() override
    {
        // On the way from one date to another the boxes may hold none; the weekday shown then stays.
        if (const QDate date = searchedDate(); date.isValid()) {
            // 1 January 1901, a Tuesday, gives 3.
            setValue(daypick, QString::number(weekdayNames().indexOf(weekdayName(date)) + 1));
            return ContentEditor::search();
        }
        standOn(current());
        return {};
    }

    std::optional<TextRow> find() const override { return rowForDate(table(), searchedDate()); }

    // With the weekday included, choosing another one after a failed save counts as a change and
    // searches again.
    QStringList searchValues() const override { return ContentEditor::searchValues() << daypick; }

    bool searchesOnLeaving(const QString& name) const override
    {
        // A weekday chosen finds its row as a date does.
        return ContentEditor::searchesOnLeaving(name == daypick ? rules().key.first() : name);
    }

    EditorNotice leave(const QString& name) override
    {
        if (name != daypick)
            return ContentEditor::leave(name);
        if (!searchesOnLeaving(name))
            return {};
        // 3 leads to index 2, Tuesday; a blank choice gives index -1, for which value() returns an
        // empty name. The date boxes are not changed to match.
        standOn(table().seek(weekdayNames().value(value(daypick).toInt() - 1)));
        return {current() ? "" : "Day is not in database"};
    }

    EditorNotice savedNotice() const override { return {ContentEditor::savedNotice().text}; }

    QDate searchedDate() const { return dateFromKey(joined(rules().key)); }
};

class AnimalEditor : public ContentEditor {
    using ContentEditor::ContentEditor;

    EditorNotice open() override
    {
        // Searches at once, because the activation of this table keeps the boxes as they are.
        setValue(srchyr, animalYear(table().sibling("newyear"), the_date()));
        return search();
    }

    std::optional<TextRow> find() const override { return animalFor(table(), value(srchyr)); }

    EditorNotice search() override
    {
        EditorNotice notice = ContentEditor::search();
        // In a key that runs 190019121924, the year 1912 stands at 4, and stepping to a row with
        // 190119131925 then shows 1913. A year that is not found gives -1, raised to 0.
        locn = std::max<qsizetype>(0, currentKey().indexOf(value(srchyr)));
        loadKey();
        return notice;
    }

    void loadKey() override { split(currentKey().mid(locn), rules().key); }

    EditorNotice savedNotice() const override { return {ContentEditor::savedNotice().text, true, 1500ms}; }

    qsizetype locn = 0; ///< where the year shown stands in its list; stepping shows the year at the same place
};

} // namespace

// The index plus one is the number in daypick, and the names are sought as keys in the table, so
// order and spelling both matter.
QStringList weekdayNames()
{
    return {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
}

std::unique_ptr<ContentEditor> makeContentEditor(const Session& session, const QString& table)
{
    const EditorRules rules = editorRules(table);
    if (rules.table == "costlive")
        return std::make_unique<PricesEditor>(session, rules);
    if (rules.table == "evntday")
        return std::make_unique<DayEventsEditor>(session, rules);
    if (rules.table == "stone")
        return std::make_unique<StoneEditor>(session, rules);
    if (rules.table == "zodiac")
        return std::make_unique<SignEditor>(session, rules);
    if (rules.table == "presvp")
        return std::make_unique<TermEditor>(session, rules);
    if (rules.table == "day")
        return std::make_unique<WeekdayEditor>(session, rules);
    if (rules.table == "chzodiac")
        return std::make_unique<AnimalEditor>(session, rules);
    return std::make_unique<ContentEditor>(session, rules);
}

} // namespace yp
