/*
 * Checks which birthdays calcBdays lists and how offerBirthdayReminder asks before it lists them.
 * A birthday counts when it falls between today and today plus autodays, both ends included. A
 * print date holds a recipient back for the birthday it was printed for and is cleared once it
 * belongs to an earlier one.
 */
#include "core/recipients/reminder.h"
#include "core/recipients/reminder_offer.h"
#include "support/session_test.h"

namespace yp::test {

class Reminder : public SessionTest {
protected:
    QStringList listed(QDate today, int autodays, bool includePrinted = false)
    {
        // calcBdays takes the number of days from the stored settings, so they are changed first.
        // Clearing the marks keeps the result of an earlier call out of this one.
        store.sysinfo.change([&](Settings& settings) { settings.autodays = autodays; });
        store.cust.clearMarks();
        calcBdays(store, today, includePrinted);
        return names(RecipientSet::Listed);
    }
};

TEST_F(Reminder, ListsTheBirthdaysOfTheComingDays)
{
    addRecipient("Past", {1950, 12, 20});
    addRecipient("Today", {1951, 12, 25});
    addRecipient("Last Day", {1952, 1, 8});
    addRecipient("Too Late", {1953, 1, 9});
    addRecipient("Leap", {1960, 2, 29});
    addRecipient("No Date", {});

    // The range crosses the new year: 12/25 plus 14 days ends on 01/08, so 01/09 is out.
    EXPECT_EQ(listed({2025, 12, 25}, 14), (QStringList{"Today", "Last Day"}));
    EXPECT_EQ(listed({2025, 12, 25}, 0), QStringList{"Today"});
    // 2025 has no 02/29, yet the range from 02/28 to 03/01 still finds this birthday.
    EXPECT_EQ(listed({2025, 2, 28}, 1), QStringList{"Leap"});
}

TEST_F(Reminder, APrintDateHoldsBackForThatBirthdayOnly)
{
    const RowId id = addRecipient("January", {1950, 1, 5}, [](Recipient& r) { r.lastprint = {2024, 12, 27}; });

    // The card printed on 12/27/2024 was for 01/05/2025, so the recipient stays held back through
    // that day unless printed ones are included.
    EXPECT_EQ(listed({2024, 12, 28}, 14), QStringList{});
    EXPECT_EQ(listed({2025, 1, 5}, 14), QStringList{});
    EXPECT_EQ(listed({2025, 1, 5}, 14, true), QStringList{"January"});
    EXPECT_TRUE(store.cust.find(id)->lastprint.isValid());

    // The range now reaches 01/05/2026, a new birthday, so the old print date is dropped from the
    // store as well.
    EXPECT_EQ(listed({2025, 12, 28}, 14), QStringList{"January"});
    EXPECT_FALSE(store.cust.find(id)->lastprint.isValid());
}

TEST_F(Reminder, TheStartAsksBeforeItWritesAnything)
{
    addRecipient("June Soon", {1970, 6, 20});
    const RowId lastYear = addRecipient("Printed Last Year", {1960, 6, 25}, [](Recipient& r) {
        r.lastprint = {2024, 6, 20};
    });
    addRecipient("Greeted", {1965, 6, 18}, [](Recipient& r) { r.lastprint = {2025, 6, 10}; });
    addRecipient("Autumn", {1980, 10, 1});
    store.sysinfo.change([](Settings& settings) {
        settings.autoremind = 1;
        settings.autodays = 14;
    });

    const Recipient printed = *store.cust.find(lastYear);

    for (const Answer answer : {Answer::Yes, Answer::No}) {
        // The previous round cleared the print date, so the saved copy puts it back before the
        // next answer is tried.
        store.cust.update(printed);
        store.cust.clearMarks();
        state.occasion.glbirthdateprinting = false;
        // The two are 06/20 and 06/25. Greeted was printed this month and Autumn lies outside the
        // range.
        prompts.expectMessage("You have [ 2 ] number of birthday greetings for the date range 06/15/2025 to 06/29/2025",
                              answer, [&] {
                                  // This runs while the question is open: neither the list nor a
                                  // print date may have changed yet.
                                  EXPECT_EQ(names(RecipientSet::Listed), QStringList{});
                                  EXPECT_TRUE(store.cust.find(lastYear)->lastprint.isValid());
                              });
        offerBirthdayReminder(session);

        const bool yes = answer == Answer::Yes;
        const QStringList listed = yes ? QStringList{"June Soon", "Printed Last Year"} : QStringList();
        EXPECT_EQ(names(RecipientSet::Listed), listed);
        EXPECT_EQ(state.occasion.glbirthdateprinting, yes);
        // The outdated print date goes whichever answer is given; the list and the flag depend on
        // Yes.
        EXPECT_FALSE(store.cust.find(lastYear)->lastprint.isValid());
    }
}

} // namespace yp::test
