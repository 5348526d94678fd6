/*
 * Walks the main menu by its visible prompts in several editions and checks which bar, entries and
 * windows come of it. A test starts the program, compares the prompts read from the live menu bar,
 * and then picks entries by the same prompts. The script for a window is registered before the
 * entry that opens it is picked. Settings that decide the bar are changed in the store before the
 * start, or before the recipient form is run again.
 */
#include "support/window_test.h"

#include <QMenuBar>

namespace yp::test {
namespace {

using testing::ElementsAre;

class EditionMenus : public WindowTest {
protected:
    /// The prompts of the bar, or of the popup that a path leads to; "-" for a separator.
    QStringList promptsOf(const QStringList& path = {})
    {
        // Starts at the bar and goes one popup deeper for each prompt, with the mnemonic "&"
        // removed on both levels. A prompt that matches nothing leaves the owner where it was, so
        // the result is then the list of the level above. A prompt that does match must belong to
        // an entry with a popup.
        QWidget* owner = program->mainWindow().menuBar();
        for (const QString& prompt : path) {
            // actions() returns a list of its own, so replacing the owner inside the loop does not
            // disturb the iteration.
            for (QAction* entry : owner->actions()) {
                if (entry->text().remove('&') == prompt)
                    owner = QMenu::menuInAction(entry);
            }
        }
        QStringList shown;
        for (const QAction* entry : owner->actions())
            shown << (entry->isSeparator() ? "-" : entry->text().remove('&'));
        return shown;
    }

