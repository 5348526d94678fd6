/*
 * Checks the two steps before a batch run: chk_data, which decides whether the session's choices
 * can be printed, and buildPrintList, which turns the marked recipients into the rows of
 * state.temp and returns those it had to leave out. Both read the occasion and its milestone from
 * the session's state, and chk_data may also change them. The expected results rest on a fixed
 * today of June 15, 2025.
 */
#include "core/output/print_list.h"
#include "support/session_test.h"

namespace yp::test {
namespace {

using testing::ElementsAre;
using testing::Field;

class PrintList : public SessionTest {
protected:
    PrintList() { useTemplate("B-1"); }

    QStringList listed() const
    {
        QStringList rows;
        for (const PageRecipient& row : state.temp)
            rows << row.name + ' ' + row.date.toString(Qt::ISODate);
        return rows;
    }
};

// Each step adds a fault while the earlier one stays, which shows the order of the checks: a blank
// template is reported before Tom's missing birthday. Tom is refused even though Ada could be
// printed.
TEST_F(PrintList, RefusesForTheFirstReasonThatApplies)
{
    EXPECT_EQ(chk_data(session), Refusal::NobodyChosen);
    addRecipient("Ada Byron", {1950, 7, 4});
    EXPECT_EQ(chk_data(session), std::nullopt);

    state.typed = {.save_person = "Tom", .m_anniv_date = {1970, 1, 1}};
    EXPECT_EQ(chk_data(session), Refusal::NameWithoutDate);
    state.current.m_scrnname = " ";
    EXPECT_EQ(chk_data(session), Refusal::NoTemplate);
}

TEST_F(PrintList, ResetsAMilestoneThatTheTypedRecipientHasNotReached)
{
    state.occasion = {Occasion::Birthday, "40th Birthday", 40};
    state.typed = {.save_person = "Tom", .m_brth_date = {1985, 6, 15}};
    EXPECT_EQ(chk_data(session), std::nullopt) << "today passes";
    // A date without its year cannot tell whether the milestone is reached, so it passes, although
    // 40 years after 2025 lies ahead.
    state.typed = {.save_person = "Tom", .m_brth_date = {2025, 8, 1}, .glnoyearbdate = true};
    EXPECT_EQ(chk_data(session), std::nullopt);

    // One day later than the date that passed: the 40th birthday falls on June 16, 2025, which is
    // tomorrow. The refusal also puts the occasion back to the day itself.
    state.typed = {.save_person = "Tom", .m_brth_date = {1985, 6, 16}};
    EXPECT_EQ(chk_data(session), Refusal::MilestoneNotReached);
    EXPECT_EQ(state.occasion.m_milestne, "Day of Birth");
    EXPECT_EQ(state.occasion.m_milebrth, 0);

    state.occasion = {Occasion::Anniversary, "8th Anniversary", 8};
    state.typed = {.m_anniv_date = {2020, 1, 1}};
    EXPECT_EQ(chk_data(session), Refusal::MilestoneNotReached);
    EXPECT_EQ(state.occasion.m_milestne, "Occasion Date");
}

// For a listed recipient the moved date must lie before today: June 14, 1984 plus 41 years is
// yesterday and stays, June 15 is today and is left out. February 29, 1960 becomes February 28 in
// 2001, which has no leap day. Unmarked Adams appears in neither list.
TEST_F(PrintList, MovesDatesToTheMilestoneAndLeavesOutThoseWhoCannotPrint)
{
    state.occasion = {Occasion::Birthday, "41st Birthday", 41};
    addRecipient("Yesterday Young", {1984, 6, 14});
    addRecipient("Today Turner", {1984, 6, 15});
    addRecipient("Leap Lane", {1960, 2, 29});
    addRecipient("Dateless Dunn", {}, [](Recipient& row) { row.anniv_date = {1970, 6, 12}; });
    addRecipient("Unmarked Adams", {1950, 1, 1}, [](Recipient& row) { row.picked = false; });

    EXPECT_THAT(buildPrintList(session),
                ElementsAre(Field(&Recipient::l_name, "Dunn"), Field(&Recipient::l_name, "Turner")));
    EXPECT_THAT(listed(), ElementsAre("Leap Lane 2001-02-28", "Yesterday Young 2025-06-14"));

    state.occasion = {Occasion::Anniversary, "25th Anniversary", 25};
    EXPECT_EQ(buildPrintList(session).size(), 3U);
    EXPECT_THAT(listed(), ElementsAre("Dateless Dunn 1995-06-12"));
}

// By last name, "baker" comes between Able and Cole, so case is ignored. By birthday, the year
// does not lead: both March 5 recipients come before November 1, although Al was born first.
TEST_F(PrintList, FollowsTheOrderOfTheNameList)
{
    addRecipient("cy Able", {1990, 3, 5});
    addRecipient("Al Cole", {1940, 11, 1});
    addRecipient("Bo baker", {1950, 3, 5});

    for (const auto& [order, initials] : {std::pair("F", "ABc"), {"L", "cBA"}, {"B", "BcA"}}) {
        store.sysinfo.change([&](Settings& settings) { settings.nameordr = order; });
        buildPrintList(session);
        QString found;
        for (const PageRecipient& row : state.temp)
            found += row.name.front();
        EXPECT_EQ(found, initials) << order;
    }
}

} // namespace
} // namespace yp::test
