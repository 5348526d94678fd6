/*
 * Pins down how dates are read, moved by years and written. Text that is no real month/day/year
 * date must give an invalid QDate, and an invalid date must be written as empty text.
 */
#include "base/dates.h"
#include "support/testing.h"

namespace yp::test {

TEST(Dates, ReadsMonthDayYear)
{
    // Two-digit years up to 19 fall in the 2000s and from 20 on in the 1900s: 12/25/19 is 2019,
    // but 01/01/20 is 1920.
    const std::pair<const char*, QDate> cases[] = {
        {"07/04/1950", {1950, 7, 4}},
        {"4/12/56", {1956, 4, 12}},
        {"12/25/19  ", {2019, 12, 25}},
        {"01/01/20", {1920, 1, 1}},
        {"02/30/2000", {}},
        {"13/01/2000", {}},
        {"12/25/", {}},
        {"12/25/198", {}},
        {"1950-07-04", {}},
        {"-1/04/1950", {}},
    };
    for (const auto& [text, date] : cases)
        EXPECT_EQ(parseDate(text), date) << text;
}

TEST(Dates, LeapDayMovesToTheLastDayOfFebruary)
{
    EXPECT_EQ(moveByYears({1960, 2, 29}, 41), QDate(2001, 2, 28));
    EXPECT_EQ(moveByYears({1960, 2, 29}, 40), QDate(2000, 2, 29));
    EXPECT_EQ(moveByYears({2024, 2, 29}, -5), QDate(2019, 2, 28));
}

TEST(Dates, WritesInEnglishAndLeavesNoDateEmpty)
{
    EXPECT_EQ(longDate({1950, 7, 4}), "Tuesday, July 4, 1950");
    EXPECT_EQ(formatDate({1950, 7, 4}), "07/04/1950");
    EXPECT_EQ(dateFromKey(yearMonthDayKey({1950, 7, 4})), QDate(1950, 7, 4));
    EXPECT_EQ(longDate({}) + formatDate({}) + yearMonthDayKey({}), "");
}

} // namespace yp::test
