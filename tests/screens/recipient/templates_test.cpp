/*
 * Works the template tree of the Recipient window: picking, designing, deleting and finding
 * templates, in the several editions. A template lives in three places, the files in
 * folder.rpts(), a row in store.scrntabl and the current choice in store.sysinfo, and the tests
 * check that these agree with the box, the caption and the delete button. Tests start the program
 * themselves, because files and settings often have to be in place before it looks at them.
 * Helpers here save a design through the designer's own menus and list the leaves of a folder by
 * file name.
 */
#include "screens/recipient/recipient_test.h"
#include "screens/recipient/sample_picture.h"

#include <QComboBox>
#include <QFileInfo>
#include <QTabWidget>

namespace yp::test {
namespace {

using testing::ElementsAre;

class RecipientTemplates : public RecipientTest {
protected:
    // Only the file name is compared, so the folder in which the program runs does not matter.
    QString picture() { return QFileInfo(control<SamplePicture>("rptImage").file()).fileName(); }
    bool hasFile(const QString& name) { return QFileInfo::exists(pathIn(folder.rpts(), name)); }

    /// Designs the current template, does first what is given in the designer, and saves the design under a name.
    void designAndSaveAs(const QString& name, const std::function<void()>& first = {})
    {
        // The handlers are nested: the name window is opened from the designer's menu, so it is
        // expected only once the designer runs. The extra step comes before that and may therefore
        // change the design or announce a further message.
        expectWindow("designer", [this, name, first] {
            if (first)
                first();
            expectWindow("designer_save_as", [this, name] {
                type("txtName", name);
                press(Qt::Key_Return);
            });
            menu({"File", "Save As.."});
            menu({"File", "Close"});
        });
        click("Command3");
    }

    /// The templates of a folder, by file name.
    QStringList leaves(int place)
    {
        // topLevelItem() gives null for a place that does not exist, so a missing folder and an
        // empty one both yield an empty list.
        const QTreeWidgetItem* node = control<QTreeWidget>("lstRpt_Choice").topLevelItem(place);
        QStringList reports;
        for (int i = 0; node && i < node->childCount(); ++i)
            reports << node->child(i)->data(0, Qt::UserRole).toString();
        return reports;
    }

