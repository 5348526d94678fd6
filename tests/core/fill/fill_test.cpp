/*
 * Checks how fillReportVariables turns a template's slot codes and a date into the texts of a
 * page, and how rowForDate finds the table row behind them. The helper fill catalogues a new
 * template with the given codes, makes it the current one, sets the date and runs the fill. All
 * fills of a test write to the same page variables, so a test can also see what an earlier fill
 * leaves behind. The expected values come partly from the shipped tables and partly from rows a
 * test sets first.
 */
#include "base/dates.h"
#include "core/fill/content_lookup.h"
#include "core/fill/fill.h"
#include "support/session_test.h"

namespace yp::test {

class Fill : public SessionTest {
protected:
    /// Fills a template of that kind with these slot codes.
    const ReportVariables& fill(const QString& cardtype, const QStringList& codes, QDate date)
    {
        // The counter gives each call a name of its own (T1, T2 and so on), so one test can fill
        // several templates without two entries sharing a name.
        TemplateEntry entry{.scrnname = QString("T%1").arg(++templates_), .cardtype = cardtype};
        // slotCodes holds pointers to members, so the codes go into the entry's slot fields in
        // order, and the fields past the end of the list stay empty.
        for (int i = 0; i < codes.size(); ++i)
            entry.*TemplateEntry::slotCodes[i] = codes[i];
        store.scrntabl.add(entry);
        state.current.m_scrnname = entry.scrnname;
        state.page.the_date = date;
        fillReportVariables(session);
        return state.page.variables;
    }

