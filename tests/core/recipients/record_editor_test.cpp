/*
 * Checks how typed dates are completed and how RecordEditor steps through the marked recipients,
 * ordered by last name. The recipients are added before the editor is built, and it then stands on
 * the first of them.
 */
#include "core/recipients/record_editor.h"
#include "support/session_test.h"

namespace yp::test {

using RecordEditing = SessionTest;

TEST_F(RecordEditing, DatesAreCompletedOrRefused)
{
    // A blank entry is accepted as a null date, which differs from the nullopt of a refused one.
    EXPECT_EQ(datevalid(prompts, "  /  /    "), std::optional(QDate()));
    EXPECT_EQ(datevalid(prompts, "03/04/19  "), QDate(2019, 3, 4));
    // Two-digit years split between 19 and 20: 19 becomes 2019, 20 becomes 1920.
    EXPECT_EQ(datevalid(prompts, "03/04/20  "), QDate(1920, 3, 4));
    EXPECT_EQ(datevalid(prompts, "01/01/1880"), QDate(1880, 1, 1));
    EXPECT_EQ(datevalid(prompts, "01/01/2099"), QDate(2099, 1, 1));

    for (const auto& [typed, notice] : {std::pair{"03/04/    ", "Please Enter a Valid Date"},
                                        {"12/31/1879", "Date must be greater than 1880"},
                                        {"02/30/1990", "Date must be greater than 1880"}}) {
        prompts.expectNotice(notice);
        EXPECT_EQ(datevalid(prompts, typed), std::nullopt) << typed;
    }
}

TEST_F(RecordEditing, StepsThroughTheMarkedInListOrderAndDeletes)
{
    addRecipient("Al Young", {1950, 1, 1});
    addRecipient("Not Marked", {1950, 1, 1}, [](Recipient& other) { other.picked = false; });
    addRecipient("Cy Moss", {1950, 1, 1});
    addRecipient("Zoe Abel", {1950, 1, 1});

    RecordEditor editor(session);
    const auto shown = [&] { return editor.current().f_name; };
    prompts.expectNotice("You are at the first record");
    editor.previous();
    EXPECT_EQ(shown(), "Zoe");
    editor.next();
    EXPECT_EQ(shown(), "Cy");
    // Removing Cy from the middle moves on to Al; removing Al, the last, falls back to Zoe.
    editor.remove();
    EXPECT_EQ(shown(), "Al");
    prompts.expectNotice("You are at the last record");
    editor.next();
    editor.remove();
    EXPECT_EQ(shown(), "Zoe");
    editor.remove();
    // With no marked recipient left there is nothing to save into, so save returns false and adds
    // no row.
    EXPECT_FALSE(editor.save({.rcpt_name = "Lost Edit", .brth_date{1950, 1, 1}}));
    EXPECT_EQ(names(), QStringList{"Not Marked"});
}

TEST_F(RecordEditing, ANewRecipientIsUnmarkedUntilSavedAgainAndStandsInItsPlace)
{
    addRecipient("Zoe Abel", {1950, 1, 1});
    addRecipient("Al Young", {1950, 1, 1});
    RecordEditor editor(session);
    // The lambda returns nothing because ASSERT_TRUE leaves it with a plain return.
    const auto addMoss = [&](const QString& name) {
        editor.add();
        ASSERT_TRUE(editor.save({.rcpt_name = name, .l_name = "Moss", .anniv_date{1990, 5, 5}}));
    };

    addMoss("Cy Moss");
    // Moss belongs between Abel and Young, so next reaches Al. Going back skips Cy, who is still
    // unmarked.
    editor.next();
    EXPECT_EQ(editor.current().rcpt_name, "Al Young");
    editor.previous();
    EXPECT_EQ(editor.current().rcpt_name, "Zoe Abel");

    addMoss("Di Moss");
    // The second save marks Di, so stepping on from Zoe now stops there.
    editor.save(editor.current());
    editor.first();
    editor.next();
    EXPECT_EQ(editor.current().rcpt_name, "Di Moss");
    EXPECT_EQ(names(RecipientSet::ListedAndMarked), (QStringList{"Zoe Abel", "Al Young", "Di Moss"}));
}

} // namespace yp::test
