#include "make_newdata/content_rules.h"
#include "support/testing.h"

namespace yp::test {

TEST(TableFiles, AValueRunsOverIndentedLines)
{
    const auto rows =
        parseTableFile("# Poems\n[001]\npoemcata: Family\npoem:\n  One\n  .\n  Two: three\n\n[002]\n", "f");
    ASSERT_EQ(rows.size(), 2U);
    EXPECT_EQ(rows[0].fields["poem"], "One\n\nTwo: three");
    EXPECT_EQ(rows[0].fields["poemcata"], "Family");
    EXPECT_THAT(errorFrom([] { parseTableFile("[1]\nstray words", "poem.txt"); }), HasText("poem.txt:2"));
}

TEST(TableFiles, TheBuildRefusesFaultyContent)
{
    const auto faultsAfter = [](const QString& table, const std::function<void(std::vector<WrittenRow>&)>& spoil) {
        std::vector<WrittenRow> rows = readTableFiles(sourceFolder() + "/data/tables", table);
        spoil(rows);
        return faultsIn(table, rows).join('\n');
    };
    EXPECT_EQ(faultsAfter("event", [](auto& rows) { rows.pop_back(); }), "event has no row 202512.");
    EXPECT_THAT(faultsAfter("songs", [](auto& rows) { rows.push_back(rows.front()); }), HasText("1880 is there twice"));
    EXPECT_THAT(faultsAfter("costlive", [](auto& rows) { rows[0].fields["milk"] = "$1,0.5"; }), HasText("no price"));
    EXPECT_THAT(faultsAfter("science", [](auto& rows) { rows[0].fields["science"] = QString(266, 'x'); }),
                HasText("longer than 265"));
    EXPECT_THAT(faultsAfter("evntday", [](auto& rows) { rows[0].fields["evntday"] += "\nA year is missing."; }),
                HasText("does not begin with its year"));
    EXPECT_THAT(faultsAfter("evntday", [](auto& rows) { rows[0].fields["evntday"].prepend("2020: Late.\n"); }),
                HasText("comes after 2020"));
}

} // namespace yp::test
