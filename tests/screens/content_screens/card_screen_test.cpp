/*
 * Works the card screens from opening a card to the printed page. The tests compare what a slot
 * shows with three other places: the page variables in state, the design loaded from its file and
 * the jobs that reached the printer. A slot has to be entered before a topic can be chosen for it.
 * Changes of topic go into a working copy of the design, which is either kept under a name or
 * discarded, while the shipped design must stay as it was.
 */
#include "core/catalogue/template_files.h"
#include "core/fill/fill.h"
#include "report/template_file.h"
#include "screens/content_screens/card_layouts.h"
#include "screens/content_screens/content_screen_test.h"

#include <QListWidget>
#include <QTest>
#include <QTreeWidget>

namespace yp::test {

using testing::ElementsAre;
using testing::IsEmpty;

class CardScreens : public ContentScreenTest {
protected:
    // These two are picked by hand from a list. The topics below are filled from the recipient's
    // date.
    const QStringList listTopics{"greeting", "poem"};
    // Kept in the order of the buttons on the screen: ByKeyboardAloneEverySlotCanBeGivenATopic
    // compares positions in this list to decide which way to tab.
    const QStringList datedTopics{"presveep", "events",  "birthday", "cost_live", "entertain", "songs",   "movies",
                                  "science",  "chinese", "dayevent", "bstone",    "zodiac",    "weekday", "sports"};

    // Asks every topic button and keeps the order of the two lists, greeting and poem first. The
    // ElementsAre checks in the tests rely on that order.
    QStringList topicsWhere(const std::function<bool(QWidget&)>& holds)
    {
        QStringList found = listTopics + datedTopics;
        found.removeIf([&](const QString& topic) { return !holds(control("cmdS0801" + topic)); });
        return found;
    }

    QStringList enabledTopics() { return topicsWhere(&QWidget::isEnabled); }

    QStringList boldTopics()
    {
        return topicsWhere([](QWidget& button) { return button.font().bold(); });
    }

    // Sends real mouse events to the place where the entry is drawn. The rectangle is relative to
    // the viewport, so the events go there and not to the list itself. The category has to exist
    // in the list.
    void openCategory(const QString& category)
    {
        auto& list = control<QListWidget>("lstCategory");
        const QPoint place = list.visualItemRect(list.findItems(category, Qt::MatchExactly).at(0)).center();
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, place);
        QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, place);
    }

    // The text column has the same name as its table. The number must be that of an existing row.
    QString item(const QString& list, const QString& number) { return (*store.table(list).find(number))[list]; }
};

TEST_F(CardScreens, EachLayoutShowsItsSlotsWhereTheyPrint)
{
    // Layouts and shipped cards are paired by position: the first layout opens CARD01 on scrn0811,
    // the second CARD02 on scrn0812.
    int design = 0;
    for (const CardLayout& layout : cardLayouts()) {
        SCOPED_TRACE(layout.screen);
        open(layout.m_doit, QString("CARD0%1").arg(++design));
        EXPECT_EQ(screenName(), QString("scrn081%1").arg(design));
        EXPECT_EQ(program->mainWindow().size(), smallDesktop);

        const Template printed = loadTemplate(templateFile(session(), currentEntry(session()).value()));
        // Gives the corner of the object that prints a variable, found by its name in braces. It
        // looks in the first band and needs the variable to be there.
        const auto onPaper = [&](const QString& variable) {
            const auto prints = [&](const ReportObject& object) { return object.text.contains('{' + variable + '}'); };
            const auto found = std::ranges::find_if(printed.bands.at(0).objects, prints);
            return printed.bands[0].objects.at(found - printed.bands[0].objects.begin()).frame.toRect().topLeft();
        };
        // Global positions can be compared even when two boxes have different parents.
        const auto onScreen = [&](const QString& name) { return control(name).mapToGlobal(QPoint()); };
        for (const CardSlot& slot : layout.slots) {
            EXPECT_EQ(letters(text(slot.box)), letters(*state.page.variables.find(slot.variable)));
            EXPECT_NE(letters(text(slot.box)), "");
            // Sizes differ between screen and paper, so only the order is compared: a slot left of
            // the name on screen must also print left of it.
            EXPECT_EQ(onScreen(slot.box).x() < onScreen("txtPerson").x(),
                      onPaper(slot.variable).x() < onPaper("person").x());
            for (const CardSlot& other : layout.slots) {
                // Above and below are compared just within one side of the card.
                if (other.side == slot.side) {
                    EXPECT_EQ(onScreen(slot.box).y() < onScreen(other.box).y(),
                              onPaper(slot.variable).y() < onPaper(other.variable).y());
                }
            }
        }
        click(layout.slots[0].box);
        screenshot(layout.screen);
    }

    // The layout opened last is still on the screen. In a larger window its type must grow, and no
    // text may be clipped.
    const int smallType = control("edtTxt612_1").font().pixelSize();
    program->mainWindow().resize(1920, 1020);
    settle();
    EXPECT_GT(control("edtTxt612_1").font().pixelSize(), smallType);
    EXPECT_THAT(clipped(), IsEmpty());
    screenshot("scrn0819_large");
}

