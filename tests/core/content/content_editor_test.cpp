/*
 * Drives the content editors as a user would: open one on a table for a date, type into fields,
 * step through rows and save, then compare the notices, the field values and the stored rows. open
 * puts the date on the page before it makes the editor, because the date decides the starting row.
 * enter types a value and leaves the field, whereas a bare setValue changes the value without
 * leaving. The editor pointer is empty until open runs, and each further open replaces the editor.
 */
#include "core/content/editors.h"
#include "core/fill/content_lookup.h"
#include "support/session_test.h"

namespace yp::test {

class ContentEditing : public SessionTest {
protected:
    /// These give the editor's notice.
    QString open(const QString& table, QDate date = {1950, 7, 4})
    {
        state.page.the_date = date;
        editor = makeContentEditor(session, table);
        // Opening and activating can both give a notice. They are joined, so an empty result means
        // that both were silent.
        const QString atOpening = editor->open().text;
        return atOpening + editor->activate().text;
    }

    QString enter(const QString& name, const QString& text)
    {
        editor->setValue(name, text);
        return editor->leave(name).text;
    }

    QString value(const QString& name) const { return editor->value(name); }
    // Counts the rows in the store and not in the editor, so it shows whether a save really added
    // one.
    std::size_t rowCount() { return store.table(editor->rules().table).rows().size(); }