    /// The design saved under the name is current and kept for the birthday, and prints what its model prints.
    void expectCurrentAndMadeFrom(const QString& name, const TemplateEntry& model)
    {
        const TemplateEntry made = store.scrntabl.byKey(name).value();
        EXPECT_TRUE(made.userrpt);
        EXPECT_EQ(made.files_used, model.files_used);
        // The codes are pointers to members, so one loop compares the same field in both rows.
        for (const auto code : TemplateEntry::slotCodes)
            EXPECT_EQ(made.*code, model.*code);
        EXPECT_EQ(text("txtThe_form"), name);
        EXPECT_EQ(text("edtCatag"), model.files_used);
        EXPECT_EQ(store.sysinfo.read().formtype, name);
        EXPECT_TRUE(enabled("cmdDel_svd"));
    }
};

TEST_F(RecipientTemplates, EachEditionHasItsOwnTree)
{
    // The copy is made before the start, so the program meets MINE as a new file when it first
    // opens, and makes it current.
    for (const QString extension : {".FRX", ".FRT"})
        copyFile(pathIn(folder.rpts(), "B-2" + extension), pathIn(folder.rpts(), "MINE" + extension));
    start();
    EXPECT_THAT(leaves(0), testing::AllOf(testing::Contains("B-1"), testing::Not(testing::Contains("MINE"))));
    EXPECT_THAT(leaves(1), ElementsAre("A-1"));
    EXPECT_THAT(leaves(3), ElementsAre("MINE"));
    EXPECT_EQ(text("txtThe_form"), "MINE");
    EXPECT_EQ(picture(), "yesterpress.bmp");

    restart(Edition::Card);
    EXPECT_THAT(leaves(0), ElementsAre("A-1", "B-1", "B-2", "B-13", "B-12", "B-14", "G-1"));
    // The place of the user's own designs depends on the edition: folder 3 in the default one,
    // folder 1 here. The Basic edition below lists MINE in neither of its first two folders.
    EXPECT_THAT(leaves(1), ElementsAre("MINE"));

    restart(Edition::Basic);
    EXPECT_THAT(leaves(0), ElementsAre("A-1", "B-1", "B-2", "B-13", "B-12", "G-1", "B-14", "NEWS"));
    EXPECT_TRUE(leaves(1).isEmpty());
    clickNode("(NEWS) Pre-Printed");
    // The pick has to be read back from the settings by a fresh run.
    restart(Edition::Basic);
    EXPECT_EQ(state.current.m_scrnname, "NEWS"); // not the style of that name
    EXPECT_EQ(picture(), "t_news.bmp");
}

TEST_F(RecipientTemplates, APickBelongsToItsOccasionAlsoAfterALaterOpening)
{
    start();
    // Occasion 2 is the anniversary. Opening the window again must keep it, with its own template
    // A-1, instead of going back to the birthday.
    choose("opgOcc_radio", 2);
    desktop().runform("recipient");
    EXPECT_EQ(caption(), "Recipient - Form: A-1");

    clickNode("Birthday");
    // A folder is no template, so clicking one gives nothing to delete.
    EXPECT_FALSE(enabled("cmdDel_svd"));
    clickNode("(B-13) Chronicle");
    EXPECT_EQ(caption(), "Recipient - Form: B-13");
    EXPECT_EQ(picture(), "b-13.bmp");
    EXPECT_TRUE(enabled("cmdDel_svd"));
    // The arrow key picks just as a click does. It moves on from B-13 to B-14, which is stored for
    // the anniversary, while both birthday settings keep B-1.
    press(Qt::Key_Down);

    const Settings settings = store.sysinfo.read();
    EXPECT_THAT((QStringList{settings.formtype, settings.rptbirth, settings.annivtype, settings.rptanniv}),
                ElementsAre("B-1", "B-1", "B-14", "B-14"));
}

TEST_F(RecipientTemplates, ATemplateWithoutItsFilesOrRowIsNotPicked)
{
    start(Edition::Card);
    // The files are removed one at a time because the notice names just what is missing: first the
    // FRT alone, then both.
    removeFile(pathIn(folder.rpts(), "B-2.FRT"));
    prompts.expectWaitingNotice("Associated file B-2.FRT not found.");
    clickNode("(B-2) Letter");
    removeFile(pathIn(folder.rpts(), "B-2.FRX"));
    prompts.expectWaitingNotice("Associated files B-2.FRX and B-2.FRT not found.");
    clickNode("(B-2) Letter");

    // After this opening the tree still shows the node, but its row is no longer found, so the
    // same click gives another message. B-1 stays current throughout.
    desktop().runform("recipient");
    prompts.expectMessage("record not found in scrntabl:(B-2) Letter:B-2");
    clickNode("(B-2) Letter");
    EXPECT_EQ(picture(), "falvoria.bmp");
    EXPECT_EQ(text("txtThe_form"), "B-1");
}

TEST_F(RecipientTemplates, DeleteErasesTheTemplateThatTheBoxNames)
{
    start();
    // B-2 becomes the birthday template and A-1 the anniversary one. Deleting then has two
    // candidates, and only the one in the box may go.
    clickNode("(B-2) Letter");
    choose("opgOcc_radio", 2);
    clickNode("Anniversary");
    clickNode("(A-1) Anniversary");
    expectWindow("scrn9901", [this] {
        EXPECT_EQ(text("lblWhat"), "Template: (A-1) Anniversary");
        // A-1 comes with the program, so the window carries no warning about losing the user's own
        // work.
        EXPECT_FALSE(window("scrn9901")->findChild<QWidget*>("lblWarning"));
        click("cmdOk");
    });
    click("cmdDel_svd");

    EXPECT_TRUE(hasFile("B-2.FRX") && hasFile("B-2.FRT"));
    EXPECT_FALSE(hasFile("A-1.FRX") || hasFile("A-1.FRT"));
    EXPECT_TRUE(leaves(1).isEmpty());
    EXPECT_EQ(caption(), "Recipient  -  Form: ");
    EXPECT_FALSE(enabled("cmdDel_svd"));
    // The setting of the anniversary is emptied and that of the birthday is untouched. With no
    // template in the box, the buttons below ask for one instead of working.
    EXPECT_EQ(store.sysinfo.read().annivtype, "");
    EXPECT_EQ(store.sysinfo.read().formtype, "B-2");

    for (const char* button : {"cmdS1001print", "cmdS1001prvw", "Command3"}) {
        prompts.expectMessage("Please select a report template");
        click(button);
    }
    prompts.expectWaitingNotice("Choose a print template");
    click("cmdGo");
    EXPECT_EQ(focus(), "lstRpt_Choice");
}

TEST_F(RecipientTemplates, DeleteTemplateIsOnlyForTheTemplatePickedAndNamesIt)
{
    for (const QString extension : {".FRX", ".FRT"})
        copyFile(pathIn(folder.rpts(), "B-2" + extension), pathIn(folder.rpts(), "MINE" + extension));
    start();
    clickNode("Birthday");
    clickNode("(B-1) Birthday");
    EXPECT_TRUE(enabled("cmdDel_svd"));
    // Changing the occasion ends the pick. Coming back to occasion 1 does not revive it, although
    // its template is in the box again.
    for (const int occasion : {2, 1, 3}) {
        choose("opgOcc_radio", occasion);
        EXPECT_FALSE(enabled("cmdDel_svd")) << "after occasion " << occasion;
    }

    clickNode("General Purpose");
    clickNode("Chronicle Form");
    // Clicking a folder after a template does not alter what is deleted: the window still names
    // CHRON.
    clickNode("Custom");
    expectWindow("scrn9901", [this] {
        screenshot("scrn9901_shipped_template");
        // Chronicle Form does not show its file name, so CHRON is added in brackets. Texts such as
        // MINE or (A-1) Anniversary hold the name already and stay as they are.
        EXPECT_EQ(text("lblWhat"), "Template: Chronicle Form (CHRON)");
        click("cmdCancel");
    });
    click("cmdDel_svd");
    // Cancel keeps the files, but the button stays off until a template is picked again.
    EXPECT_FALSE(enabled("cmdDel_svd"));

    clickNode("MINE");
    expectWindow("scrn9901", [this] {
        screenshot("scrn9901_own_design");
        EXPECT_EQ(text("lblWhat"), "Template: MINE");
        EXPECT_EQ(text("lblWarning"), "This is a design of your own, which Restore Default Reports cannot bring back.");
        click("cmdCancel");
    });
    click("cmdDel_svd");
    // Both windows were cancelled, so the files of the design, of the template picked and of the
    // one picked before are still there.
    EXPECT_TRUE(hasFile("MINE.FRX") && hasFile("CHRON.FRX") && hasFile("B-1.FRX"));
}

TEST_F(RecipientTemplates, ADesignSavedUnderANewNameIsTheOccasionsTemplateFromThenOn)
{
    start();
    typeRecipient("Margaret Ellis", "07/20/1969");
    clickNode("General Purpose");
    clickNode("Chronicle Form");
    designAndSaveAs("KEEPSAKE");

    // The new row takes its category and slot codes from the template the design began as, which
    // lets it print the same contents under its new name.
    const TemplateEntry model = store.scrntabl.byKey("CHRON").value();
    const TemplateEntry made = store.scrntabl.byKey("KEEPSAKE").value();
    EXPECT_EQ(made.files_used, model.files_used);
    for (const auto code : TemplateEntry::slotCodes)
        EXPECT_EQ(made.*code, model.*code);
    const Settings settings = store.sysinfo.read();
    EXPECT_THAT((QStringList{settings.formtype, settings.rptbirth, settings.cardtype}),
                ElementsAre("KEEPSAKE", "KEEPSAKE", "CERT"));

    const QTreeWidgetItem* shown = control<QTreeWidget>("lstRpt_Choice").currentItem();
    // An item with a parent is a leaf. The check also guards the lines below, which use both
    // pointers.
    ASSERT_TRUE(shown && shown->parent());
    EXPECT_EQ(shown->text(0), "KEEPSAKE");
    EXPECT_EQ(shown->parent()->text(0), "Custom");
    // The leaf has to be visible as well as current, so its folder must have been opened.
    EXPECT_TRUE(shown->isSelected() && shown->parent()->isExpanded());
    EXPECT_EQ(text("edtCatag"), model.files_used);
    EXPECT_TRUE(enabled("cmdDel_svd"));
    screenshot("recipient_adopted_design");
    expectWindow("scrn9901", [this] {
        EXPECT_EQ(text("lblWhat"), "Template: KEEPSAKE");
        click("cmdCancel");
    });
    click("cmdDel_svd");

    // The first round only opens the window again, the second starts the program anew. The choice
    // must survive both.
    for (const bool restarting : {false, true}) {
        restarting ? restart() : desktop().runform("recipient");
        EXPECT_EQ(text("txtThe_form"), "KEEPSAKE") << (restarting ? "after a restart" : "at the next opening");
        EXPECT_EQ(text("edtCatag"), model.files_used);
    }
}

TEST_F(RecipientTemplates, ADesignSavedUnderTheNameOfADeletedOneIsTakenInAnew)
{
    start(Edition::Card);
    typeRecipient("Margaret Ellis", "07/20/1969");
    clickNode("(B-2) Letter");
    designAndSaveAs("ZCARD");
    EXPECT_EQ(text("txtThe_form"), "ZCARD");
    // The answer is set up before the button is clicked, and the missing file then confirms that
    // the first ZCARD is gone.
    expectClick("scrn9901", "cmdOk");
    click("cmdDel_svd");
    ASSERT_FALSE(hasFile("ZCARD.FRX"));

    clickNode("(B-1) Birthday");
    designAndSaveAs("ZCARD");
    const TemplateEntry model = store.scrntabl.byKey("B-1").value();
    // The two models must differ in category. Otherwise a row left over from the first ZCARD would
    // pass as one newly made from B-1.
    ASSERT_NE(model.files_used, store.scrntabl.byKey("B-2")->files_used);
    expectCurrentAndMadeFrom("ZCARD", model);
}

TEST_F(RecipientTemplates, ADesignSavedOverOneOfTheUsersOwnIsTakenInAsAnyOther)
{
    start(Edition::Card);
    typeRecipient("Margaret Ellis", "07/20/1969");
    clickNode("(B-2) Letter");
    designAndSaveAs("ZCARD");
    ASSERT_EQ(text("txtThe_form"), "ZCARD");

    clickNode("(B-1) Birthday");
    // The question about replacing comes up inside the designer when the name is confirmed, so it
    // is announced through the extra step.
    designAndSaveAs("ZCARD", [this] {
        prompts.expectMessage("There is already a template named ZCARD. Replace it?", Answer::Yes);
    });
    const TemplateEntry model = store.scrntabl.byKey("B-1").value();
    ASSERT_NE(model.files_used, store.scrntabl.byKey("B-2")->files_used);
    expectCurrentAndMadeFrom("ZCARD", model);
    // Replacing must not add a second leaf of the same name.
    EXPECT_THAT(leaves(1), ElementsAre("ZCARD"));
    screenshot("recipient_design_replaced");

    // Changed and saved under its own name, it is only saved.
    designAndSaveAs("ZCARD", [this] {
        auto& paper = control<QComboBox>("cboPaper");
        paper.setCurrentText("A4");
        // Setting the text in code does not emit activated(), which Qt sends only when the user
        // chooses an entry, so the signal is sent by hand.
        Q_EMIT paper.activated(paper.currentIndex());
    });
    // The model is still B-1: saving ZCARD under its own name must not make it lose the codes it
    // took over.
    expectCurrentAndMadeFrom("ZCARD", model);
}

TEST_F(RecipientTemplates, AFileCopiedInIsCurrentForTheRunAndPrintsWhatItsOriginalPrints)
{
    const auto copy = [this](const QString& from, const QString& to) {
        for (const QString extension : {".FRX", ".FRT"})
            copyFile(pathIn(folder.rpts(), from + extension), pathIn(folder.rpts(), to + extension));
    };
    copy("B-1", "MYB1");
    start();
    clickNode("MYB1");
    // This is a pick by the user, so it is stored. It is the value that the file copied in next
    // must leave alone.
    ASSERT_EQ(store.sysinfo.read().formtype, "MYB1");

    copy("B-2", "MYB2");
    restart();
    // Nothing tells the program that MYB2 came from B-2 except the copied files, yet its row must
    // carry the codes of B-2. The assertion below makes sure that those of B-1 would be noticed.
    const TemplateEntry original = store.scrntabl.byKey("B-2").value();
    ASSERT_NE(original.files_used, store.scrntabl.byKey("B-1")->files_used);
    EXPECT_EQ(text("txtThe_form"), "MYB2");
    EXPECT_EQ(text("edtCatag"), original.files_used);
    const TemplateEntry taken = store.scrntabl.byKey("MYB2").value();
    for (const auto code : TemplateEntry::slotCodes)
        EXPECT_EQ(taken.*code, original.*code);
    EXPECT_EQ(store.sysinfo.read().formtype, "MYB1") << "the user's own pick stays";

    // For the run: through a content editor screen and back, and from one occasion to another and back.
    typeRecipient("Margaret Ellis", "07/20/1969");
    click("cmdGo");
    ASSERT_EQ(desktop().screen()->objectName(), "scrn0801");
    click("cmdRcpt");
    // Going to the anniversary and back makes the window look up the birthday's template again.
    // The stored setting says MYB1, so MYB2 has to be remembered apart from it.
    choose("opgOcc_radio", 2);
    choose("opgOcc_radio", 1);
    EXPECT_EQ(text("txtThe_form"), "MYB2");
    EXPECT_EQ(text("edtCatag"), original.files_used);

    // Until another is chosen, even the one it stood in for.
    clickNode("MYB1");
    click("cmdGo");
    click("cmdRcpt");
    EXPECT_EQ(text("txtThe_form"), "MYB1");

    // By now MYB2 has its row and is no longer a new file, so this start leaves the user's pick in
    // place.
    restart();
    EXPECT_EQ(text("txtThe_form"), "MYB1");
}

TEST_F(RecipientTemplates, ACurrentTemplateWhoseFileWentBadIsToldAtStart)
{
    for (const QString extension : {".FRX", ".FRT"})
        copyFile(pathIn(folder.rpts(), "B-2" + extension), pathIn(folder.rpts(), "MINE" + extension));
    start();
    clickNode("MINE");
    // The file is spoiled only after it was picked, so the fault is first met by the restart.
    writeFile(pathIn(folder.rpts(), "MINE.FRX"), "Dear Margaret,\n");

    prompts.expectMessage("MINE cannot be used as a print template.");
    restart();
    // back() on an empty list is undefined, so the test stops here if no message came.
    ASSERT_FALSE(prompts.messages.empty());
    EXPECT_THAT(prompts.messages.back().text, HasText("MINE.FRX is damaged"));
    EXPECT_EQ(prompts.messages.back().buttons, Message::Buttons::Ok);
    // The name stays in the box: the user is told, but the choice is not changed for them.
    EXPECT_EQ(text("txtThe_form"), "MINE");
    desktop().runform("recipient"); // told once, at start
}

TEST_F(RecipientTemplates, AFileThatIsNoTemplateIsListedAsDamagedAndNeverUsed)
{
    const QByteArray shipped = readFile(pathIn(folder.rpts(), "B-2.FRX"));
    QByteArray bytes;
    // As 37 is odd, the first 256 steps give every byte value exactly once, in mixed order: 0, 37,
    // 74 and so on, with step 7 wrapping to 259 - 256 = 3. Six hundred bytes go through them more
    // than twice.
    for (int i = 0; i < 600; ++i)
        bytes += char(i * 37 % 256);
    // These cover four ways of being no template: arbitrary bytes, the first half of a real file,
    // nothing at all, and plain text.
    const std::pair<QString, QByteArray> files[] = {
        {"BYTES", bytes}, {"CUT", shipped.left(shipped.size() / 2)}, {"EMPTY", ""}, {"NOTES", "Dear Margaret,\n"}};
    for (const auto& [name, contents] : files) {
        writeFile(pathIn(folder.rpts(), name + ".FRX"), contents);
        // The second file of the pair is a good one, so the FRX alone accounts for the damage.
        copyFile(pathIn(folder.rpts(), "B-2.FRT"), pathIn(folder.rpts(), name + ".FRT"));
    }
    start();
    // A new file normally becomes current at the start. These are listed but passed over, so B-1
    // keeps its place.
    EXPECT_EQ(text("txtThe_form"), "B-1");
    EXPECT_THAT(leaves(3), ElementsAre("BYTES", "CUT", "EMPTY", "NOTES"));

    control<QTreeWidget>("lstRpt_Choice").topLevelItem(3)->setExpanded(true);
    screenshot("recipient_damaged_templates");
    for (const auto& [name, contents] : files) {
        prompts.expectMessage(name + " cannot be used as a print template.");
        clickNode(name + " (damaged)");
        ASSERT_FALSE(prompts.messages.empty());
        EXPECT_THAT(prompts.messages.back().text, HasText(name + ".FRX is damaged"));
        // Clicking a damaged leaf makes it the one to delete without making it the current
        // template, so the box and the delete button refer to different templates here.
        EXPECT_EQ(text("txtThe_form"), "B-1");
        EXPECT_TRUE(enabled("cmdDel_svd")) << "the user can still be rid of it";
    }
    screenshotLastMessage("damaged_template_picked");
    EXPECT_EQ(store.sysinfo.read().formtype, "B-1");

    // Deleting the one picked last erases its files alone, and the template in the box stays.
    expectWindow("scrn9901", [this] {
        screenshot("scrn9901_damaged_template");
        // NOTES was the last name in the loop, so it is the one still picked.
        EXPECT_EQ(text("lblWhat"), "Template: NOTES (damaged)");
        click("cmdOk");
    });
    click("cmdDel_svd");
    EXPECT_FALSE(hasFile("NOTES.FRX") || hasFile("NOTES.FRT"));
    EXPECT_TRUE(hasFile("EMPTY.FRX") && hasFile("B-1.FRX"));
    EXPECT_THAT(leaves(3), ElementsAre("BYTES", "CUT", "EMPTY"));
    EXPECT_EQ(text("txtThe_form"), "B-1");
    EXPECT_EQ(caption(), "Recipient - Form: B-1");
    EXPECT_FALSE(enabled("cmdDel_svd"));
    EXPECT_EQ(store.sysinfo.read().formtype, "B-1");

    // Once another template stands in the box, a damaged one picked before it is no longer offered.
    prompts.expectMessage("EMPTY cannot be used as a print template.");
    clickNode("EMPTY (damaged)");
    clickNode("(B-2) Letter");
    EXPECT_TRUE(enabled("cmdDel_svd"));
    expectWindow("scrn9901", [this] {
        EXPECT_EQ(text("lblWhat"), "Template: (B-2) Letter");
        click("cmdCancel");
    });
    click("cmdDel_svd");
}

TEST_F(RecipientTemplates, ATemplateTooLargeIsToldSoWithTheLargestOneMayBe)
{
    copyFile(pathIn(folder.rpts(), "B-2.FRT"), pathIn(folder.rpts(), "HUGE.FRT"));
    QFile huge(pathIn(folder.rpts(), "HUGE.FRX"));
    // 200 << 20 is 209,715,200 bytes, or 200 MB, well over the 16 MB that the message names.
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly) && huge.resize(200 << 20)); // without taking the room
    // The file is closed before the start, so the program finds it complete and not held open by
    // the test.
    huge.close();
    start();

