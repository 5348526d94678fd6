/*
 * Runs searchRecipients over four recipients whose fields differ just enough to tell the criteria
 * apart. An accepted search replaces the name list, clears the marks and returns a number; a
 * refused one returns nullopt and leaves list, marks and search text as they were. The duplicate
 * search takes the same entry point but has its own rules for counting.
 */
#include "core/recipients/search.h"
#include "support/session_test.h"

namespace yp::test {

using enum Criterion;

class Searching : public SessionTest {
protected:
    Searching()
    {
        prompts.allowNotices("Searching...");
        addRecipient("Ann Lee", {1950, 12, 15}, [](Recipient& ann) {
            ann.gender = "Female";
            // The leading blank must not matter: a search for cities starting with "san" still
            // finds this one.
            ann.city = " San Diego";
            ann.state = "CA";
            ann.addr1 = "ann@example.org";
            ann.anniv_date = {1975, 3, 31};
        });
        addRecipient("Joanne O'Hara", {2016, 1, 15}, [](Recipient& joanne) {
            joanne.gender = "male";
            joanne.city = "Pleasanton";
            joanne.usr_def_de = "100% \"Retired\"";
            joanne.othr_date = {2020, 2, 29};
        });
        addRecipient("ÉMILE Zoë", {1980, 6, 20}, [](Recipient& emile) {
            emile.gender = "Male";
            emile.city = "Évry";
            emile.zip = "91000";
            emile.country = "France";
            emile.lastprint = {2025, 6, 14};
        });
        // Bo has no dates, and his city of blanks counts as empty when a search asks for missing
        // values.
        addRecipient("Bo", {}, [](Recipient& bo) { bo.city = "  "; });
    }

