#include "core/catalogue/restore.h"
#include "core/catalogue/synchronisation.h"
#include "core/catalogue/template_names.h"
#include "support/session_test.h"

#include <QDir>

namespace yp::test {

class Catalogue : public SessionTest {
protected:
    QString file(const QString& name) const { return pathIn(folder.rpts(), name); }
    void addFile(const QString& name) const { writeFile(file(name), "mine"); }
};

TEST_F(Catalogue, TheShippedFolderIsInStepAndItsUtilityReportsAreLeftAlone)
{
    const auto before = store.scrntabl.all();
    EXPECT_THAT(misnamedTemplates(folder.rpts()), testing::IsEmpty());
    synchroniseCatalogue(session);
    EXPECT_EQ(store.scrntabl.all(), before);
}

TEST_F(Catalogue, NewFilesAreModelledOnTheCurrentTemplateAndTheLastThatOpensBecomesTheOccasions)
{
    useTemplate("WITH");
    state.occasion.occ_radio = Occasion::Anniversary;
    for (const QString name : {"card", "MYCARD"}) {
        copyFile(file("B-2.FRX"), file(name + ".frx"));
        copyFile(file("B-2.FRT"), file(name + ".frt"));
    }
    for (const char* name : {"RPT00007.FRX", "TOO LONG A NAME.FRX", "ZZBYTES.FRX"})
        addFile(name);
    const auto shipped = store.scrntabl.all().size();
    EXPECT_EQ(synchroniseCatalogue(session), "MYCARD");

    EXPECT_EQ(store.scrntabl.all().size(), shipped + 3);
    for (const QString name : {"CARD", "MYCARD", "ZZBYTES"}) {
        const TemplateEntry taken = store.scrntabl.byKey(name).value();
        TemplateEntry expected = store.scrntabl.byKey("WITH").value();
        expected.id = taken.id;
        expected.scrnname = expected.report = expected.rptdesc = expected.formname = name;
        expected.imgname = "";
        expected.userrpt = true;
        EXPECT_EQ(taken, expected);
        EXPECT_EQ(store.graphdetails.forTemplate(name).value().cheader,
                  store.graphdetails.forTemplate("WITH")->cheader);
    }
    EXPECT_EQ(state.current.m_scrnname, "MYCARD");
    EXPECT_EQ(state.current.the_form, "MYCARD");
    EXPECT_EQ(state.current.catag, store.scrntabl.byKey("WITH")->files_used);
    const Settings settings = store.sysinfo.read();
    EXPECT_THAT((QStringList{settings.formtype, settings.annivtype, settings.rptanniv}),
                testing::ElementsAre("WITH", "MYCARD", "MYCARD"));

    // A file that does not read as a template is never made current.
    addFile("BYTES.FRX");
    EXPECT_EQ(synchroniseCatalogue(session), std::nullopt);
    EXPECT_TRUE(store.scrntabl.byKey("BYTES"));
    EXPECT_EQ(state.current.m_scrnname, "MYCARD");
    EXPECT_EQ(store.sysinfo.read().annivtype, "MYCARD");
}

TEST_F(Catalogue, ARowGoesAndComesBackWithItsFileUnlessItIsADesignCopy)
{
    store.scrntabl.add({.scrnname = "USR00007", .report = "RPT00007"});
    const auto with = store.scrntabl.byKey("WITH");
    removeFile(file("WITH.FRX"));
    synchroniseCatalogue(session);
    EXPECT_FALSE(store.scrntabl.byKey("WITH"));
    EXPECT_TRUE(store.scrntabl.byKey("WITH_NO"));

    addFile("with.frx");
    addFile("RPT00007.FRX");
    synchroniseCatalogue(session);
    EXPECT_EQ(store.scrntabl.byKey("WITH"), with);
    EXPECT_FALSE(store.scrntabl.byKey("USR00007"));
}

TEST_F(Catalogue, AFolderThatCannotBeListedChangesNoRow)
{
    const auto before = store.scrntabl.all();
    store.sysinfo.change([&](Settings& settings) { settings.rptpath = home / "unplugged"; });
    EXPECT_THAT(errorFrom([&] { synchroniseCatalogue(session); }), HasText("unplugged"));
    EXPECT_EQ(store.scrntabl.all(), before);
}

TEST_F(Catalogue, RestoringPutsBackWhatItCanAndNamesTheRest)
{
    const QByteArray shipped = readFile(file("WITH.FRX"));
    addFile("WITH.FRX");
    addFile("MYCARD.FRX");
    prompts.expectMessage("You are about to overwrite", Answer::Cancel);
    restoreShippedTemplates(session);
    EXPECT_EQ(readFile(file("WITH.FRX")), "mine");

    removeFile(file("CHRON.FRT"));
    makeFolder(file("CHRON.FRT"));
    QDir(graphicsFolder(folder.rpts())).removeRecursively();
    prompts.expectMessage("You are about to overwrite");
    prompts.expectMessage("could not be restored:\nCHRON.FRT");
    restoreShippedTemplates(session);
    EXPECT_EQ(readFile(file("WITH.FRX")), shipped);
    EXPECT_EQ(readFile(file("MYCARD.FRX")), "mine");
    EXPECT_TRUE(listFiles(graphicsFolder(folder.rpts())).contains("with.bmp"));

    QDir(shippedCopiesFolder(folder.rpts())).removeRecursively();
    prompts.expectMessage("You are about to overwrite");
    prompts.expectMessage("rpts_Backup directory is not valid!");
    restoreShippedTemplates(session);
}

} // namespace yp::test
