/*
 * Checks the title and the date line of a page: how they are built from the settings, the occasion
 * and the date, and what of them is printed. The first tests read the built lines from the page
 * state after preparePage or buildPageLines. The later ones print through PageMaker, where the
 * template decides which objects show a line. The setting pdob runs through most of this: 1 gives
 * the full date, 2 month and year, 3 no date.
 */
#include "core/catalogue/template_files.h"
#include "core/output/page_maker.h"
#include "report/template_file.h"
#include "support/session_test.h"

namespace yp::test {

using PageLines = SessionTest;

/// What a page prints of its title, its date line and its edition lines, the objects that show the date or the year.
QString titleAndEditionLines(const Template& design, const Page& page)
{
    std::set<int> ids;
    for (const Band& band : design.bands) {
        for (const ReportObject& object : band.objects) {
            // The closing brace is left off so that text following the name inside the braces does
            // not prevent a match.
            for (const char* value : {"{what_brthday", "{lttr_date", "{the_date", "{year"}) {
                if (object.text.contains(value))
                    ids.insert(object.id);
            }
        }
    }
    QStringList lines;
    // The printed texts carry only an object id, so the ids gathered from the design pick out the
    // lines that matter; a year in some other block would otherwise upset the checks for absent
    // dates.
    for (const SetText& set : page.texts()) {
        if (ids.contains(set.objectId))
            lines << set.text;
    }
    return lines.join('\n').simplified().toLower(); // some set the date in capitals
}

TEST_F(PageLines, FollowTheSettingsAndTheMilestone)
{
    struct Case {
        Occasion occasion;
        const char* milestone;
        int pdob;
        const char* title;
        const char* dateLine;
    };
    // With pdob 1 the date appears once: a title that takes the date leaves the date line empty,
    // and a title that names the milestone moves the date there. The spaces around the milestone
    // and the title setting are trimmed.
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
            // Both {n} marks are replaced by the milestone, not just the first.
            settings.canniv = " Wed: {n}, {n}";
        });
        state.occasion = {each.occasion, each.milestone};
        // The description becomes the title only for the user's own date; the other occasions
        // ignore it.
        preparePage(session, {.name = "Ann", .date = {1950, 7, 4}, .description = "Opening Day"});
        EXPECT_EQ(state.page.what_brthday, each.title);
        EXPECT_EQ(state.page.lttr_date, each.dateLine);
    }
}

TEST_F(PageLines, WithNothingInPlaceOfTheDateTheTitleStillReadsAsAWholeLine)
{
    struct Case {
        const char* cdob;
        int pdob;
        QDate date;
        const char* title;
    };
    const QDate date{1950, 7, 4};
    // Removing {d} must also take the word, punctuation or brackets that belonged to it. "Born on
    // {d} in style" loses "on", and "({d})" loses its brackets, but with pdob 2 the brackets stay
    // around 07/1950. A missing date acts like pdob 3, even when pdob is 1.
    const Case cases[] = {
        {"Turning back the clock to {d}", 3, date, "Turning back the clock"},
        {"Turning back the clock to {d}", 1, {}, "Turning back the clock"},
        {"Turning back the clock to {d}", 2, date, "Turning back the clock to 07/1950"},
        {"Born on {d} in style", 3, date, "Born in style"},
        {"{d}: a day to remember", 3, date, "a day to remember"},
        {"Ann, {d}", 3, date, "Ann"},
        {"Happy Birthday - {d}", 3, date, "Happy Birthday"},
        {"Happy Birthday ({d})", 3, date, "Happy Birthday"},
        {"{d} \u2013 a day to remember", 3, date, "a day to remember"},
        {"Happy Birthday [ {d} ], Ann", 3, date, "Happy Birthday Ann"},
        {"Happy Birthday ({d})", 2, date, "Happy Birthday (07/1950)"},
        {"Today in history", 3, date, "Today in history"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.cdob);
        store.sysinfo.change([&](Settings& settings) {
            settings.cdob = each.cdob;
            settings.pdob = each.pdob;
        });
        // buildPageLines reads the date from the page state, so it has to be set before the call.
        state.page.the_date = each.date;
        buildPageLines(session);
        EXPECT_EQ(state.page.what_brthday, each.title);
    }
}