    // Registers a script that closes the named window when it opens. With a caption it also checks
    // the title and takes a picture; without one the window is just closed.
    void expectAndClose(const QString& name, const QString& caption = {})
    {
        // Name and caption are captured by value, because the script runs after this function has
        // returned.
        expectWindow(name, [this, name, caption] {
            if (!caption.isEmpty()) {
                EXPECT_EQ(window(name)->windowTitle(), caption);
                // The caption keeps pictures of one window apart: "Print Options" gives
                // birthdaydetails_PrintOptions.
                screenshot(name + '_' + QString(caption).remove(' '));
            }
            window(name)->release();
        });
    }
};

TEST_F(EditionMenus, EachEditionHasItsOwnEntries)
{
    start();
    EXPECT_THAT(promptsOf(), ElementsAre("File", "Edit", "Name List Options", "Order Information", "Help"));
    EXPECT_EQ(promptsOf({"Edit"}).size(), 21);
    prompts.allowNotices("Loading");
    menu({"Edit", "Utilities", "Set Graph"});
    ASSERT_NE(window("setgraph"), nullptr);
    expectAndClose("birthdaydetails", "Print Options");
    menu({"Edit", "Template properties"});

    restart(Edition::Card);
    EXPECT_EQ(promptsOf({"Edit"}).first(), "Print Options");
    // The window that "Template properties" opened above is reached through "Print Options" in
    // this edition, under the same caption.
    expectAndClose("birthdaydetails", "Print Options");
    menu({"Edit", "Print Options"});
    EXPECT_EQ(promptsOf({"Edit", "Utilities"}).size(), 6);
    prompts.expectMessage("coppied to a file named Backup.txt, located in the folder " + folder.dbfs(), Answer::No);
    menu({"Edit", "Backup Name and Birth Date information"});

    restart(Edition::Basic);
    EXPECT_THAT(promptsOf(), ElementsAre("File", "Order Information", "Help"));
    EXPECT_THAT(promptsOf({"File"}),
                ElementsAre("Print", "Print Preview", "Print Setup", "Page Setup", "-", "Enter Message", "-", "Exit"));
    menu({"File", "Print Setup"});
    EXPECT_EQ(printers.pageSetups, 1);
    EXPECT_EQ(printers.pageSetupTitle, "Print Setup"); // not the name of the next entry's window
    // Here the same window takes its caption from the Page Setup entry.
    expectAndClose("birthdaydetails", "Page Setup");
    menu({"File", "Page Setup"});
    menu({"Order Information", "Upgrade Discounts"});
    click("lblTrial");
    // The order counts: the menu entry opens the first page, and the click on lblTrial the second.
    EXPECT_THAT(opener.opened, ElementsAre(HasText("/2000.htm"), HasText("/free.htm")));
    // Exit ends the desktop, so it has to be the last step.
    menu({"File", "Exit"});
    EXPECT_TRUE(desktop().hasEnded());
}

TEST_F(EditionMenus, EachContentEntryOpensItsEditor)
{
    // Entertainment, Sports and Science share the editor scrn0310, so the window name alone does
    // not tell these three entries apart.
    const std::pair<const char*, const char*> editors[] = {{"Birthdays", "scrn0313"},
                                                           {"Birthstone", "scrn0319"},
                                                           {"Cost of Living", "scrn0316"},
                                                           {"Chinese Zodiac", "scrn0320"},
                                                           {"Day of the Week", "scrn0317"},
                                                           {"Events of the Month", "scrn0311"},
                                                           {"Event of the Day", "scrn0312"},
                                                           {"Entertainment", "scrn0310"},
                                                           {"Heading", "scrn0301"},
                                                           {"Movies", "scrn0314"},
                                                           {"President/Vice Pres.", "scrn0321"},
                                                           {"Sports", "scrn0310"},
                                                           {"Songs", "scrn0315"},
                                                           {"Science", "scrn0310"},
                                                           {"Zodiac Sign", "scrn0318"}};
    start(Edition::Card);
    type("txtBrth_date", "07201969");
    for (const auto& [prompt, editor] : editors) {
        expectAndClose(editor);
        menu({"Edit", prompt});
    }
    // Typed as month, day and year, 07201969 is 20 July 1969, and it must survive the opening and
    // closing of all the editors.
    EXPECT_EQ(state.page.the_date, QDate(1969, 7, 20));
    EXPECT_EQ(program->mainWindow().menuBarName(), "falvmainmenu");
}

TEST_F(EditionMenus, AnEntryRunsItsButtonEvenWhileThatIsDisabled)
{
    start();
    // The entry proves something only if the button really is disabled, so that is asserted first.
    ASSERT_FALSE(control("cmdDel").isEnabled());
    expectAndClose("scrn9901");
    menu({"Name List Options", "Name List: Delete Marked Names"});
}

TEST_F(EditionMenus, TheSettingsMayAskForTheAlternativeBarOrNone)
{
    // Spaces around the value and small letters must not stop it from selecting the alternative
    // bar, which lacks "Name List Options".
    store.sysinfo.change([](Settings& settings) { settings.whichmenu = " main import "; });
    start();
    EXPECT_THAT(promptsOf(), ElementsAre("File", "Edit", "Order Information", "Help"));
    menu({"Edit", "Birthdays"});
    menu({"File", "Open", "Chronilcle Form"});
    EXPECT_EQ(desktop().screen()->windowTitle(), "Recipient  -  Form: Chronicle Form");
    EXPECT_EQ(text("txtThe_form"), "Chronicle Form");

    // A value that names no known bar leaves things as they are: after the form runs again, the
    // earlier bar and the CHRON template are still in place.
    store.sysinfo.change([](Settings& settings) { settings.whichmenu = "other"; });
    desktop().runform("recipient");
    EXPECT_EQ(program->mainWindow().menuBarName(), "mainimpr");
    EXPECT_EQ(state.current.m_scrnname, "CHRON");
}

TEST_F(EditionMenus, InTheBasicEditionAStyleChangesTheTemplateButNotTheCaption)
{
    store.sysinfo.change([](Settings& settings) { settings.whichmenu = "MAIN IMPORT"; });
    start(Edition::Basic);
    // Read before the style changes, because the caption must stay the same while the template and
    // the stored form type both move to the new style.
    const QString caption = desktop().screen()->windowTitle();
    menu({"File", "Open", "Chronilcle Form"});
    EXPECT_EQ(state.current.m_scrnname, "CHRON");
    EXPECT_EQ(store.sysinfo.read().formtype, "CHRONICLE");
    EXPECT_EQ(desktop().screen()->windowTitle(), caption);
}

TEST_F(EditionMenus, OnlyAnExactNavigationNameOpensAWindow)
{
    start();
    const Form* before = desktop().screen();
    // Near misses of navigation names: an empty one, one that differs from "recipient" by its
    // capital, and numbered ones that must not match by their beginning.
    for (const char* name : {"", "Recipient", "card_info_4", "card_info_10", "card_info_111"})
        desktop().runform(name);
    EXPECT_EQ(desktop().screen(), before);

    expectAndClose("scrn1002");
    desktop().runform("search");
    // After cleanup even the exact name "recipient" opens nothing, so this step comes after the
    // checks that need a screen.
    desktop().cleanup();
    desktop().runform("recipient");
    EXPECT_EQ(desktop().screen(), nullptr);
}

} // namespace
} // namespace yp::test
