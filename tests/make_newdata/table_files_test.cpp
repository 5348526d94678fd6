/*
 * Tests how the text files of the tables are parsed and which faults in their content are
 * reported. Most cases read the shipped rows, spoil one thing and look for the wording of the
 * fault, so they rely on the shipped content, such as 202512 being the last event. The animal
 * years are checked against the session's database as well, which that test alters step by step,
 * each step building on the one before.
 */
#include "make_newdata/content_rules.h"
#include "store/store.h"
#include "support/session_test.h"

namespace yp::test {

using testing::Contains;
using testing::IsEmpty;

TEST(TableFiles, AValueRunsOverIndentedLines)
{
    const auto rows =
        parseTableFile("# Poems\n[001]\npoemcata: Family\npoem:\n  One\n  .\n  Two: three\n\n[002]\n", "f");
    // The heading [002] makes a row even though no field follows it.
    ASSERT_EQ(rows.size(), 2U);
    // A lone dot stands for an empty line, and "Two: three" stays text because it is indented,
    // though it looks like a field.
    EXPECT_EQ(rows[0].fields["poem"], "One\n\nTwo: three");
    EXPECT_EQ(rows[0].fields["poemcata"], "Family");
    EXPECT_THAT(errorFrom([] { parseTableFile("[1]\nstray words", "poem.txt"); }), HasText("poem.txt:2"));
}

TEST(TableFiles, TheBuildRefusesFaultyContent)
{
    // Reads the rows anew at each call, so no damage carries over to the next.
    const auto faultsAfter = [](const QString& table, const std::function<void(std::vector<WrittenRow>&)>& spoil) {
        std::vector<WrittenRow> rows = readTableFiles(sourceFolder() + "/data/tables", table);
        spoil(rows);
        return faultsIn(table, rows).join('\n');
    };
    // The exact comparison also shows that a missing row brings no second fault with it.
    EXPECT_EQ(faultsAfter("event", [](auto& rows) { rows.pop_back(); }), "event has no row 202512.");
    EXPECT_THAT(faultsAfter("songs", [](auto& rows) { rows.push_back(rows.front()); }), HasText("1880 is there twice"));
    EXPECT_THAT(faultsAfter("costlive", [](auto& rows) { rows[0].fields["milk"] = "$1,0.5"; }), HasText("no price"));
    // One character over the limit.
    EXPECT_THAT(faultsAfter("science", [](auto& rows) { rows[0].fields["science"] = QString(266, 'x'); }),
                HasText("longer than 265"));
    EXPECT_THAT(faultsAfter("evntday", [](auto& rows) { rows[0].fields["evntday"] += "\nA year is missing."; }),
                HasText("does not begin with its year"));
    EXPECT_THAT(faultsAfter("evntday", [](auto& rows) { rows[0].fields["evntday"].prepend("2020: Late.\n"); }),
                HasText("comes after 2020"));
    EXPECT_THAT(faultsAfter("event", [](auto& rows) { rows[0].fields["event"] = "One.\nTwo."; }),
                HasText("188001 has only 2 of the 3 events"));
    // A date too early, one too late, one that no calendar has, and one that is not a number.
    for (const char* monthDay : {"0120", "0221", "0230", "2x"}) {
        EXPECT_THAT(faultsAfter("newyear", [&](auto& rows) { rows[0].fields["newyear"] = monthDay; }),
                    HasText("no Lunar New Year of 1879"));
    }
}

using ShippedTables = SessionTest;

TEST_F(ShippedTables, TheBuildRefusesAnAnimalOfTheCalendarYear)
{
    std::vector<WrittenRow> newYears = readTableFiles(sourceFolder() + "/data/tables", "newyear");
    // The unspoilt tables must give no fault, or the later expectations would prove nothing.
    EXPECT_THAT(faultsInAnimalYears(store, newYears), IsEmpty());

    // Without the stored dates the program goes by the calendar year.
    store.database.execute("DELETE FROM newyear WHERE year IN ('1969', '2020')");
    // Both are the last day before Lunar New Year, which fell on 17 February 1969 and 25 January
    // 2020. newYears was read from the files, so it still holds the dates deleted from the store.
    EXPECT_EQ(faultsInAnimalYears(store, newYears).join('\n'),
              "chzodiac: 02/16/1969 gets the Rooster, though it lies in the lunar year of the Monkey.\n"
              "chzodiac: 01/24/2020 gets the Rat, though it lies in the lunar year of the Pig.");

    // The first days of the first year known lie in the lunar year before it.
    store.database.execute("UPDATE chzodiac SET year = replace(year, ' 1878', '')");
    // Contains, not equality, because the rows deleted above are still missing and bring their own
    // faults.
    EXPECT_THAT(faultsInAnimalYears(store, newYears),
                Contains("chzodiac: 01/21/1879 lies in the lunar year that began in 1878, which no animal's years "
                         "hold."));

    newYears.pop_back();
    EXPECT_THAT(faultsInAnimalYears(store, newYears), Contains("newyear has no row 2058, a year of the Tiger."));
}

} // namespace yp::test