TEST_F(PageLines, EveryShippedTemplatePrintsAsMuchOfTheDateAsTheSettingSays)
{
    struct Case {
        const char* cdob;
        int pdob;
        QStringList printed;
        QStringList notPrinted;
    };
    // Any of these would give away the day. With pdob 2, 07/1950 and July,1950 are allowed and
    // contain none of them.
    const QStringList dayOfMonth{"07/04", "July 4", "4, 1950"};
    const Case cases[] = {
        {"Turning back the clock to {d}", 1, {"Turning back the clock to 07/04/1950"}, {}},
        {"Turning back the clock to {d}", 2, {"Turning back the clock to 07/1950"}, dayOfMonth},
        {"Turning back the clock to {d}", 3, {"Turning back the clock"}, {"clock to", "1950", "07/", "July"}},
        {"Many happy returns", 1, {"Many happy returns", "Tuesday, July 4, 1950"}, {}},
        {"Many happy returns", 2, {"Many happy returns", "July,1950"}, dayOfMonth},
        {"Many happy returns", 3, {"Many happy returns"}, {"1950", "07/", "July"}},
    };
    const std::vector<TemplateEntry> entries = store.scrntabl.all();
    ASSERT_FALSE(entries.empty());
    for (const TemplateEntry& entry : entries) {
        useTemplate(entry.scrnname);
        // One maker serves all the cases of a template, so pageFor has to follow settings that
        // change after the maker was built.
        PageMaker maker(session, entry);
        // The design is loaded separately because the page alone does not tell which of its
        // objects show the date.
        const Template design = loadTemplate(templateFile(session, entry));
        for (const Case& each : cases) {
            SCOPED_TRACE((entry.scrnname + ", pdob " + QString::number(each.pdob) + ", " + each.cdob).toStdString());
            store.sysinfo.change([&](Settings& settings) {
                settings.cdob = each.cdob;
                settings.pdob = each.pdob;
            });
            const QString lines = titleAndEditionLines(design, maker.pageFor({.name = "Ann", .date = {1950, 7, 4}}));
            // The lines come back in small letters with runs of white space joined, so the wanted
            // text is lowered too and a line break in the print does no harm.
            for (const QString& text : each.printed)
                EXPECT_THAT(lines, HasText(text.toLower()));
            for (const QString& text : each.notPrinted)
                EXPECT_THAT(lines, testing::Not(HasText(text.toLower())));
        }
    }
}

TEST_F(PageLines, StoneAndSignAreLeftOutWithTheirCaptions)
{
    useTemplate("WITH");
    const auto printed = [this] {
        // Each call builds a new maker and page, so the second print depends on the changed
        // setting alone.
        PageMaker maker(session, store.scrntabl.byKey("WITH").value());
        return maker.pageFor({.name = "Ann", .date = {1950, 7, 4}}).text().toLower();
    };
    EXPECT_THAT(printed(), testing::AllOf(HasText("ruby"), HasText("gemstone")));

    store.sysinfo.change([](Settings& settings) { settings.pstone = 0; });
    // The word "gemstone" is the caption; left behind, it would stand on the page with nothing
    // after it.
    EXPECT_THAT(printed(), testing::Not(testing::AnyOf(HasText("ruby"), HasText("gemstone"), HasText("cancer"))));
}

TEST_F(PageLines, ATemplatesStoredNameCannotLeaveTheReportFolder)
{
    // The refusal has to come from the constructor, since nothing else is called on the object.
    EXPECT_THAT(errorFrom([this] { PageMaker(session, {.report = "../newdata/B-1"}); }),
                HasText("not a valid file name"));
}

} // namespace yp::test