    QString valueFor(const QString& table, QDate date, const QString& column)
    {
        return rowForDate(store.table(table), date).value()[column];
    }

private:
    int templates_ = 0;
};

TEST_F(Fill, PositionedTablesFindTheRowThatHoldsTheDate)
{
    // Capricorn runs over the end of the year, so both a December and a January date must find its
    // row.
    EXPECT_EQ(valueFor("zodiac", {1950, 12, 25}, "sign"), "Capricorn");
    EXPECT_EQ(valueFor("zodiac", {1950, 1, 19}, "sign"), "Capricorn");
    EXPECT_EQ(valueFor("zodiac", {1950, 1, 20}, "sign"), "Aquarius");
    EXPECT_THAT(valueFor("presvp", {1974, 8, 8}, "presveep"), HasText("Nixon"));
    EXPECT_THAT(valueFor("presvp", {1974, 8, 9}, "presveep"), testing::Not(HasText("Nixon")));
    // A date before the first row falls back to that row instead of finding nothing; the Chinese
    // zodiac does the same for 1700 below.
    EXPECT_THAT(valueFor("presveep", {1700, 1, 1}, "presveep"), HasText("Hayes"));
    EXPECT_EQ(valueFor("chzodiac", {1964, 6, 1}, "animal"), "Dragon");
    // An animal's year begins at the Lunar New Year: 17 February in 1969, 25 January in 2020.
    EXPECT_EQ(valueFor("chzodiac", {1969, 2, 16}, "animal"), "Monkey");
    EXPECT_EQ(valueFor("chzodiac", {1969, 2, 17}, "animal"), "Rooster");
    EXPECT_EQ(valueFor("chzodiac", {2020, 1, 24}, "animal"), "Pig");
    EXPECT_EQ(valueFor("chzodiac", {2020, 1, 25}, "animal"), "Rat");
    EXPECT_EQ(valueFor("chzodiac", {1700, 6, 1}, "animal"), store.table("chzodiac").first().value()["animal"]);
    EXPECT_EQ(valueFor("day", {1950, 7, 4}, "day"), "Tuesday");

    // 2000 is a leap year, so the loop also proves that 29 February has a sign.
    for (QDate day(2000, 1, 1); day.year() == 2000; day = day.addDays(1))
        EXPECT_TRUE(rowForDate(store.table("zodiac"), day)) << day.toString();
}

TEST_F(Fill, EveryDayHasTheAnimalOfItsLunarYear)
{
    // The animals take their turns from a year of the Rat, whatever the lists say.
    const QStringList animals{"Rat",   "Ox",   "Tiger",  "Rabbit",  "Dragon", "Snake",
                              "Horse", "Goat", "Monkey", "Rooster", "Dog",    "Pig"};
    const std::vector<TextRow> newYears = store.table("newyear").rows();
    ASSERT_FALSE(newYears.empty());
    const TextTable chzodiac = store.table("chzodiac");
    QStringList wrong;
    for (const TextRow& newYear : newYears) {
        const int year = newYear.key().toInt();
        // The key is the year and the column holds month and day, so 1969 and 0217 join to
        // 19690217.
        const QDate firstDay = dateFromKey(newYear.key() + newYear["newyear"]);
        // The animal can change only where the calendar year or the lunar year does.
        for (const QDate day : {QDate(year, 1, 1), firstDay.addDays(-1), firstDay, QDate(year, 12, 31)}) {
            const int lunarYear = day < firstDay ? year - 1 : year;
            // 1900 is a year of the Rat, index 0. The remainder is negative for earlier years, so
            // 12 is added before the second remainder: 1879 gives -21, then -9, then 3, the
            // Rabbit.
            const QString expected = animals[((lunarYear - 1900) % 12 + 12) % 12];
            // Wrong days are collected, not asserted one by one, so that a failure lists them all
            // together.
            if (const QString animal = rowForDate(chzodiac, day).value()["animal"]; animal != expected)
                wrong << formatDate(day) + ' ' + animal;
        }
    }
    EXPECT_EQ(newYears.front().key(), "1879");
    EXPECT_THAT(wrong, testing::IsEmpty());
}

TEST_F(Fill, ACertificateGetsItsBlocksHeadingsAndMessage)
{
    setContent("evntday", "0720", "evntday", "1969: The Moon.");
    // The stored name has a small first letter and a trailing space; the block must show it as
    // "Van Gogh".
    setContent("birthday", "0720", "person1", "van Gogh ");
    storeMessage(store, "With love");
    Category sports = store.dbfs.byHeading("Sports").value();
    sports.newdbf = "On the Field";
    store.dbfs.update(sports);

    const ReportVariables& page = fill(
        "CERT", {"txt612_102", "TXT340_107", "txt340_211", "txt340_305", "txt204_303", "txt100_115"}, {1969, 7, 20});

    EXPECT_EQ(page.txt612_1, "1969: The Moon.");
    EXPECT_EQ(page.titl612_1, "Events of the Day");
    EXPECT_EQ(page.titl340_1, "On the Field");
    EXPECT_TRUE(page.txt340_2.startsWith("Cancer\n"));
    EXPECT_EQ(page.txt340_3, "Midnight Cowboy\nJohn Wayne-True Grit\nMaggie Smith-The Prime of Miss Jean Brodie");
    EXPECT_TRUE(page.txt204_3.startsWith("Van Gogh\n"));
    EXPECT_TRUE(page.txt100_1.startsWith("In the White House - President Richard Nixon"));
    // The stored message needs no slot code. On a certificate it goes to txt340_4, on a card to
    // txt102_2.
    EXPECT_EQ(page.txt340_4, "With love");
    EXPECT_EQ(page.txt015_1 + ' ' + page.txt015_2, "Ruby Cancer");

    // Not only the page maker: the certificate screen fills without building the date line.
    store.sysinfo.change([](Settings& settings) { settings.pstone = 0; });
    const ReportVariables& withoutStone = fill("CERT", {"txt340_305"}, {1969, 7, 20});
    EXPECT_EQ(withoutStone.txt015_1 + withoutStone.txt015_2, "");

    EXPECT_THAT(fill("CERT", {"txt340_305"}, {1927, 5, 1}).txt340_3, HasText("will begin in 1927"));
    // Two line breaks mean three lines, as for 1969 above: 1928 already has its awards, while 1927
    // gets only a sentence about them.
    EXPECT_EQ(fill("CERT", {"txt340_305"}, {1928, 5, 1}).txt340_3.count('\n'), 2);
}

TEST_F(Fill, BlocksWithoutASlotPrintUnderTheirRenamedHeadings)
{
    store.database.execute("UPDATE dbfs SET newdbf = 'Our ' || dbfname");
    const ReportVariables& page = fill("CERT", {}, {1969, 7, 20});
    EXPECT_EQ(page.science_heading, "Our Science");
    EXPECT_EQ(page.birthdays_heading, "Our Birthday");
}

TEST_F(Fill, PricesOfNowComeFromTheLatestCompleteYear)
{
    // 2026 gets a milk price and nothing else, so the year is not complete and the block of
    // current prices goes back to 2025.
    setContent("costlive", "2026", "milk", "$9.99");
    clock.date = {2027, 1, 1};
    const ReportVariables& page = fill("CERT", {"txt204_104"}, {1700, 1, 1});
    // 1700 has no prices, yet the block keeps its seven line breaks.
    EXPECT_EQ(page.txt204_1, QString(7, '\n'));
    EXPECT_TRUE(page.txt204_2.startsWith("2025\n$"));
    // The single values follow the clock instead: cyear is 2027, and cmilk is empty because that
    // year has no price.
    EXPECT_EQ(page.cyear, "2027");
    EXPECT_EQ(page.cmilk, "");
}

TEST_F(Fill, ACardsDescriptionIsFilledOnceANameAndByItsSpans)
{
    setContent("costlive", "1950", "milk", " $0.83 ");
    setContent("costlive", "2030", "milk", "$5");
    setContent("costlive", "2030", "car", "$9");
    // CMILK must become the $5 of 2030, not a C followed by the 1950 price, and the digits after
    // it vanish with the name. The second MILK stays as a word because a price name is filled
    // once, while both YEARs turn into 1950.
    setContent("desc", "04007", "desc", "YEAR MILK/CMILK12/MILK CAR CCAR1. CYEAR YEAR");
    storeMessage(store, "With love");

    const ReportVariables& page = fill("CARD", {"txt612_104007"}, {1950, 3, 1});
    EXPECT_EQ(page.txt612_1, "1950 $0.83/$5/MILK " + valueFor("costlive", {1950, 1, 1}, "car") + " $9. 2030 1950");
    EXPECT_EQ(page.txt102_2, "With love");
}

TEST_F(Fill, BrokenSlotsLeaveTheirBlocksAsTheyWere)
{
    // The same word in three blocks shows below that a code that leads nowhere leaves its block
    // alone instead of blanking it.
    state.page.variables.txt612_1 = state.page.variables.txt340_1 = state.page.variables.txt204_1 = "earlier";
    prompts.expectWaitingNotice("Information not found. Reload the software.");
    prompts.expectWaitingNotice("Description record not found. Reload Software.");

    const ReportVariables& page =
        fill("CARD", {"txt612_117999", "txt340_106999", "txt204_199", "nonsense07", "txt612_218001"}, {1950, 3, 1});
    EXPECT_EQ(page.txt612_1 + page.txt340_1 + page.txt204_1, "earlierearlierearlier");
    // The heading is set even though the description 06999 does not exist and the block keeps its
    // old text.
    EXPECT_EQ(page.titl340_1, "Songs");
    // The last code is sound and must still be filled after four that are not.
    EXPECT_EQ(page.txt612_2, store.table("greeting").first().value()["greeting"]);
    EXPECT_EQ(page.titl612_2, " ");
}

TEST_F(Fill, NoDateBlanksTheSlots)
{
    // This first fill puts real text into the slots, so that the fill without a date has something
    // to blank.
    fill("CERT", {"txt612_101", "txt204_104"}, {1950, 3, 1});
    const ReportVariables& page = fill("CERT", {"txt612_101", "txt204_104"}, {});
    // Each of the four variables holds one space, not an empty string.
    EXPECT_EQ(page.txt612_1 + page.titl612_1 + page.txt204_1 + page.txt204_2, "    ");
    // The sign belongs to 1 March 1950 and remains from the first fill; only the slots are
    // blanked.
    EXPECT_EQ(page.txt015_2, "Pisces");
}

} // namespace yp::test