TEST_F(CardScreens, TypingShrinksTheTypeOnlyAsFarAsTheTextNeedsAndDeletingGivesItBack)
{
    open("card_info_11", "CARD01");
    auto& box = control<PaperText>("edtTxt204_15");
    type("edtTxt204_15", "Men walk on the Moon.");
    const int roomy = box.font().pixelSize();
    int last = roomy;
    for (int sentence = 0; sentence < 40; ++sentence) {
        QTest::keyClicks(&box, " Divers and oceanographers mapped the floor of the deep sea.");
        const int pixels = box.font().pixelSize();
        EXPECT_LE(pixels, last);
        // Type may stop shrinking with text still hidden only at 11 pixels, the smallest size.
        EXPECT_TRUE(box.showsAll() || pixels == 11) << pixels;
        // Typing shrinks the type step by step. Setting the same text anew must give the same
        // size, or the look of a card would depend on how its text got there.
        box.showText(box.toPlainText()); // fits it from the largest size down, as a new text
        EXPECT_EQ(box.font().pixelSize(), pixels) << "no larger than the text allows";
        last = pixels;
    }
    EXPECT_EQ(last, 11);
    EXPECT_FALSE(box.showsAll());

    // Deletes from the end until the 21 characters of the first sentence are left. The size must
    // then be the one measured at the start.
    while (box.toPlainText().size() > QString("Men walk on the Moon.").size())
        QTest::keyClick(&box, Qt::Key_Backspace);
    EXPECT_EQ(box.font().pixelSize(), roomy);
    EXPECT_EQ(state.page.variables.txt204_1, "Men walk on the Moon.");
}

TEST_F(CardScreens, RealContentIsLegibleInEveryLayout)
{
    int design = 0;
    for (const CardLayout& layout : cardLayouts()) {
        open(layout.m_doit, QString("CARD0%1").arg(++design), spreadOfDates(7));
        // Each recipient has another date and so other texts, which are checked before the screen
        // moves on to the next.
        for (std::size_t shown = 1; shown < state.temp.size(); ++shown) {
            EXPECT_THAT(clipped(), IsEmpty()) << layout.screen << ", " << state.page.lttr_date;
            click("cmdS0805nn");
        }
    }
}

TEST_F(CardScreens, EveryPoemAndGreetingIsLegibleInTheSmallestSlotThatTakesIt)
{
    // Here list is both the table and its text column. The texts are put straight into the box,
    // without the picker, so that every row can be tried on one open card.
    for (const auto& [list, m_doit, key, name] : {std::tuple{"poem", "card_info_18", "CARD08", "edtTxt612_1"},
                                                  {"greeting", "card_info_11", "CARD01", "edtTxt204_15"}}) {
        open(m_doit, key);
        for (const TextRow& row : store.table(list).rows()) {
            control<PaperText>(name).showText(row[list]);
            EXPECT_THAT(clipped(), IsEmpty());
        }
    }
}