    std::unique_ptr<ContentEditor> editor;
};

TEST_F(ContentEditing, EveryEditorOpensOnTheRowThatPrints)
{
    for (const QString table : {"event", "sports", "science", "entrtain", "movies", "songs", "costlive", "dow",
                                "birthday", "evntday", "stone", "zodiac", "presvp", "day", "chzodiac"}) {
        // The first two dates lie on either side of a change of president, the third is a leap day
        // and the last is the end of a year.
        for (const QDate date : {QDate(1953, 1, 19), QDate(1953, 1, 20), QDate(2024, 2, 29), QDate(1999, 12, 31)}) {
            EXPECT_EQ(open(table, date), "") << table;
            const TextRow printed = rowForDate(store.table(table), date).value();
            for (const QString& column : editor->rules().edited)
                EXPECT_EQ(value(column), printed[column]) << table;
        }
    }
}

TEST_F(ContentEditing, WithoutADateEachStartsAtItsOwnPlace)
{
    for (const auto& [table, name, start] : {std::tuple{"event", srchyr, "1880"},
                                             {"birthday", srchday, "01"},
                                             {"zodiac", "sign", "Gemini"},
                                             {"presvp", startyear, "1877"},
                                             {"day", daypick, "3"},
                                             {"chzodiac", srchyr, "1879"}}) {
        // The empty braces give an invalid date, so the editor has no row to look for and falls
        // back on its own start.
        EXPECT_EQ(open(table, {}), "");
        EXPECT_EQ(value(name), start) << table;
    }
}

TEST_F(ContentEditing, SteppingPassesOneStateBeyondEitherEnd)
{
    open("stone", {1950, 12, 1});
    EXPECT_EQ(editor->next().text, "");
    // The first step past December shows blank fields without a notice. Only the second step
    // reports the end, and a save from the blank state adds no row.
    EXPECT_EQ(value(srchmo) + value("stone"), "");
    EXPECT_EQ(editor->next().text, "At the end");
    EXPECT_EQ(editor->save().text, "Information not in database");
    EXPECT_EQ(rowCount(), 12u);
    editor->previous();
    EXPECT_EQ(value(srchmo), "12");

    enter(srchmo, "");
    // From an emptied month the step back lands on 01. One more gives the notice, and the step
    // forward after it shows 02.
    EXPECT_EQ(editor->previous().text, "");
    EXPECT_EQ(value(srchmo), "01");
    EXPECT_EQ(editor->previous().text, "At the beginning");
    editor->next();
    EXPECT_EQ(value(srchmo), "02");

    store.database.execute("DELETE FROM event");
    open("event", {});
    EXPECT_EQ(editor->next().text, "At the end");
    EXPECT_EQ(editor->previous().text, "At the beginning");
}

TEST_F(ContentEditing, ARowIsAddedOnceUnderAWholeKeyAndOnlyWhenItIsAbsent)
{
    EXPECT_EQ(open("event", {2150, 7, 4}), "Year is not in database");
    const std::size_t shipped = rowCount();
    enter(srchmo, "5");
    // The first pass adds the row for May 2150 and the second overwrites it, which is why the
    // count at the end has grown by one.
    for (const QString text : {"first", "second"}) {
        editor->setValue("event", text);
        EXPECT_EQ(editor->save().text, "Record saved");
        EXPECT_EQ(store.table("event").find("215005").value()["event"], text);
    }

    enter(srchmo, "6");
    enter(srchyr, "1950");
    editor->save();
    enter(srchmo, "");
    // An emptied month shows January's key, but saving is still refused because the key was not
    // entered whole.
    EXPECT_EQ(value("event_moyr"), "195001");
    EXPECT_EQ(editor->save().text, "You must include a year in the top field.");
    EXPECT_EQ(rowCount(), shipped + 1);
}

TEST_F(ContentEditing, ADayWithoutEventsShowsNoOtherDaysTextAndCannotBeAdded)
{
    open("evntday");
    // The day is cleared first, so that leaving the month field does not look up a date made of
    // the new month and the old day.
    editor->setValue(srchday, "");
    EXPECT_EQ(enter(srchmo, "2"), "");
    EXPECT_EQ(enter(srchday, "30"), "Information not in database");
    EXPECT_EQ(value("evntday"), "");
    EXPECT_EQ(editor->save().text, "Information not in database");
    EXPECT_EQ(rowCount(), 366u);
    // February 30 has no row to step back from, so the editor goes to the last day of the table,
    // December 31.
    EXPECT_EQ(editor->previous().text, "");
    EXPECT_EQ(value(srchmo) + value(srchday), "1231");
    EXPECT_EQ(value("evntday"), store.table("evntday").find("1231").value()["evntday"]);
}

TEST_F(ContentEditing, PricesStayOnTheLastYearAndMarkLaterOnes)
{
    const QString lastYear = store.table("costlive").last()->key();
    open("costlive", {lastYear.toInt(), 1, 1});
    // Stepping on from the last year is silent and stays there. The notice appears only after a
    // later year has been typed.
    EXPECT_EQ(editor->next().text, "");
    EXPECT_EQ(value(srchyr), lastYear);
    enter(srchyr, "2150");
    EXPECT_EQ(value("car"), "NEEDS UPDATE");
    EXPECT_EQ(editor->next().text, "At the end");
    enter(srchyr, "");
    EXPECT_EQ(value("milk"), "");
}

TEST_F(ContentEditing, OnlyACalendarDateBecomesTheKeyOfASignOrTerm)
{
    // The wrong values are an empty date, one with three digits, July 32, an empty year and April
    // 31.
    for (const auto& [table, name, wrong] : {std::tuple{"zodiac", "start_date", ""},
                                             {"zodiac", "start_date", "621"},
                                             {"zodiac", "end_date", "0732"},
                                             {"presvp", startyear, ""},
                                             {"presvp", startday, "31"}}) {
        open(table, {1946, 7, 4}); // in a term that began in April
        const TextRow before = rowForDate(store.table(table), state.page.the_date).value();
        editor->setValue(name, wrong);
        EXPECT_THAT(editor->save().text, HasText("must")) << name;
        // Looking the row up again by date shows that the refused save left its key alone.
        EXPECT_EQ(rowForDate(store.table(table), state.page.the_date).value().key(), before.key());
    }

    open("presvp", {1946, 7, 4});
    enter(startyear, "1962");
    enter(startday, "1");
    editor->save();
    // The month was not touched, so year 1962 and day 1 join the old 04 to form 19620401. The row
    // then sorts just before the term that began in 1963.
    EXPECT_THAT(store.table("presvp").find("19620401").value()["presveep"], HasText("Truman"));
    editor->next();
    EXPECT_EQ(value(srchyr), "1963");
}

TEST_F(ContentEditing, TheAnimalsEditorOpensOnTheLunarYearOfTheDate)
{
    // The lunar new year of 1969 fell in the middle of February, so January 10 still belongs to
    // 1968.
    open("chzodiac", {1969, 1, 10});
    EXPECT_EQ(value(srchyr) + value("animal"), "1968Monkey");
    open("chzodiac", {1969, 2, 20});
    EXPECT_EQ(value(srchyr) + value("animal"), "1969Rooster");
}

TEST_F(ContentEditing, AnimalsStepAlongTheSamePlaceOfTheirLists)
{
    open("chzodiac", {1948, 6, 1});
    editor->next();
    EXPECT_EQ(value(srchyr) + value("animal"), "1949Ox");
    enter(srchyr, "2999");
    editor->next();
    // From 2999 the step leads round to 1880, the year after the 1879 on which this editor opens
    // without a date.
    EXPECT_EQ(value(srchyr), "1880");
}

TEST_F(ContentEditing, TheYearLimitFollowsTheClockOrALaterOccasion)
{
    open("movies");
    // The page's date is in 1950, so the clock's year is the later one and sets the limit. In 2040
    // the page's year wins.
    EXPECT_EQ(editor->yearLimit(), 2025);
    open("day", {2040, 1, 1});
    EXPECT_EQ(editor->yearLimit(), 2040);
    open("sports");
    EXPECT_EQ(editor->yearLimit(), std::nullopt);
}

} // namespace yp::test