    control<QTreeWidget>("lstRpt_Choice").topLevelItem(3)->setExpanded(true);
    prompts.expectMessage("HUGE cannot be used as a print template.");
    // The tree marks the leaf as damaged like any other it cannot use. Only the message tells size
    // from damage, so the text below must not speak of damage.
    clickNode("HUGE (damaged)");
    ASSERT_FALSE(prompts.messages.empty());
    EXPECT_THAT(prompts.messages.back().text,
                testing::AllOf(HasText("HUGE.FRX is too large for a print template"), HasText("at most 16 MB."),
                               testing::Not(HasText("damaged"))));
    EXPECT_EQ(text("txtThe_form"), "B-1");
    screenshotLastMessage("template_too_large");
}

TEST_F(RecipientTemplates, NoAnswerToAnErrorAboutATemplateEndsTheProgram)
{
    for (const QString extension : {".FRX", ".FRT"})
        copyFile(pathIn(folder.rpts(), "B-2" + extension), pathIn(folder.rpts(), "MINE" + extension));
    start();
    EXPECT_EQ(text("txtThe_form"), "MINE");
    typeRecipient("Margaret Ellis", "07/20/1969");
    // The file is spoiled while the program runs, so the fault comes to light only when the
    // preview or the designer reads it.
    writeFile(pathIn(folder.rpts(), "MINE.FRX"), "Dear Margaret,\n");

    for (const char* button : {"cmdS1001prvw", "Command3"}) {
        // Abort is the answer that ends the program after a general error. Here the message offers
        // Ok alone, so even that answer must leave it running.
        prompts.expectMessage("MINE.FRX is damaged, or is not a print template", Answer::Abort);
        click(button);
        EXPECT_FALSE(desktop().hasEnded()) << button;
        ASSERT_FALSE(prompts.messages.empty());
        EXPECT_EQ(prompts.messages.back().buttons, Message::Buttons::Ok) << button;
        screenshotLastMessage(QString("damaged_template_") + button);
    }
}