    /// The first names of the name list.
    QString listed()
    {
        // First names alone keep the expected lists short, and as they hold no blanks the lists
        // can be split again to count them.
        QStringList found;
        for (const QString& name : names(RecipientSet::Listed))
            found << name.section(' ', 0, 0);
        return found.join(' ');
    }
};

TEST_F(Searching, EachCriterionListsExactlyItsMatchesAndUnmarksEveryone)
{
    // Names match anywhere, whatever the case and outer blanks, while % and _ stand for
    // themselves. A city must start with the text. Dates compare by month and day unless both ends
    // have a year: 12/15 to 01/15 runs over the new year, and in 01/15/2020 to 06/20 the year is
    // ignored. With both years given, 01/15/2016 to 06/20/1980 is an empty range. no_bdate asks
    // for recipients whose searched field is empty, but changes nothing for Reminder, and with All
    // it lists all four.
    const std::vector<std::pair<Search, QString>> cases{
        {{Name, " aNN "}, "Ann Joanne"},
        {{Name, "émile zoË"}, "ÉMILE"},
        {{Name, "'"}, "Joanne"},
        {{Name, "%"}, ""},
        {{Name, "A_n"}, ""},
        {{OwnDateDescription, "% \"re"}, "Joanne"},
        {{City, "san"}, "Ann"},
        {{City, "év"}, "ÉMILE"},
        {{City, "San Diego Bay"}, ""},
        {{Criterion::State, "c"}, "Ann"},
        {{Zip, "91"}, "ÉMILE"},
        {{Country, "fr"}, "ÉMILE"},
        {{Email, "ANN@"}, "Ann"},
        {{BirthDate, {}, {12, 15}, {1, 15}}, "Ann Joanne"},
        {{BirthDate, {}, {12, 16}, {1, 14}}, ""},
        {{BirthDate, {}, {1, 15, 2020}, {6, 20}}, "Joanne ÉMILE"},
        {{BirthDate, {}, {6, 20, 1980}, {1, 15, 2016}}, "Joanne ÉMILE"},
        {{BirthDate, {}, {1, 15, 2016}, {6, 20, 1980}}, ""},
        {{.srchradio = BirthDate, .srch1{12, 15}, .srch2{1, 15}, .withEmailOnly = true}, "Ann"},
        {{AnniversaryDate, {}, {3, 1}, {3, 31}}, "Ann"},
        {{OwnDate, {}, {2, 29}, {2, 29}}, "Joanne"},
        {{.srchradio = Gender, .malechk = true}, "ÉMILE"},
        {{.srchradio = Gender, .femalechk = true}, "Ann"},
        {{.srchradio = Gender, .malechk = true, .femalechk = true}, "Ann Joanne ÉMILE"},
        {{Reminder}, "ÉMILE"},
        {{.srchradio = Reminder, .excludePrinted = true}, ""},
        {{.srchradio = Reminder, .no_bdate = true}, "ÉMILE"},
        {{.srchradio = City, .no_bdate = true}, "Bo"},
        {{.srchradio = AnniversaryDate, .no_bdate = true}, "Joanne ÉMILE Bo"},
        {{.srchradio = All, .no_bdate = true}, "Ann Joanne ÉMILE Bo"},
    };
    for (int number = 0; const auto& [search, expected] : cases) {
        SCOPED_TRACE(number++);
        // Everyone is marked again before each case, so the zero marks below are the work of this
        // search.
        store.cust.setPicked(RecipientSet::All, true);
        // Skipping empty parts makes an expected empty list count as 0 instead of 1.
        EXPECT_EQ(searchRecipients(session, search), expected.split(' ', Qt::SkipEmptyParts).size());
        EXPECT_EQ(listed(), expected);
        EXPECT_EQ(store.cust.count(RecipientSet::Marked), 0);
        // The state lives on from case to case, so a search other than Reminder has to switch the
        // flag off again.
        EXPECT_EQ(state.occasion.glbirthdateprinting, search.srchradio == Reminder);
    }
    EXPECT_EQ(state.window.srchtxt, "DBase Search");
}

TEST_F(Searching, ARefusedSearchLeavesTheListAndTheMarks)
{
    prompts.expectMessage("Please enter search text");
    prompts.expectMessage("Select 1 of the choices between Male/Female");
    prompts.expectMessage("Please enter from date and to date");
    prompts.expectNotice("02/29/1951 is not a date");
    prompts.expectNotice("04/31 is not a date");
    for (int refused = 0; refused < 5; ++refused)
        prompts.expectNotice("Valid search must include");
    // The searches stand in the order of the expected messages and notices above. A year alone, a
    // month alone or a day of 0 does not make a date, whereas 02/29/1951 is complete but not in
    // the calendar, and the notice quotes it.
    for (const Search& search : std::vector<Search>{{City, "  "},
                                                    {Gender},
                                                    {OwnDate, {}, {.year = 1990}},
                                                    {BirthDate, {}, {1, 1, 1950}, {2, 29, 1951}},
                                                    {BirthDate, {}, {4, 31}, {5, 1}},
                                                    {BirthDate, {}, {3}},
                                                    {BirthDate, {}, {.year = 1950}},
                                                    {BirthDate, {}, {3, 1}, {.day = 31}},
                                                    {AnniversaryDate, {}, {7}},
                                                    {OwnDate, {}, {}, {2, 0, 2020}}})
        EXPECT_EQ(searchRecipients(session, search), std::nullopt);
    // All four were listed and marked when added and must still be both.
    EXPECT_EQ(store.cust.count(RecipientSet::ListedAndMarked), 4);
    EXPECT_EQ(state.window.srchtxt, "");
}

TEST_F(Searching, AnEmptyBirthDateRangeFindsEveryoneWithABirthDate)
{
    prompts.expectNotice("Valid search must include");
    // Unlike the refused ranges, this one gives its notice and then carries on. The e-mail
    // condition does not narrow it: Joanne and ÉMILE have no address and are listed, while Bo is
    // missing for want of a birth date.
    searchRecipients(session, {.srchradio = BirthDate, .withEmailOnly = true});
    EXPECT_EQ(listed(), "Ann Joanne ÉMILE");
}

TEST_F(Searching, DuplicatesAreFoundByFullAndByLastName)
{
    for (const char* name : {"Ann Lee", "Tom Lee", "Tim LEE", "Cy", "", ""})
        addRecipient(name, {});
    // The returned number is not the length of the list here: it is 5, while three names are
    // listed.
    EXPECT_EQ(searchRecipients(session, {.finddupe = true}), 5);
    // One Ann comes from the fixture. Tom joins them by last name, but Tim does not, as LEE
    // differs in case. The two empty names do not count as duplicates of each other.
    EXPECT_EQ(listed(), "Ann Ann Tom");

    store.cust.remove(RecipientSet::All);
    prompts.expectWaitingNotice("There are no records in the Customer file.");
    // An empty store is answered with 0, not with the nullopt of a refused search.
    EXPECT_EQ(searchRecipients(session, {.finddupe = true}), 0);
}

} // namespace yp::test
