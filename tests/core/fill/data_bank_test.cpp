/*
 * Checks how one topic's text gets into slot txt612_1 and what the next full fill makes of it. The
 * fixture fills a CARD04 page for 4 July 1950, then apply writes the topic straight into the slot,
 * with its optional pick standing in for a choice from a list. Calling lddfltks afterwards fills
 * the page again from what was recorded.
 */
#include "core/fill/data_bank.h"
#include "core/fill/fill.h"
#include "support/session_test.h"

namespace yp::test {

class DataBank : public SessionTest {
protected:
    DataBank()
    {
        useTemplate("CARD04");
        design.ks_setup();
        state.page.the_date = {1950, 7, 4};
        lddfltks(session);
    }

    void apply(const Topic& topic, std::optional<PickedItem> pick = {})
    {
        applyTopic(session, design, "txt612_1", topic, [&](const TextTable&) { return pick; });
    }

    DesignCopy design{session};
    ReportVariables& variables = state.page.variables;
};

TEST_F(DataBank, WithoutContentForTheDateTheTextStaysButTheTopicIsRecorded)
{
    const QString zodiac = variables.txt612_1;
    state.page.the_date = {1850, 7, 4};
    prompts.expectWaitingNotice("Cannot find data with this date");
    apply(ks_songs);
    EXPECT_EQ(variables.txt612_1, zodiac);
    EXPECT_EQ(variables.titl612_1, "Songs");

    state.page.the_date = {1950, 7, 4};
    // The failed apply still recorded Songs, so this fill finds the 1950 text without another
    // apply.
    lddfltks(session);
    EXPECT_THAT(variables.txt612_1, HasText("Popular songs of 1950"));
}

TEST_F(DataBank, AMissingCategoryOrPickChangesNothing)
{
    prompts.expectWaitingNotice("Cannot find 'Weather' in DBFS.DBF file");
    apply({"Weather", SlotSize::Small});
    apply(ks_poem);
    EXPECT_EQ(variables.titl612_1, "Zodiac");
    EXPECT_FALSE(design.made_chgs());
}

TEST_F(DataBank, AnEditedGreetingShowsButTheStoredOnePrints)
{
    apply(ks_greeting, PickedItem{"002", "My own words"});
    EXPECT_EQ(variables.txt612_1, "My own words");
    EXPECT_EQ(variables.titl612_1, " ");
    // The edited words last until this fill, which takes row 002 from the greeting table again.
    lddfltks(session);
    EXPECT_EQ(variables.txt612_1, (*store.table("greeting").find("002"))["greeting"]);
}

} // namespace yp::test
