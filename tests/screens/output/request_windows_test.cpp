/*
 * Checks what can come between a request to print and the page: the list of names that do not fit,
 * the refusals, the milestone window and the age windows. Steps given to expectWindow are lined up
 * before the call that brings the window up. After a plain milestn call the window is still open,
 * so the steps follow it. Results are read from state for the present request and from
 * store.sysinfo for what is kept.
 */
#include "screens/output/output_test.h"

#include <QAbstractItemView>

namespace yp::test {
namespace {

using testing::ElementsAre;

using RequestWindows = OutputTest;

TEST_F(RequestWindows, NameExceptionsLetsTheUserGoOnGoBackOrPrintTheList)
{
    mark({"Ada Byron"});
    for (const char* name : {"Walter Young", "Grace Abbott", "Henry Ortega"})
        addRecipient(name, {});

    expectWindow("milestne", [&] {
        screenshot("milestne");
        EXPECT_EQ(control<QAbstractItemView>("lstNames").model()->index(0, 0).data(), "Grace Abbott");
        press(Qt::Key_Return);
    });
    EXPECT_TRUE(loadtabl(desktop()));
    // The three recipients without a date are passed over, which leaves one entry in temp.
    EXPECT_EQ(state.temp.size(), 1U);

    expectWindow("milestne", [&] {
        choose("opgChoice", 1);
        click("cmdOk");
    });
    EXPECT_FALSE(loadtabl(desktop()));

    expectWindow("milestne", clicking("cmdPrintList"));
    EXPECT_FALSE(loadtabl(desktop()));
    EXPECT_THAT(printers.jobs.at(0).at(0).text(), HasText("Walter Young"));
}

TEST_F(RequestWindows, NamesakesStandApartByTheirDateInNameExceptions)
{
    // The clock stands in 2025, when the two John Smiths turn 35 and 25, so neither fits a 40th
    // birthday. Walter Young is listed because he has no date at all.
    state.occasion = {Occasion::Birthday, "40th Birthday", 40};
    for (const QDate born : {QDate(1990, 7, 4), QDate(2000, 3, 1)})
        addRecipient("John Smith", born);
    addRecipient("Walter Young", {});

    expectWindow("milestne", [&] {
        const QAbstractItemModel& names = *control<QAbstractItemView>("lstNames").model();
        QStringList lines;
        for (int row = 0; row < names.rowCount(); ++row)
            lines << names.index(row, 0).data().toString() + " | " + names.index(row, 1).data().toString();
        // The namesake born earlier stands first; compared as text, 03/01/2000 would come before
        // 07/04/1990.
        EXPECT_THAT(lines, ElementsAre("John Smith | 07/04/1990", "John Smith | 03/01/2000", "Walter Young | "));
        screenshot("milestne_namesakes");
        press(Qt::Key_Return);
    });
    EXPECT_TRUE(loadtabl(desktop()));
}

TEST_F(RequestWindows, ARefusalIsExplained)
{
    prompts.expectMessage("You must choose a name from the list");
    EXPECT_FALSE(loadtabl(desktop()));

    state.typed = {.save_person = "Tom"};
    prompts.expectNotice("You must have a date entered.");
    EXPECT_FALSE(loadtabl(desktop()));

    state.typed.m_brth_date = {2000, 1, 1};
    state.occasion = {Occasion::Birthday, "40th Birthday", 40};
    expectWindow("msgIncompatible", [&] {
        screenshot("msgIncompatible");
        click("cmdOk");
    });
    EXPECT_FALSE(loadtabl(desktop()));

    // The typed person still does not fit the milestone, yet the missing template is what gets
    // reported.
    state.current = {};
    prompts.expectWaitingNotice("Choose a print template");
    EXPECT_FALSE(loadtabl(desktop()));
}

TEST_F(RequestWindows, AMilestoneIsPickedOrTypedAndKeptOnlyByOk)
{
    milestn(desktop(), Occasion::Birthday);
    click("cmdMile40");
    screenshot("milestn");
    press(Qt::Key_Escape);
    EXPECT_EQ(state.occasion.m_milebrth, 0);

    milestn(desktop(), Occasion::Birthday);
    prompts.allowNotices("Range: 0 to 99");
    type("txtM_u_mile", "100");
    EXPECT_EQ(focus(), "txtM_u_mile");
    type("txtM_u_mile", "22");
    press(Qt::Key_Return);
    EXPECT_EQ(state.occasion.m_milestne, "22nd Birthday");
    EXPECT_EQ(store.sysinfo.read().milebrth, 22);

    // The window has to start from the stored 22, or OK without a choice would overwrite it.
    milestn(desktop(), Occasion::Birthday);
    click("cmdOk");
    EXPECT_EQ(state.occasion.m_milebrth, 22) << "OK at once changes nothing";
}

TEST_F(RequestWindows, AnAnniversaryMilestoneNeverLandsOnTheBirthday)
{
    milestn(desktop(), Occasion::Anniversary);
    EXPECT_EQ(text("cmdDayOfBirth"), "Occasion Date");
    click("cmdMile12");
    click("cmdOk");
    EXPECT_EQ(store.sysinfo.read().milestn_a, "12th Anniversary");
    EXPECT_EQ(store.sysinfo.read().milebrth, 0);
    EXPECT_EQ(state.occasion.m_milebrth, 0);
}

TEST_F(RequestWindows, WithoutABirthYearTheMilestoneIsAskedForAndNotStored)
{
    // No year was typed, so the 2025 in the date is a filler. No age follows from it, and the
    // button for the day of birth is disabled.
    state.typed = {.m_brth_date = {2025, 8, 1}, .glnoyearbdate = true};
    futuredate(desktop());
    expectWindow("milestn", [&] {
        EXPECT_FALSE(control("cmdDayOfBirth").isEnabled());
        click("cmdMile8");
        click("cmdOk");
    });
    milestn(desktop(), Occasion::Birthday);
    EXPECT_EQ(state.occasion.m_milebrth, 8);
    EXPECT_EQ(store.sysinfo.read().milebrth, 0);
}

TEST_F(RequestWindows, ACelebrationDateIsMovedBackOnceFromTheDateTyped)
{
    state.typed = {.m_brth_date = {2028, 2, 29}};
    expectWindow("birthdayage", [&] {
        prompts.expectMessage("Maximum Age can be 115");
        type("txtMage", "116");
        press(Qt::Key_Return);
        EXPECT_EQ(focus(), "txtMage");
        // Each age counts from the date typed, not from the last result: 2028 less 41 is 1987,
        // whereas taking off 30 and then 41 would end in 1957. 1987 has no 29 February, so the day
        // becomes the 28th.
        for (const char* age : {"30", "41", "41"}) {
            type("txtMage", age);
            press(Qt::Key_Tab);
        }
        screenshot("birthdayage");
        click("cmdOk");
    });
    futuredate(desktop());
    EXPECT_EQ(state.typed.m_brth_date, QDate(1987, 2, 28));
    // The date now lies in the past, so a second call brings up no window and takes nothing off
    // again.
    futuredate(desktop());

    state.occasion.occ_radio = Occasion::Anniversary;
    // Today itself already counts as a celebration: 15 June 2025 less 90 years gives 1935.
    state.typed.m_anniv_date = clock.date;
    expectWindow("annivage", [&] {
        prompts.expectMessage("maximum value of 90");
        type("txtMage", "91");
        press(Qt::Key_Return);
        type("txtMage", "90");
        screenshot("annivage");
        press(Qt::Key_Return);
    });
    futuredate(desktop());
    EXPECT_EQ(state.typed.m_anniv_date, QDate(1935, 6, 15));
}

} // namespace
} // namespace yp::test
