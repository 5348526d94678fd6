#include "core/recipients/reminder.h"
#include "support/session_test.h"

namespace yp::test {

class Reminder : public SessionTest {
protected:
    QStringList listed(QDate today, int autodays, bool includePrinted = false)
    {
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

    EXPECT_EQ(listed({2025, 12, 25}, 14), (QStringList{"Today", "Last Day"}));
    EXPECT_EQ(listed({2025, 12, 25}, 0), QStringList{"Today"});
    EXPECT_EQ(listed({2025, 2, 28}, 1), QStringList{"Leap"});
}

TEST_F(Reminder, APrintDateHoldsBackForThatBirthdayOnly)
{
    const RowId id = addRecipient("January", {1950, 1, 5}, [](Recipient& r) { r.lastprint = {2024, 12, 27}; });

    EXPECT_EQ(listed({2024, 12, 28}, 14), QStringList{});
    EXPECT_EQ(listed({2025, 1, 5}, 14), QStringList{});
    EXPECT_EQ(listed({2025, 1, 5}, 14, true), QStringList{"January"});
    EXPECT_TRUE(store.cust.find(id)->lastprint.isValid());

    EXPECT_EQ(listed({2025, 12, 28}, 14), QStringList{"January"});
    EXPECT_FALSE(store.cust.find(id)->lastprint.isValid());
}

} // namespace yp::test
