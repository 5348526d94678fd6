/*
 * Checks ordinals, numbers read from the start of a text, and the splitting of names. Text without
 * a number gives 0, and a lone name counts as a first name.
 */
#include "base/text.h"
#include "support/testing.h"

namespace yp::test {

TEST(Text, Ordinals)
{
    QStringList written;
    // 11, 12, 13 and 111 take "th" in spite of their last digit.
    for (int number : {1, 2, 3, 4, 11, 12, 13, 21, 22, 23, 99, 101, 111})
        written << ordinal(number);
    EXPECT_EQ(written.join(' '), "1st 2nd 3rd 4th 11th 12th 13th 21st 22nd 23rd 99th 101st 111th");
}

TEST(Text, LeadingNumberStopsAtTheFirstStranger)
{
    // Blanks and a dollar sign in front are skipped, but a comma ends the number, so $1,250 reads
    // as 1.
    const std::pair<QString, double> cases[] = {{" $1,250", 1}, {"$.25", 0.25}, {"-3.5x", -3.5}, {"N/A", 0}, {"", 0}};
    for (const auto& [text, number] : cases)
        EXPECT_DOUBLE_EQ(leadingNumber(text), number) << text;
}

TEST(Text, NameSplitsAtItsLastBlank)
{
    EXPECT_EQ(splitName("  Mary Ann  Smith ").first, "Mary Ann");
    EXPECT_EQ(splitName("  Mary Ann  Smith ").last, "Smith");
    EXPECT_EQ(splitName("Zoë").first, "Zoë");
    EXPECT_EQ(splitName("Zoë").last, "");
}

} // namespace yp::test