TEST_F(RecipientTemplates, ACardInsertComesFromItsChooser)
{
    // A card insert without an alignment cannot go to its content screen until the chooser gives it one.
    useTemplate("LEFT04");
    // The alignment is cleared before the start, so the window opens with nothing to go to.
    store.sysinfo.change([](Settings& settings) { settings.aln_type = 0; });
    start(Edition::Card);
    EXPECT_FALSE(enabled("cmdGo"));
    clickNode("(B-2) Letter");
    // Picking from the tree does not help while the alignment is missing.
    EXPECT_FALSE(enabled("cmdGo"));
    expectWindow("tab", [this] {
        // Tabs count from 0, so this is the third one. Alignment 3 there leads to CENTER03, and
        // with an alignment set the content screen can be reached.
        control<QTabWidget>("pgfCards").setCurrentIndex(2);
        choose("opgAln_radio", 3);
        click("cmdOk");
    });
    click("cmdCard");
    EXPECT_EQ(text("txtThe_form"), "CENTER03");
    EXPECT_EQ(caption(), "Recipient  -  Form: CENTER03");
    EXPECT_EQ(picture(), "insertcard.bmp");
    // The insert came from the chooser and not from a pick in the tree, so it cannot be deleted
    // here.
    EXPECT_FALSE(enabled("cmdDel_svd"));
    EXPECT_TRUE(enabled("cmdGo"));
    EXPECT_EQ(program->mainWindow().menuBarName(), "falvmainmenu");
}