TEST_F(CardScreens, ForEveryTopicTheSlotShowsWhatPrints)
{
    for (const QDate date :
         {QDate(1888, 1, 1), QDate(1927, 12, 25), QDate(1928, 2, 29), QDate(1974, 8, 9), QDate(2025, 1, 10)}) {
        // One recipient per date, so each print below yields a single page in a single job.
        open("card_info_14", "CARD04", {{1, "Ann Abel", {}, date}});
        click("edtTxt612_1");
        for (const QString& topic : datedTopics) {
            SCOPED_TRACE(topic + ' ' + date.toString());
            click("cmdS0801" + topic);
            const QString shown = text("txtTitl612_3") + text("edtTxt612_1");
            EXPECT_NE(letters(text("edtTxt612_1")), "");
            EXPECT_THAT(clipped(), IsEmpty());

            // Emptied so that printing has to fill the slot again from its topic. Left in place,
            // the variables of the screen could hide a page that was filled wrongly.
            state.page.variables = {};
            prompts.expectMessage("1 page went to the printer.");
            click("cmdS0805prt");
            EXPECT_THAT(letters(printers.jobs.back().at(0).text()), HasText(letters(shown)));
            // Printing must not disturb the card that is still open.
            EXPECT_EQ(text("txtTitl612_3") + text("edtTxt612_1"), shown);
        }
    }
}

