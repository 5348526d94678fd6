/*
 * Makes a working copy of the LEFT01 template through DesignCopy, then looks at the catalogue
 * rows, the report files and the two number counters. ks_setup creates the copy and turns the
 * session to it, rplc_rec edits its record, keepAs gives it a name and ks_close ends the work;
 * without keepAs the close removes the copy again. Steps within one test share the session and
 * store, so a copy kept earlier still occupies its numbers later on.
 */
#include "core/catalogue/design_copy.h"
#include "core/catalogue/template_files.h"
#include "support/session_test.h"

namespace yp::test {

using testing::ElementsAre;
using testing::IsEmpty;

class DesignCopies : public SessionTest {
protected:
    DesignCopies() { useTemplate("LEFT01"); }

    // The five wildcards match numbered names such as RPT00001 with any extension, which leaves
    // LEFT01 out of the list.
    QStringList copiedFiles() const { return listFiles(session.reportFolder(), "RPT?????.*"); }
    Category category(const QString& heading) const { return store.dbfs.byHeading(heading).value(); }

    void setCounters(const QString& nextrpt, const QString& usrscnum)
    {
        store.sysinfo.change([&](Settings& settings) {
            settings.nextrpt = nextrpt;
            settings.usrscnum = usrscnum;
        });
    }

    QString counters() const { return session.settings().nextrpt + ' ' + session.settings().usrscnum; }

    /// Gives its key and file name.
    QString keepOne(const QString& name)
    {
        DesignCopy design(session);
        design.ks_setup();
        // Read between setup and close, while the copy is the current entry.
        const TemplateEntry copy = currentEntry(session).value();
        design.keepAs(name);
        design.ks_close();
        return copy.scrnname + ' ' + copy.report;
    }
};

TEST_F(DesignCopies, OneThatIsNotKeptLeavesNothingBehindHoweverOften)
{
    const std::vector<TemplateEntry> before = store.scrntabl.all();
    for (int round = 0; round < 3; ++round) {
        DesignCopy design(session);
        design.ks_setup();
        EXPECT_EQ(state.current.m_scrnname, "USR00001");
        EXPECT_EQ(currentEntry(session)->default01, "txt612_101");
        EXPECT_THAT(copiedFiles(), ElementsAre("RPT00001.FRT", "RPT00001.FRX"));
        design.rplc_rec("txt612_1", category("Songs"));
        design.ks_close();
    }
    EXPECT_EQ(state.current.m_scrnname, "LEFT01");
    EXPECT_EQ(store.scrntabl.all(), before);
    // Deleted rows count here. Three rounds add one row in all, so a later round takes up the row
    // that the earlier one deleted.
    EXPECT_EQ(store.scrntabl.all(TemplateCatalogue::Rows::WithDeleted).size(), before.size() + 1);
    EXPECT_THAT(copiedFiles(), IsEmpty());
    EXPECT_EQ(counters(), "00001 00001");
}

TEST_F(DesignCopies, RecordsTheItemNumberThatEachKindOfCategoryNeeds)
{
    DesignCopy design(session);
    design.ks_setup();
    EXPECT_FALSE(design.made_chgs());
    const auto record = [&](const QString& heading, const QString& item = {}) {
        design.rplc_rec("TXT612_1", category(heading), item);
        return currentEntry(session)->default01;
    };
    EXPECT_EQ(record("Poem", "7"), "txt612_117007");
    // No item is given, yet the record ends in 007 as Poem's did, while Birthdays goes to 001. The
    // last three digits are the item, padded with zeros.
    EXPECT_EQ(record("Sports"), "txt612_107007");
    EXPECT_EQ(record("Birthdays"), "txt612_103001");
    EXPECT_EQ(record("Greeting", "123"), "txt612_118123");
    EXPECT_TRUE(design.made_chgs());
}

TEST_F(DesignCopies, NumbersInUseAreSkippedAndGoRoundAfterTheHighest)
{
    setCounters("00009", "00012");
    EXPECT_EQ(keepOne("first"), "USR00012 RPT00009");
    EXPECT_EQ(counters(), "00010 00013");

    const QString stranger = pathIn(session.reportFolder(), "rpt00010.frt");
    writeFile(stranger, "not ours");
    setCounters("00009", "00012");
    // USR00012 and RPT00009 belong to the first copy, and the stray file blocks 00010 although its
    // name is in lower case. The numbers therefore become 00013 and 00011.
    EXPECT_EQ(keepOne("second"), "USR00013 RPT00011");
    EXPECT_EQ(readFile(stranger), "not ours");

    setCounters("99999", "99999");
    EXPECT_EQ(keepOne("last"), "USR99999 RPT99999");
    EXPECT_EQ(keepOne("lowest"), "USR00001 RPT00001");
    setCounters("99999", "99999");
    // Both 99999 and 00001 are taken by now, so the search wraps round and stops at 00002.
    EXPECT_EQ(keepOne("next"), "USR00002 RPT00002");
    EXPECT_EQ(store.scrntabl.byKey("USR00012")->formname, "first");
}

TEST_F(DesignCopies, OnlyAbandonedCopiesAreDiscarded)
{
    keepOne("RPT00001"); // a name that looks like none
    // The temporary goes away at the end of the statement without ks_close, which leaves the copy
    // USR00002 abandoned.
    DesignCopy(session).ks_setup();
    discardAbandonedCopies(session);
    EXPECT_THAT(copiedFiles(), ElementsAre("RPT00001.FRT", "RPT00001.FRX"));
    EXPECT_TRUE(store.scrntabl.byKey("USR00001"));
    EXPECT_FALSE(store.scrntabl.byKey("USR00002"));
}

TEST_F(DesignCopies, WithoutACopyNothingReachesTheDesign)
{
    const std::vector<TemplateEntry> before = store.scrntabl.all();
    removeFile(templateFile(session, currentEntry(session).value(), ".FRT"));
    DesignCopy design(session);
    // The missing file makes ks_setup throw, and the calls that follow on the same object must
    // then change nothing.
    EXPECT_THAT(errorFrom([&] { design.ks_setup(); }), HasText("LEFT01.FRT"));
    design.rplc_rec("txt612_1", category("Songs"));
    EXPECT_FALSE(design.made_chgs());
    EXPECT_EQ(store.scrntabl.all(), before);
    EXPECT_THAT(copiedFiles(), IsEmpty());

    state.current.m_scrnname = "GONE";
    prompts.expectWaitingNotice("Screen information not found.");
    design.ks_setup();
    design.ks_close();
    EXPECT_EQ(state.current.m_scrnname, "GONE");
}

TEST_F(DesignCopies, ANameIsCheckedAgainstTheTemplatesFileNames)
{
    keepOne("mine");
    // The whole name has to match: WIT passes although WITH is reserved, and the comparison
    // ignores case.
    EXPECT_EQ(checkreport(session, "WIT"), NameVerdict::Keep);
    prompts.expectMessage("reserved for system report");
    EXPECT_EQ(checkreport(session, "with"), NameVerdict::ChooseAnother);
    for (const auto& [answer, verdict] : {std::pair{Answer::Yes, NameVerdict::Keep},
                                          {Answer::No, NameVerdict::DoNotKeep},
                                          {Answer::Cancel, NameVerdict::ChooseAnother}}) {
        prompts.expectMessage("Report already exists. Overwrite?", answer);
        EXPECT_EQ(checkreport(session, "rpt00001"), verdict);
    }
}

} // namespace yp::test