TEST_F(RecipientTemplates, KeysMeantForOtherControlsPickNoTemplate)
{
    start();
    clickNode("(B-2) Letter");
    // A tree view searches for items by typed letters, so B could lead to an entry such as
    // Birthday. The template must stay as clicked.
    press(Qt::Key_B);
    EXPECT_EQ(text("txtThe_form"), "B-2");

    choose("opgOcc_radio", 2);
    control("lstRpt_Choice").setFocus(); // as after a preview
    // Return in the tree must not bring back B-2, which was picked for the other occasion.
    press(Qt::Key_Return);
    EXPECT_EQ(text("txtThe_form"), "A-1");
}

TEST_F(RecipientTemplates, TheLeafThatTheMouseLeavesHighlightedIsTheCurrentTemplate)
{
    start(Edition::Basic);
    auto& tree = control<QTreeWidget>("lstRpt_Choice");
    // The position is worked out afresh at each call, since it is in viewport coordinates and
    // shifts when the tree scrolls.
    const auto leaf = [&](int place) { return tree.visualItemRect(tree.topLevelItem(0)->child(place)).center(); };

    // The right button picks too. Places count from 0, so place 2 in this edition is B-2, after
    // A-1 and B-1.
    QTest::mouseClick(tree.viewport(), Qt::RightButton, {}, leaf(2));
    EXPECT_EQ(text("txtThe_form"), "B-2");

    QTest::mousePress(tree.viewport(), Qt::LeftButton, {}, leaf(3));
    QTest::mouseRelease(tree.viewport(), Qt::LeftButton, {}, leaf(4));
    // The button goes down on one leaf and up on the next. Which of them wins is left open, but
    // the box must name the one that is highlighted.
    EXPECT_EQ(text("txtThe_form"), tree.currentItem()->data(0, Qt::UserRole).toString());

    prompts.allowNotices("You must enter at least day and month");
    type("txtBrth_date", "12");
    clickNode("(G-1) City");
    // The day is missing from the date, so the click on G-1 is met with a notice. No leaf may then
    // stay highlighted as if it had been picked.
    EXPECT_TRUE(tree.selectedItems().isEmpty());
}

