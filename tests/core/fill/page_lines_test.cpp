#include "core/output/page_maker.h"
#include "support/session_test.h"

namespace yp::test {

using PageLines = SessionTest;

TEST_F(PageLines, FollowTheSettingsAndTheMilestone)
{
    struct Case {
        Occasion occasion;
        const char* milestone;
        int pdob;
        const char* title;
        const char* dateLine;
    };
    const Case cases[] = {
        {Occasion::Birthday, "Day of Birth", 1, "Turning back the clock to 07/04/1950", ""},
        {Occasion::Birthday, "44th Birthday ", 1, "Turning back the clock to your 44th Birthday",
         "Tuesday, July 4, 1950"},
        {Occasion::Anniversary, "Occasion Date", 2, "Wed: Occasion Date, Occasion Date", "July,1950"},
        {Occasion::OwnDate, "Occasion Date", 3, "Opening Day", ""},
    };
    useTemplate("B-1");
    for (const Case& each : cases) {
        store.sysinfo.change([&](Settings& settings) {
            settings.pdob = each.pdob;
            settings.canniv = " Wed: {n}, {n}";
        });
        state.occasion = {each.occasion, each.milestone};
        preparePage(session, {.name = "Ann", .date = {1950, 7, 4}, .description = "Opening Day"});
        EXPECT_EQ(state.page.what_brthday, each.title);
        EXPECT_EQ(state.page.lttr_date, each.dateLine);
    }
}

TEST_F(PageLines, StoneAndSignAreLeftOutWithTheirCaptions)
{
    useTemplate("WITH");
    const auto printed = [this] {
        PageMaker maker(session, store.scrntabl.byKey("WITH").value());
        return maker.pageFor({.name = "Ann", .date = {1950, 7, 4}}).text().toLower();
    };
    EXPECT_THAT(printed(), testing::AllOf(HasText("ruby"), HasText("gemstone")));

    store.sysinfo.change([](Settings& settings) { settings.pstone = 0; });
    EXPECT_THAT(printed(), testing::Not(testing::AnyOf(HasText("ruby"), HasText("gemstone"), HasText("cancer"))));
}

TEST_F(PageLines, ATemplatesStoredNameCannotLeaveTheReportFolder)
{
    EXPECT_THAT(errorFrom([this] { PageMaker(session, {.report = "../newdata/B-1"}); }),
                HasText("not a valid file name"));
}

} // namespace yp::test
