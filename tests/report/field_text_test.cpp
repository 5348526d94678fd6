/*
 * Checks what a field prints once its names, line choices and conditions are worked out against a
 * set of values, and how much of each passage turns bold. Labels print their text as it stands.
 */
#include "report/designs.h"
#include "report/field_text.h"
#include "support/testing.h"

namespace yp::test {
namespace {

PageValues someValues()
{
    // The value of Person looks like a heading with a name in it, but has to print unchanged: what
    // is put in is not read again. The news mixes two kinds of line end, and the stars have lines
    // lacking one side or both of the dash.
    PageValues values{{"Person", "# {city}"}, {"city", "Boston"},
                      {"blank", " "},         {"news", "One.\rTwo.\r\nThree."},
                      {"songs", "A\nB"},      {"stars", "Ann Lee - Up\n - \nDay-Lewis - Lincoln\nTom - "}};
    values.setFlag("pstone", true);
    return values;
}

TEST(FieldText, NamesLinesMarksAndConditions)
{
    // With closeUp, lines left without content go, and so do headings with nothing below them.
    // Without it, a line holding only a blank stays.
    const struct {
        const char* text;
        bool closeUp;
        const char* printed;
    } cases[] = {
        {"{PERSON} of {city}{unknown} {not a name}", false, "# {city} of Boston {not a name}"},
        {"{news:2}/{news:2-}/{news:1-2}/{news:9}", false, "Two./Two.\nThree./One.\nTwo./"},
        {"{news|join} {songs|join}", false, "One. Two. Three. A; B"},
        {"1 {stars:1|dash}\n2 {stars:2|dash}\n3 {stars:3|dash}\n4 {stars:4|dash}", true,
         "1 Ann Lee – Up\n3 Day-Lewis – Lincoln\n4 Tom"},
        {"a\n{blank}\nb", false, "a\n \nb"},
        {"a\n{blank}\n{city}, {blank} {blank}\n{blank}, {city}", true, "a\nBoston\nBoston"},
        {"[pstone city] a\n[pstone blank] b\n[!pstone] c\n[!unknown] d", false, "a\nd"},
        {"# Empty\n{blank}\n# Full\n{city}\n# {blank}\n{city}\n# Empty too\n{blank}", true, "Full\nBoston\nBoston"},
        {"# {city}", true, "Boston"},
    };
    for (const auto& [text, closeUp, printed] : cases)
        EXPECT_EQ(printedText(field(text, {}, {.closeUp = closeUp}), someValues()), printed) << text;

    EXPECT_EQ(printedText({.kind = ReportObject::Kind::Label, .text = "# {city}"}, someValues()), "# {city}");
}

TEST(FieldText, OnlyLabelsAndHeadingLinesTurnBold)
{
    const auto boldOf = [](const QString& mark, const QString& value) {
        QStringList bold;
        for (const Passage& passage : passagesOf(field(mark + " {v}", {}), {{"v", value}}))
            bold << passage.text.left(passage.boldLength);
        // One entry for each passage, so "1969:||" means three passages of which only the first
        // has a bold start.
        return bold.join('|');
    };
    EXPECT_EQ(boldOf("*:", "1969: Landing.\nCrowds queue to see “2001: A Space Odyssey.”\n“2001: A”"), "1969:||");
    EXPECT_EQ(boldOf("**", "Ruby\nA red stone."), "Ruby|");
    EXPECT_EQ(boldOf("**", "First item.\nSecond item."), "|");
}

} // namespace
} // namespace yp::test