TEST_F(RecipientTemplates, TitlePatternsAreStoredAndAnEmptyOneRestoresTheDefaults)
{
    start();
    // The button is looked up inside cntTitle, so another control named Command1 elsewhere in the
    // window cannot be hit by mistake.
    const auto ok = [this] { control("cntTitle").findChild<QAbstractButton*>("Command1")->click(); };
    typeRecipient("Ada Byron", "12101965");
    click("cmdTitle");
    type("Text1", "Born on {d}");
    ok();
    EXPECT_FALSE(control("cntTitle").isVisible());
    // The placeholder {d} is replaced by the birth date, so the pattern prints as Born on
    // 12/10/1965.
    EXPECT_THAT(previewedPage().text(), HasText("Born on 12/10/1965"));

    click("cmdTitle");
    // Emptying this one box and leaving with Escape is enough to put both patterns back, including
    // the one stored a moment ago. The settings are read after a new opening, which is when the
    // defaults must be in place.
    type("txtTitle", "");
    press(Qt::Key_Escape);
    EXPECT_FALSE(control("cntTitle").isVisible());
    desktop().runform("recipient");
    EXPECT_EQ(store.sysinfo.read().cmilestone, "Turning back the clock to your {n}");
    EXPECT_EQ(store.sysinfo.read().cdob, "");
}

} // namespace
} // namespace yp::test
