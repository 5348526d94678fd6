/*
 * Simulates keys and clicks in the template windows and checks what they leave in the files, the
 * settings and the current template. A test queues the window it expects together with a script,
 * then calls the function that opens it, and the script acts on the open window. Prompts are
 * queued the same way, ahead of the action that brings them. The card tests share one helper for
 * opening the chooser, and its result tells whether a card was taken.
 */
#include "screens/templates/template_windows.h"
#include "screens/widgets/option_group.h"
#include "support/window_test.h"

#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>

namespace yp::test {

class TemplateWindows : public WindowTest {
protected:
    void SetUp() override { start(); }

    // Queues the script first, because tab() gives its result only when the window is done. The
    // tests get true when OK takes a card, and false after Escape, after Cancel, or when OK has no
    // choice to act on.
    bool chooseCard(std::function<void()> script)
    {
        expectWindow("tab", std::move(script));
        return tab(desktop());
    }

    // Designs count from 1 and tabs from 0, so design 5 clicks the tab at index 4.
    void clickPage(int design)
    {
        QTabBar* tabs = control<QTabWidget>("pgfCards").tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(design - 1).center());
    }
};

TEST_F(TemplateWindows, AMisnamedPairIsRenamedAndThenTakenIn)
{
    writeFile(pathIn(folder.rpts(), "My Birthday.frx"), "design");
    writeFile(pathIn(folder.rpts(), "MY BIRTHDAY.FRT"), "pictures");
    expectWindow("rptfilename", [this] {
        screenshot("rptfilename");
        press(Qt::Key_Escape);
        // Only the first entry spells out std::pair; it fixes the element type for the rest. A
        // refusal leaves the window open, so the loop can go on typing. "with" collides with
        // WITH.FRX, so letter case does not make a name new.
        for (const auto& [name, objection] : {std::pair{" ", "Please Enter a Report File Name"},
                                              {"a b", "cannot contain spaces"},
                                              {"../up", "cannot contain a slash"},
                                              {"with", "already exists"}}) {
            type("txtRpt_name", name);
            prompts.expectMessage(objection);
            press(Qt::Key_Return);
        }
        EXPECT_EQ(control<QLineEdit>("txtRpt_name").selectedText(), "with");
        type("txtRpt_name", "bday1");
        press(Qt::Key_Return);
    });
    new_rpts(desktop());

    // "bday1" is stored in capitals, and both halves of the pair move together with their contents
    // intact, although their old names differed in case.
    EXPECT_EQ(readFile(pathIn(folder.rpts(), "BDAY1.FRX")), "design");
    EXPECT_EQ(readFile(pathIn(folder.rpts(), "BDAY1.FRT")), "pictures");
    EXPECT_TRUE(store.scrntabl.byKey("BDAY1"));
}

TEST_F(TemplateWindows, ACardIsChosenForTheOccasionAndTheChooserReopensOnIt)
{
    state.occasion.occ_radio = Occasion::Anniversary;
    state.page.the_date = QDate(1950, 7, 4);
    EXPECT_TRUE(chooseCard([this] {
        // The last pair is the one that counts: design 5 with alignment 2 is what OK takes, and it
        // gives RIGHT05. The earlier pairs only visit other pages for their pictures.
        for (const auto& [design, aln_type] : {std::pair{3, 1}, {6, 3}, {8, 4}, {5, 2}}) {
            clickPage(design);
            choose("opgAln_radio", aln_type);
            screenshot(design == 8 ? "tab" : QString("tab_card%1").arg(design));
        }
        click("cmdOk");
    }));
    const Settings settings = store.sysinfo.read();
    // Only the anniversary settings take the card, as that is the occasion set above; formtype
    // stays on B-1.
    EXPECT_EQ((QStringList{settings.annivtype, settings.rptanniv, settings.cardtype, settings.formtype}),
              (QStringList{"RIGHT05", "RIGHT05", "CARD", "B-1"}));
    EXPECT_EQ(state.current.the_form, "Card 5, Right");
    EXPECT_THAT(state.page.variables.txt612_1, HasText("Truman"));

    EXPECT_FALSE(chooseCard([this] {
        EXPECT_EQ(control<QTabWidget>("pgfCards").currentIndex(), 4);
        EXPECT_EQ(control<OptionGroup>("opgAln_radio").value(), 2);
        EXPECT_FALSE(control("cntFirstTab").isVisible());
        choose("opgAln_radio", 3);
        press(Qt::Key_Escape);
    }));
    // The alignment is stored even though Escape closed the chooser, while the current template
    // stays the one chosen before.
    EXPECT_EQ(store.sysinfo.read().aln_type, 3);
    EXPECT_EQ(state.current.m_scrnname, "RIGHT05");
}