TEST_F(CardScreens, TheChineseZodiacTurnsAtTheLunarNewYearOnScreenAndOnPaper)
{
    // The pairs lie on both sides of a new year. In 2020 it fell on 25 January, so that day
    // already has the Rat, while 20 January still belongs to the Pig.
    const std::vector<std::pair<QDate, QString>> cases{
        {{1969, 1, 10}, "Monkey"}, {{1969, 2, 20}, "Rooster"}, {{2020, 1, 20}, "Pig"}, {{2020, 1, 25}, "Rat"},
        {{1879, 1, 5}, "Tiger"},   {{1879, 1, 22}, "Rabbit"}}; // the first days known lie in the year before
    std::vector<PageRecipient> printList;
    for (const auto& [date, animal] : cases)
        printList.push_back({std::ssize(printList) + 1, "Ann Abel", {}, date});
    open("card_info_16", "CARD06", printList);
    for (const auto& [date, animal] : cases) {
        SCOPED_TRACE(date.toString());
        // The line end in the comparison makes sure that the first line is the animal and nothing
        // else.
        EXPECT_TRUE(text("edtTxt340_4").startsWith(animal + '\n'));
        click("edtTxt340_4");
        // Choosing the topic by hand must lead to the same animal as opening the card did.
        click("cmdS0801chinese");
        EXPECT_TRUE(text("edtTxt340_4").startsWith(animal + '\n'));
        if (date == cases.front().first)
            screenshot("scrn0816 chinese zodiac");
        // The last recipient has no successor. Printing then starts from that position and must
        // still cover all of them in order.
        if (date != cases.back().first)
            click("cmdS0805nn");
    }

    prompts.expectMessage(QString("%1 pages went to the printer.").arg(cases.size()));
    click("cmdS0805prt"); // a job for each recipient, in order
    ASSERT_EQ(printers.jobs.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_THAT(letters(printers.jobs[i].at(0).text()), HasText(letters("Year of the " + cases[i].second))) << i;
}

TEST_F(CardScreens, TheSlotEnteredDecidesWhichTopicsAreOfferedAndBold)
{
    open("card_info_11", "CARD01");
    EXPECT_EQ(window("scrn0811")->windowTitle(), "FORM: CARD01   07/20/1969");
    EXPECT_EQ(focus(), "cmdS0805rcpt");
    // The card opens with the focus on a button, and as long as no slot is entered there is
    // nothing a topic could apply to.
    EXPECT_THAT(enabledTopics(), IsEmpty());

    press(Qt::Key_Tab);
    // The first slot takes all 16 topics, the two from lists and the fourteen by date. Bold marks
    // the one it holds now.
    EXPECT_EQ(enabledTopics().size(), 16);
    EXPECT_THAT(boldTopics(), ElementsAre("events"));
    click("edtTxt340_14");
    // Entering a slot selects its text, so typing would replace it.
    EXPECT_TRUE(control<QTextEdit>("edtTxt340_14").textCursor().hasSelection());
    EXPECT_THAT(enabledTopics(),
                ElementsAre("greeting", "birthday", "entertain", "movies", "science", "chinese", "bstone", "weekday"));
    // Straight after entering a slot, Tab leads to the next one. This one is smaller and takes
    // four topics instead of eight.
    press(Qt::Key_Tab);
    EXPECT_THAT(enabledTopics(), ElementsAre("greeting", "science", "bstone", "weekday"));
    EXPECT_TRUE(isBold("txtTitl204_6"));
    EXPECT_FALSE(isBold("txtTitl340_7"));
    click("cmdS0801bstone");
    EXPECT_THAT(boldTopics(), ElementsAre("bstone"));
    EXPECT_THAT(text("edtTxt204_15"), HasText("Ruby"));

    const QString message = text("edtTxt102_28");
    // The message box of the card is no slot: clicking it opens a window of its own, so that
    // window is announced first. Escape there must leave the message unchanged.
    expectWindow("scrn0890", [&] {
        screenshot("scrn0890");
        type("edtThe_messag", "Never mind");
        press(Qt::Key_Escape);
    });
    click("edtTxt102_28");
    EXPECT_EQ(text("edtTxt102_28"), message);
    // Closing the message window puts the focus on a button, so no slot is entered and the topics
    // are off again.
    EXPECT_EQ(focus(), "cmdS0801message");
    EXPECT_THAT(enabledTopics(), IsEmpty());
    EXPECT_FALSE(isBold("txtTitl204_6"));

    expectWindow("scrn0890", [&] {
        type("edtThe_messag", "Love, Mum");
        click("cmdSave");
    });
    menu({"File", "Message"});
    EXPECT_EQ(text("edtTxt102_28"), "Love, Mum");
    EXPECT_EQ(storedMessage(store), "Love, Mum");
}

TEST_F(CardScreens, ByKeyboardAloneEverySlotCanBeGivenATopic)
{
    int design = 0;
    for (const CardLayout& layout : cardLayouts()) {
        open(layout.m_doit, QString("CARD0%1").arg(++design));
        press(Qt::Key_F6);
        for (const CardSlot& slot : layout.slots) {
            ASSERT_EQ(focus(), slot.box);
            press(Qt::Key_F6);
            // F6 jumps from the slot to the topic it holds, which is the bold one.
            ASSERT_THAT(boldTopics(), ElementsAre(focus().remove("cmdS0801")));
            // Tells whether the focus stands behind the birthstone button. A topic from the lists
            // has index -1 and so counts as before it.
            const bool isPast = datedTopics.indexOf(boldTopics().at(0)) > datedTopics.indexOf("bstone");
            // The bound of 16 ends the loop even if the button cannot be reached; the check of the
            // heading then fails.
            for (int step = 0; step < 16 && focus() != "cmdS0801bstone"; ++step)
                press(isPast ? Qt::Key_Backtab : Qt::Key_Tab);
            press(Qt::Key_Space);
            EXPECT_EQ(text(slot.headingBox), "Birthstone");
            // Goes back to the slot just changed, and from there to the next one, where the
            // following round expects the focus.
            press(Qt::Key_F6);
            press(Qt::Key_Tab, Qt::ControlModifier);
        }
    }
}

TEST_F(CardScreens, TypedTextReachesThePreviewOnlyAndIsNoChangeOfTheDesign)
{
    open("card_info_16", "LEFT06");
    type("edtTxt340_1", "Typed over");
    press(Qt::Key_Tab);
    // Once something has been typed, Tab belongs to the text and arrives as a character instead of
    // moving on.
    EXPECT_EQ(state.page.variables.txt340_1, "Typed over\t");

    expectWindow("preview", [&] {
        click("cmdPrint");
        click("cmdClose");
    });
    click("cmdS0805preview");
    EXPECT_THAT(printers.jobs.at(0).at(0).text(), HasText("Typed over"));
    EXPECT_EQ(state.page.lttr_date, "Sunday, July 20, 1969");
    // File, Print fills the pages for the three recipients from the design, so the typed text is
    // in the first job, from the preview, but not in the second.
    prompts.expectMessage("3 pages went to the printer.");
    menu({"File", "Print"});
    EXPECT_THAT(printers.jobs.at(1).at(0).text(), testing::Not(HasText("Typed over")));

    press(Qt::Key_Escape);
    EXPECT_EQ(screenName(), "SCRN1001");
    // Typing alone must not leave a copy of the design behind.
    EXPECT_FALSE(store.scrntabl.byKey("USR00001"));
}

TEST_F(CardScreens, AfterPrintTheFirstRecipientHasTheirDateLineAgain)
{
    open("card_info_16", "LEFT06");
    // Moves to the second recipient, so that the return to the first after printing can be seen.
    click("cmdS0805nn");
    prompts.expectMessage("3 pages went to the printer.");
    click("cmdS0805prt");
    ASSERT_EQ(printers.jobs.size(), 3U);
    EXPECT_EQ(text("txtPerson"), "Margaret Ann Sullivan");
    EXPECT_EQ(text("txtLttr_dat"), "Sunday, July 20, 1969");

    // The setting changes while the card is open. The next print has to pick it up, and the screen
    // shows the new form of the date as well.
    store.sysinfo.change([](Settings& settings) { settings.pdob = 2; });
    prompts.expectMessage("3 pages went to the printer.");
    click("cmdS0805prt");
    EXPECT_EQ(text("txtLttr_dat"), "July,1969");
}

TEST_F(CardScreens, APickerStaysInItsCategoryAndHandsBackOnlyAnItemThatShows)
{
    // Adds a category without any greeting in it, for the case where the picker has nothing to
    // show.
    setContent("gr_cata", "Weddings", "gr_cata", "Weddings");
    open("card_info_14", "CARD04");
    click("edtTxt612_1");

    // OK with no category opened must hand nothing back.
    expectWindow("scrn0892", [&] {
        EXPECT_FALSE(control("cmdNext").isEnabled());
        click("cmdOk");
    });
    click("cmdS0801greeting");
    expectWindow("scrn0892", [&] {
        // Opens the first category by keyboard. Its first item is shown, so a step back can only
        // report the end.
        press(Qt::Key_Home);
        press(Qt::Key_Return);
        prompts.expectWaitingNotice("First item in this catagory");
        click("cmdPrevious");
        EXPECT_EQ(text("edtTmp_text"), item("greeting", "001"));
        screenshot("scrn0892");

        openCategory("Weddings");
        prompts.expectWaitingNotice("Last item in this catagory");
        click("cmdNext");
        EXPECT_EQ(text("edtTmp_text"), "Item not found");
        click("cmdOk");
    });
    click("cmdS0801greeting");
    // The heading is still the old one after both visits, because neither handed back an item,
    // even though the button is now bold. The card counts as unchanged.
    EXPECT_EQ(text("txtTitl612_3"), "Zodiac");
    EXPECT_THAT(boldTopics(), ElementsAre("greeting"));
    click("cmdS0805rcpt"); // asks for no name
}

TEST_F(CardScreens, ACopyLeftByExitOrByACrashIsDiscarded)
{
    // A copy can show itself in two ways, as an entry in the store or as a file in the report
    // folder. Either one counts as left behind.
    const auto copyExists = [&] {
        return store.scrntabl.byKey("USR00001") || !listFiles(session().reportFolder(), "RPT0*").isEmpty();
    };
    open("card_info_14", "CARD04");
    click("edtTxt612_1");
    click("cmdS0801songs");
    ASSERT_TRUE(copyExists());
    // This is the tidying that a regular exit does.
    desktop().cleanup();
    EXPECT_FALSE(copyExists());
    restart();

    open("card_info_14", "CARD04");
    // No topic was chosen this time: opening the card is enough to make a copy.
    ASSERT_TRUE(copyExists());
    prompts.allowNotices("Indexing completed");
    // Starts again with the old copy still there, so the start itself has to discard it.
    start(); // without any exit
    EXPECT_FALSE(copyExists());
}

TEST_F(CardScreens, AChangedCardIsKeptUnderANameAndPrintsItsTopicsAfterARestart)
{
    const TemplateEntry shipped = store.scrntabl.byKey("CARD01").value();
    // Joins the contents of both files of the shipped design, to be compared with the same bytes
    // at the end.
    const auto shippedFiles = [&] {
        return readFile(templateFile(session(), shipped)) + readFile(templateFile(session(), shipped, ".FRT"));
    };
    const QByteArray filesBefore = shippedFiles();

    useTemplate("CARD01");
    store.sysinfo.change([](Settings& settings) { settings.aln_type = 4; });
    restart();
    addRecipient("Ann Abel", {1961, 3, 2});
    addRecipient("Bob Best", {1972, 11, 30});
    // The recipient typed here comes first, followed by the two added above.
    type("txtPerson", "Tess Typed");
    type("txtBrth_date", "07041950");
    click("cmdGo");
    ASSERT_EQ(screenName(), "scrn0811");

    click("edtTxt612_12");
    expectWindow("scrn0893", [&] {
        openCategory("Birthday");
        // One step from the first item of the category leads to poem 002, the text expected
        // further down.
        click("cmdNext");
        screenshot("scrn0893");
        click("cmdOk");
    });
    click("cmdS0801poem");
    click("edtTxt340_14");
    click("cmdS0801movies");
    click("edtTxt204_15");
    expectWindow("scrn0892", [&] {
        openCategory("Birthday");
        click("cmdOk");
    });
    click("cmdS0801greeting");

    EXPECT_EQ(text("txtPerson"), "Tess Typed");
    // The film text follows the year of each recipient, while the chosen poem is the same for
    // everyone.
    for (const auto& [name, year] : {std::pair{"Ann Abel", "1961"}, {"Bob Best", "1972"}}) {
        click("cmdS0805nn");
        EXPECT_EQ(text("txtPerson"), name);
        EXPECT_THAT(text("edtTxt340_14"), HasText(QString("The Academy Awards for ") + year));
        EXPECT_EQ(text("edtTxt612_12"), item("poem", "002"));
    }

    // Leaving a changed card asks for a name, so this window is announced before the button is
    // clicked. An empty name and one that starts with a digit are refused, and the window stays
    // open for another try.
    expectWindow("rptname", [&] {
        prompts.expectWaitingNotice("You must enter a report name");
        click("cmdOk");
        type("txtRpt_name", "7th");
        prompts.expectWaitingNotice("Please start the report name with an Alphabet");
        click("cmdOk");
        type("txtRpt_name", "birthday card");
        EXPECT_EQ(focus(), "txtRpt_name");
        type("txtRpt_name", "my card");
        screenshot("rptname");
        press(Qt::Key_Return);
    });
    click("cmdS0805rcpt");
    EXPECT_EQ(text("txtPerson"), "Tess Typed");
    // Keeping the copy must not switch the template in use; that is still the shipped card.
    EXPECT_EQ(state.current.m_scrnname, "CARD01");

    restart();
    auto& tree = *desktop().screen()->findChild<QTreeWidget*>();
    // The name was typed as "my card" and is listed with an underscore in place of the space.
    QTreeWidgetItem* kept = tree.findItems("my_card", Qt::MatchExactly | Qt::MatchRecursive).at(0);
    EXPECT_EQ(kept->parent()->text(0), "Custom");
    // An entry outside the visible part of the tree has no place to click, so it is scrolled into
    // view first.
    tree.scrollToItem(kept);
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, tree.visualItemRect(kept).center());
    type("txtPerson", "Nina New");
    type("txtBrth_date", "05051960");
    prompts.expectMessage("1 page went to the printer.");
    expectWindow("frmPrintOptions", [&] {
        click("cmdPrint");
        click("cmdClose");
    });
    click("cmdS1001print");

    const QString page = letters(printers.jobs.at(0).at(0).text());
    // The poem and the greeting were stored with the design. The film text is worked out anew, for
    // 1960, the year of the new recipient.
    for (const QString& part : {item("poem", "002"), item("greeting", "001"), QString("The Academy Awards for 1960")})
        EXPECT_THAT(page, HasText(letters(part)));
    // Neither the entry nor the files of the shipped card may have changed by any of this.
    EXPECT_EQ(store.scrntabl.byKey("CARD01"), shipped);
    EXPECT_EQ(shippedFiles(), filesBefore);
}

} // namespace yp::test
