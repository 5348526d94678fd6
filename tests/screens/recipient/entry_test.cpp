/*
 * Types into the recipient window and follows a date from the keys to state.typed and, once saved,
 * to a row in store.cust. A date is read when its box is left, which is why the tests click or
 * press a key after typing. The box in use also decides the occasion, and with it the milestone,
 * the template and the boxes that Tab stops at. The last test checks that unfinished typing is
 * kept.
 */
#include "screens/recipient/recipient_test.h"
#include "screens/widgets/option_group.h"

namespace yp::test {
namespace {

using testing::ElementsAre;

class RecipientEntry : public RecipientTest {
protected:
    RecipientEntry() { start(); }
};

TEST_F(RecipientEntry, ReadsABirthDateWithOrWithoutItsYear)
{
    // With the clock in 2025, the two-digit year 85 becomes 1985 and 10 becomes 2010. Four digits
    // give month and day, with the clock's year as filler and the flag set. Month 13 is refused
    // and leaves no date.
    const std::tuple<const char*, QDate, bool> cases[] = {
        {"12251985", {1985, 12, 25}, false},
        {"122585", {1985, 12, 25}, false},
        {"122510", {2010, 12, 25}, false},
        {"7/4/1950", {1950, 7, 4}, false},
        {"1225", {2025, 12, 25}, true},
        {"", {}, false},
        {"13321985", {}, false},
    };
    prompts.allowNotices("Invalid Date");
    for (const auto& [typed, date, withoutYear] : cases) {
        type("txtBrth_date", typed);
        click("txtPerson");
        EXPECT_EQ(state.typed.m_brth_date, date) << typed;
        EXPECT_EQ(state.typed.glnoyearbdate, withoutYear) << typed;
    }
}

TEST_F(RecipientEntry, ARefusedDateKeepsTheFocusAndTheOccasion)
{
    const QString range = "Range must be from '01/01/1880' to '06/15/2025'.";
    // Each row has the box, the refused text, its notice and a text that is accepted. The ends of
    // the range belong to it: 12311879 fails and 01011880 passes, 06162025 fails and 06152025
    // passes.
    const std::tuple<const char*, const char*, QString, const char*> cases[] = {
        {"txtBrth_date", "12", "You must enter at least day and month", "1225"},
        {"txtBrth_date", "13452020", "Invalid Date", "02292020"},
        {"txtanniv_date", "12311879", range, "01012026"},
        {"txtanniv_date", "02301990", "Invalid Date", "01011880"},
        {"txtothr_date", "06162025", range, "06152025"},
    };
    for (const auto& [box, refused, notice, accepted] : cases) {
        prompts.allowNotices(notice);
        // Without clearing, a notice left from an earlier row could satisfy the check below.
        prompts.notices.clear();
        type(box, refused);
        const int occasion = control<OptionGroup>("opgOcc_radio").value();
        // Picks one of the other two options (1 gives 2, 2 gives 3, 3 gives 1), so an unwanted
        // change would be seen.
        choose("opgOcc_radio", occasion % 3 + 1);
        click("cmdS1001prvw");
        EXPECT_EQ(focus(), box);
        EXPECT_EQ(control<OptionGroup>("opgOcc_radio").value(), occasion);
        EXPECT_THAT(prompts.notices, testing::Contains(notice));

        type(box, accepted);
        click("txtPerson");
        EXPECT_EQ(focus(), "txtPerson");
    }
}

TEST_F(RecipientEntry, ACompleteDateAndEnterSaveTheRecipient)
{
    state.occasion.glbirthdateprinting = true;
    type("txtEmailID", "mary@example.com");
    typeRecipient("  Mary Ann Smith ", "122585");
    press(Qt::Key_Return);
    EXPECT_EQ(focus(), "cmdAddrec");
    prompts.expectMessage("Please enter name and date");
    press(Qt::Key_Return);
    EXPECT_TRUE(names().isEmpty());
    EXPECT_FALSE(state.occasion.glbirthdateprinting);

    type("txtanniv_date", "06132009");
    press(Qt::Key_Return);
    // The outer spaces are dropped and the name is parted at its last space, so Mary Ann stays
    // together as the first name. The text of txtEmailID goes to addr1.
    EXPECT_EQ(store.cust.find(1), (Recipient{.id = 1,
                                             .rcpt_name = "Mary Ann Smith",
                                             .f_name = "Mary Ann",
                                             .l_name = "Smith",
                                             .brth_date = {1985, 12, 25},
                                             .anniv_date = {2009, 6, 13},
                                             .addr1 = "mary@example.com",
                                             .chosen = true}));
    EXPECT_THAT(listRows(), ElementsAre("   Mary Ann Smith"));
    EXPECT_EQ(focus(), "txtPerson");
    // The emptied date boxes still show their two slashes, so two of them give four.
    EXPECT_EQ(text("txtPerson") + text("txtEmailID") + text("txtBrth_date") + text("txtanniv_date"), "////");
    EXPECT_FALSE(state.typed.isHeld());
    EXPECT_EQ(state.occasion.occ_radio, Occasion::Anniversary);
}

TEST_F(RecipientEntry, EachOccasionBringsItsMilestoneAndTemplate)
{
    store.sysinfo.change([](Settings& settings) {
        settings.milestn_a = "25th Anniversary";
        settings.mileanniv = 25;
    });
    const auto shown = [this] { return QStringList{focus(), text("txtmilest"), text("txtThe_form")}; };

    choose("opgOcc_radio", 2);
    EXPECT_THAT(shown(), ElementsAre("txtanniv_date", "25th Anniversary", "A-1"));
    EXPECT_EQ(state.occasion.m_milebrth, 25);
    // The third order goes by birthday and is not offered for an anniversary.
    EXPECT_FALSE(control<OptionGroup>("opgListsort").option(3)->isEnabled());

    // Typing here changes the occasion by itself; no option is chosen first.
    type("txtusr_def_de", "Opening day");
    EXPECT_THAT(shown(), ElementsAre("txtusr_def_de", "Occasion Date", "G-1"));
    EXPECT_EQ(state.occasion.m_milebrth, 0);
    EXPECT_FALSE(enabled("cmdMile_but"));
    press(Qt::Key_Return);
    EXPECT_EQ(focus(), "txtothr_date");

    click("txtBrth_date");
    EXPECT_THAT(shown(), ElementsAre("txtBrth_date", "Day of Birth", "B-1"));
    EXPECT_TRUE(enabled("cmdMile_but"));
}

TEST_F(RecipientEntry, TabPassesOverTheOtherOccasions)
{
    QStringList visited;
    for (int step = 0; step < 7; ++step) {
        press(Qt::Key_Tab);
        visited << focus();
    }
    // The unnamed stop is the chosen option of the list order.
    EXPECT_THAT(visited, ElementsAre("txtBrth_date", "cmdAddrec", "edtCatag", "lstName", "", "cmdMrk", "txtPerson"));
}

TEST_F(RecipientEntry, TypingOutlivesOtherWindows)
{
    typeRecipient("Ada Byron", "1210");
    expectWindow("scrn0890", [this] { click("cmdCancel"); });
    menu({"File", "Enter Message"});
    EXPECT_EQ(text("txtPerson"), "Ada Byron");
    EXPECT_EQ(text("txtBrth_date"), "12/10/");

    desktop().runform("recipient");
    EXPECT_EQ(text("txtPerson"), "Ada Byron");
    EXPECT_EQ(text("txtBrth_date"), "12/10/");
}

} // namespace
} // namespace yp::test