TEST_F(TemplateWindows, ACardInsertWhoseFileDoesNotReadIsNeverMadeCurrent)
{
    writeFile(pathIn(folder.rpts(), "RIGHT05.FRX"), "no template");
    EXPECT_FALSE(chooseCard([this] {
        clickPage(5);
        choose("opgAln_radio", 2);
        prompts.expectMessage("Card 5, Right (RIGHT05) cannot be used as a print template.");
        click("cmdOk");
        // Guards back(), which must not be called on an empty vector. The assertion leaves only
        // this script, not the whole test.
        ASSERT_FALSE(prompts.messages.empty());
        EXPECT_EQ(prompts.messages.back().icon, Message::Icon::Exclamation);
        screenshotLastMessage("tab_damaged_insert");
        press(Qt::Key_Escape);
    }));
    EXPECT_EQ(state.current.m_scrnname, "B-1");
    EXPECT_EQ(store.sysinfo.read().formtype, "B-1");
    allowChangingShippedTemplates();
}

TEST_F(TemplateWindows, AMissingHelpTextDoesNotHoldUpTheCardChooser)
{
    store.database.execute("DELETE FROM cardhelp WHERE screen = 'tab'");
    // The notice must not end the script: the Cancel click after it still has to find the window
    // open.
    prompts.expectNotice("Help not found");
    EXPECT_FALSE(chooseCard([this] {
        click("cmdHlp");
        click("cmdCncl");
    }));
}

TEST_F(TemplateWindows, OverACertificateOkNeedsAPageOrAnAlignment)
{
    EXPECT_FALSE(chooseCard([this] {
        screenshot("tab_prompt");
        EXPECT_TRUE(control("cntFirstTab").isVisible());
        click("cmdOk");
    }));
    EXPECT_EQ(state.current.m_scrnname, "B-1");

    for (const bool byPage : {true, false}) {
        // The first round leaves LEFT01 current, so B-1 is put back for the second to start over a
        // certificate again. Page 1 alone then gives LEFT01, and alignment 4 alone gives CARD01.
        useTemplate("B-1");
        EXPECT_TRUE(chooseCard([&] {
            byPage ? clickPage(1) : choose("opgAln_radio", 4);
            click("cmdOk");
        }));
        EXPECT_EQ(state.current.m_scrnname, byPage ? "LEFT01" : "CARD01");
    }
}

TEST_F(TemplateWindows, CancelReportsACurrentTemplateThatHasGone)
{
    removeFile(pathIn(folder.rpts(), "B-1.FRX"));
    prompts.expectWaitingNotice("This report is missing.");
    chooseCard([this] { click("cmdCncl"); });
    EXPECT_EQ(state.current.m_scrnname, "");
}

TEST_F(TemplateWindows, AStyleComesInTheVariantThatTheSettingsAskFor)
{
    store.sysinfo.change([](Settings& settings) { settings.shwzodsign = false; });
    // The second round cancels, so it finds the settings that the first one stored: CHRON_NO in
    // place of the variant with the sign.
    for (const QString pressed : {"cmdChronform", "cmdCncl"}) {
        expectWindow("svd_dsgn", [&] {
            screenshot("svd_dsgn");
            click(pressed);
        });
        EXPECT_EQ(svd_dsgn(desktop()), pressed != "cmdCncl");
        EXPECT_EQ(store.sysinfo.read().formtype, "CHRON_NO");
        EXPECT_EQ(store.sysinfo.read().rptbirth, "Chronicle Form");
    }
}

TEST_F(TemplateWindows, ARestoredTemplateIsListedAgain)
{
    removeFile(pathIn(folder.rpts(), "WITH.FRX"));
    new_rpts(desktop());
    // Without this check the last expectation would also hold if the row had never gone and
    // nothing had been restored.
    ASSERT_FALSE(store.scrntabl.byKey("WITH"));

    expectWindow("dfltrpts", [this] {
        screenshot("dfltrpts");
        prompts.expectMessage("You are about to overwrite");
        prompts.expectMessage("Reports restored.");
        click("Command2");
        click("cmdA_nope");
    });
    dfltrpts(desktop());
    for (const Message& message : prompts.messages)
        EXPECT_EQ(titleOf(message), "Yesterpress") << message.text;
    new_rpts(desktop());
    EXPECT_TRUE(store.scrntabl.byKey("WITH"));
}

} // namespace yp::test
