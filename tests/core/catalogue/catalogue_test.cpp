/*
 * Checks that the catalogue rows follow the template files in the reports folder, and that
 * restoring brings the shipped files back. Each test changes files on disk, calls
 * synchroniseCatalogue or restoreShippedTemplates, and compares the stored rows, the settings and
 * the current template. New rows are modelled on an existing template, so which template is
 * current beforehand affects the result.
 */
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

TEST_F(Catalogue, NewFilesPrintWhatTheirOriginalPrintsAndTheLastThatOpensIsCurrentForTheRun)
{
    useTemplate("WITH");
    state.occasion.occ_radio = Occasion::Anniversary;
    // Reads the settings afresh at each call, so the two results show whether the run changed what
    // is stored.
    const auto picks = [this] {
        const Settings settings = store.sysinfo.read();
        return QStringList{settings.formtype, settings.rptbirth, settings.annivtype, settings.rptanniv,
                           settings.cardtype};
    };
    const QStringList before = picks();
    for (const QString name : {"card", "MYCARD"}) {
        copyFile(file("B-2.FRX"), file(name + ".frx"));
        copyFile(file("B-2.FRT"), file(name + ".frt"));
    }
    for (const char* name : {"RPT00007.FRX", "TOO LONG A NAME.FRX", "ZZBYTES.FRX"})
        addFile(name);
    const auto shipped = store.scrntabl.all().size();
    EXPECT_EQ(synchroniseCatalogue(session), "MYCARD");

    // Copies of B-2 print what it prints; a design of no template's is modelled on the current one, by then MYCARD.
    EXPECT_EQ(store.scrntabl.all().size(), shipped + 3);
    for (const auto& [name, model] :
         {std::pair<QString, QString>{"CARD", "B-2"}, {"MYCARD", "B-2"}, {"ZZBYTES", "B-2"}}) {
        const TemplateEntry taken = store.scrntabl.byKey(name).value();
        // The new row must equal its model's in every field but those set below: its own id and
        // names, no picture, and the mark of a user's report.
        TemplateEntry expected = store.scrntabl.byKey(model).value();
        expected.id = taken.id;
        expected.scrnname = expected.report = expected.rptdesc = expected.formname = name;
        expected.imgname = "";
        expected.userrpt = true;
        EXPECT_EQ(taken, expected) << name.toStdString();
        EXPECT_EQ(store.graphdetails.forTemplate(name).value().cheader, store.graphdetails.forTemplate(model)->cheader);
    }
    EXPECT_EQ(state.current.m_scrnname, "MYCARD");
    EXPECT_EQ(state.current.the_form, "MYCARD");
    EXPECT_EQ(state.current.catag, store.scrntabl.byKey("B-2")->files_used);
    // Without Adoption::ForTheOccasion the new template is current in memory only.
    EXPECT_EQ(picks(), before) << "the user's own pick stays";

    // A design saved under a new name in the designer is kept for the occasion, modelled on the template it came from.
    useTemplate("WITH");
    state.occasion.occ_radio = Occasion::Anniversary;
    copyFile(file("WITH.FRT"), file("SAVED.FRT"));
    writeFile(file("SAVED.FRX"), readFile(file("WITH.FRX")) + "\n"); // the same design, written anew
    EXPECT_EQ(synchroniseCatalogue(session, Adoption::ForTheOccasion), "SAVED");
    EXPECT_EQ(store.scrntabl.byKey("SAVED")->files_used, store.scrntabl.byKey("WITH")->files_used);
    const Settings settings = store.sysinfo.read();
    // Only the anniversary choices move to SAVED; the general one remains WITH.
    EXPECT_THAT((QStringList{settings.formtype, settings.annivtype, settings.rptanniv}),
                testing::ElementsAre("WITH", "SAVED", "SAVED"));

    // A file that does not read as a template is never made current.
    addFile("BYTES.FRX");
    EXPECT_EQ(synchroniseCatalogue(session, Adoption::ForTheOccasion), std::nullopt);
    EXPECT_TRUE(store.scrntabl.byKey("BYTES"));
    EXPECT_EQ(state.current.m_scrnname, "SAVED");
    EXPECT_EQ(store.sysinfo.read().annivtype, "SAVED");
}

TEST_F(Catalogue, ARowGoesAndComesBackWithItsFileUnlessItIsADesignCopy)
{
    // A row whose report file is absent. It goes at the first synchronisation, and the file's
    // later arrival does not bring it back, unlike the row of WITH.
    store.scrntabl.add({.scrnname = "USR00007", .report = "RPT00007"});
    const auto with = store.scrntabl.byKey("WITH");
    removeFile(file("WITH.FRX"));
    synchroniseCatalogue(session);
    EXPECT_FALSE(store.scrntabl.byKey("WITH"));
    EXPECT_TRUE(store.scrntabl.byKey("WITH_NO"));

    addFile("with.frx");
    addFile("RPT00007.FRX");
    synchroniseCatalogue(session);
    // The whole row is compared, so its id and details must return too, even though the new file
    // has other contents and a name in small letters.
    EXPECT_EQ(store.scrntabl.byKey("WITH"), with);
    EXPECT_FALSE(store.scrntabl.byKey("USR00007"));
}

// An unreadable folder must raise an error and not pass for an empty one, which would cost every
// template its row.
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
    // Cancelling must leave the changed file as it is.
    prompts.expectMessage("You are about to overwrite", Answer::Cancel);
    restoreShippedTemplates(session);
    EXPECT_EQ(readFile(file("WITH.FRX")), "mine");

    removeFile(file("CHRON.FRT"));
    // A folder now bears the file's name, so this one file can't be written. The rest must still
    // be restored, and the message must name it.
    makeFolder(file("CHRON.FRT"));
    QDir(graphicsFolder(folder.rpts())).removeRecursively();
    prompts.expectMessage("You are about to overwrite");
    prompts.expectMessage("could not be restored:\nCHRON.FRT");
    restoreShippedTemplates(session);
    EXPECT_EQ(readFile(file("WITH.FRX")), shipped);
    // The user's own template has no shipped copy and keeps its contents.
    EXPECT_EQ(readFile(file("MYCARD.FRX")), "mine");
    EXPECT_TRUE(listFiles(graphicsFolder(folder.rpts())).contains("with.bmp"));

    // Without the shipped copies there is nothing to restore from, which is told only after the
    // user has agreed.
    QDir(shippedCopiesFolder(folder.rpts())).removeRecursively();
    prompts.expectMessage("You are about to overwrite");
    prompts.expectMessage("rpts_Backup directory is not valid!");
    restoreShippedTemplates(session);
}

} // namespace yp::test
