/*
 * Drives the certificate and card screens through their own controls and checks what they show,
 * print and pass to the editors. A test opens a screen on a template key and a print list, then
 * clicks, types or presses keys and reads the boxes, the shared page state and the recorded print
 * jobs. Store settings and the edition are changed before the screen opens. Windows, messages and
 * notices are announced before the action that brings them up.
 */
#include "screens/content_screens/content_screen_test.h"
#include "screens/widgets/option_group.h"

namespace yp::test {

using testing::IsEmpty;

class CertificateScreens : public ContentScreenTest {
protected:
    // Works on a local copy of the settings, so nothing changes in the store until update() writes
    // it back.
    void switchChartOff(const QString& key)
    {
        ChartSettings chart = store.graphdetails.forTemplate(key).value();
        chart.nograph = 1;
        store.graphdetails.update(chart);
    }

    /// Expects an editor, which is left as soon as `inside` has run.
    void expectEditor(
        const QString& name, const std::function<void()>& inside = [] {})
    {
        // The name and the script are captured by value because this call returns before the
        // editor opens, when the caller's temporaries may be gone.
        expectWindow(name, [this, name, inside] {
            inside();
            window(name)->release();
        });
    }

    void turnPage()
    {
        desktop().runButton("cmdPage");
        settle();
    }
};

TEST_F(CertificateScreens, ShowsEachRecipientsPageAndPrintsThemAll)
{
    open("card_info_1", "B-1");
    EXPECT_EQ(program->mainWindow().size(), smallDesktop);
    EXPECT_EQ(focus(), "cmdRcpt");
    EXPECT_FALSE(control("cmdEdts").isEnabled());
    EXPECT_FALSE(control("cmdPage").isVisible());
    EXPECT_EQ(control<OptionGroup>("opgGraph").value(), 2);
    EXPECT_EQ(text("edtTxt204_3"), "Measure to graph : Bread\nGraph Header : The Price of Bread by Decade");
    click("edtTxt204_2");
    EXPECT_TRUE(isBold("txtTitl204_1"));
    screenshot("scrn0801");

    // Typing must reach the page variables at once, without leaving the box or saving.
    type("edtTxt612_1", "Typed over");
    EXPECT_EQ(state.page.variables.txt612_1, "Typed over");
    // The second recipient that open() lists was born on 1961-03-02, so the events row is looked
    // up by year and month, 196103, and its text replaces what was typed on the first card.
    click("cmdNextcard");
    EXPECT_EQ(window("scrn0801")->windowTitle(), "Occasion: Birthday - 03/02/1961 - Form: B-1");
    EXPECT_EQ(text("txtLttr_dat"), "Thursday, March 2, 1961");
    EXPECT_EQ(text("txtStone") + ' ' + text("txtSign"), "Aquamarine Pisces");
    EXPECT_EQ(text("edtTxt612_1"), (*store.table("event").find("196103"))["event"]);

    // Printing starts while the second recipient is shown, yet it covers the whole list of three
    // and leaves the screen on the first one.
    prompts.expectMessage("3 pages went to the printer.");
    click("cmdS0801print");
    EXPECT_EQ(printers.jobs.size(), 3U);
    EXPECT_EQ(text("txtPerson"), "Margaret Ann Sullivan");
    press(Qt::Key_Escape);
    EXPECT_EQ(screenName(), "SCRN1001");
}

TEST_F(CertificateScreens, RealContentIsLegible)
{
    for (const QString key : {"B-1", "ON", "BIRTH"}) {
        switchChartOff(key);
        // A step of 3 from 1880 gives 49 recipients, the last for 2024. Month and day follow from
        // the year: 1880 % 12 + 1 is 9 and 1880 % 28 + 1 is 5, so the first date is September 5,
        // 1880.
        open("card_info_1", key, spreadOfDates(3));
        for (std::size_t shown = 1; shown < state.temp.size(); ++shown) {
            EXPECT_THAT(clipped(), IsEmpty()) << key << ", " << state.page.lttr_date;
            click("cmdNextcard");
        }
    }
}

TEST_F(CertificateScreens, EditDataFollowsTheSlotCodeWhateverTheHeading)
{
    // Both headings are replaced before a screen opens, so a choice of editor that relied on their
    // wording would fail in the cases below.
    for (const char* heading : {"Sports", "Birthdays"}) {
        Category renamed = store.dbfs.byHeading(heading).value();
        renamed.newdbf = "Our own heading";
        store.dbfs.update(renamed);
    }
    // With the chart off, edtTxt204_3 leads to a text editor, scrn0313 on B-1 and scrn0317 on
    // BIRTH. ON keeps its setting, and there the same box leads to setgraph.
    switchChartOff("B-1");
    switchChartOff("BIRTH");
    prompts.allowNotices("Loading Graph Details");

    // Template key, box clicked, editor expected. The box alone does not decide: edtTxt612_1 opens
    // scrn0311 on B-1 but scrn0312 on ON.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"B-1", "edtTxt612_1", "scrn0311"}, {"ON", "edtTxt612_1", "scrn0312"},    {"B-1", "edtTxt340_1", "scrn0310"},
        {"ON", "edtTxt340_1", "scrn0315"},  {"B-1", "edtTxt340_38", "scrn0314"},  {"B-1", "edtTxt204_2", "scrn0316"},
        {"B-1", "edtTxt204_3", "scrn0313"}, {"BIRTH", "edtTxt204_3", "scrn0317"}, {"BIRTH", "edtTxt340_26", "scrn0318"},
        {"ON", "edtTxt204_3", "setgraph"}};
    for (const auto& [key, box, editor] : cases) {
        open("card_info_1", key);
        click(box);
        expectEditor(editor);
        click("cmdEdts");
        // Leaving the editor ends the selection, so a further edit needs a new click on a box
        // first.
        EXPECT_FALSE(control("cmdEdts").isEnabled());
    }

    open("card_info_1", "B-1");
    for (const QString box : {"edtTxt204_1", "edtTxt204_2"}) {
        // These boxes begin with a four-digit year. It is read before the editor opens, to be
        // compared with the year the editor starts on.
        const QString year = text(box).left(4);
        click(box);
        expectEditor("scrn0316", [&] { EXPECT_EQ(text("txtSrchyr"), year); });
        click("cmdEdts");
    }
    click("edtTxt340_1");
    // The stored sports text for 1969, the first recipient's birth year, changes while the editor
    // is up. The box must show it on return without the screen being opened again.
    expectEditor("scrn0310", [&] { setContent("sports", "1969", "sports", "Corrected"); });
    click("cmdEdts");
    EXPECT_EQ(text("edtTxt340_1"), "Corrected");
    EXPECT_FALSE(isBold("txtTitl340_1"));
}

TEST_F(CertificateScreens, ByKeyboardAloneEditDataActsOnTheBlockThatWasLeft)
{
    open("card_info_1", "B-1");
    press(Qt::Key_F6);
    press(Qt::Key_Tab);
    press(Qt::Key_F6);
    // On B-1, scrn0310 belongs to edtTxt340_1, so the keys above must have passed through that
    // box, and Return must still act on it after the second F6 has moved the focus away.
    expectEditor("scrn0310");
    press(Qt::Key_Return);
    // The edit button is disabled again after an edit and cannot keep the focus, so the focus has
    // to land on another control.
    EXPECT_EQ(focus(), "cmdRcpt");
}

TEST_F(CertificateScreens, TheSecondPagesKeepTheRecipientAndTheBar)
{
    for (const auto& [key, page] : {std::pair{"B-1", "scrn0803"}, {"ON_NO", "scrn0804"}}) {
        open("card_info_1", key);
        click("cmdNextcard");
        turnPage();
        // Stops the test here if the page did not turn, since the steps below assume the second
        // page.
        ASSERT_EQ(screenName(), page);
        EXPECT_THAT(clipped(), IsEmpty());
        screenshot(page);

        expectWindow("scrn0890", [&] {
            // The template key doubles as the message, so the second pass cannot succeed on text
            // left over from the first.
            type("edtThe_messag", key);
            click("cmdSave");
        });
        menu({"File", "Message"});
        click("cmdPage");
        EXPECT_EQ(text("edtTxt340_41"), key);
        EXPECT_EQ(text("txtPerson"), "Ann Abel");
        click("cmdNextcard");
        EXPECT_EQ(text("txtPerson"), "Bob Best");
    }
}

TEST_F(CertificateScreens, TheBarSaysEachTimeThatTheMonthHasNoEvents)
{
    prompts.expectWaitingNotice("Year is not in database");
    open("card_info_1", "B-1", {{1, "Ann Abel", {}, {2031, 3, 2}}});

    for (const auto& [entry, editor] : {std::pair{"President/Vice Pres.", "scrn0321"}, {"Heading", "scrn0301"}}) {
        // The notice is due again when the editor closes. It is announced from inside the script,
        // which runs just before the editor is released.
        expectEditor(editor, [&] { prompts.expectWaitingNotice("Year is not in database"); });
        menu({"Edit", entry});
    }
    menu({"File", "Page Setup"});
    EXPECT_EQ(printers.pageSetups, 1);
}

TEST_F(CertificateScreens, TheCardEditionShowsBirthdaysInPlaceOfAChart)
{
    // The fixture's constructor has already started the program, so another edition takes a
    // restart, and that must come before open().
    restart(Edition::Card);
    open("card_info_1", "B-1");
    EXPECT_FALSE(control("opgGraph").isVisible());
    click("edtTxt204_3");
    EXPECT_TRUE(control("lblBirthdays").isVisible() && isBold("lblBirthdays"));
    EXPECT_EQ(text("edtTxt204_3"), state.page.variables.txt204_3);
}

TEST_F(CertificateScreens, TheCertificateAndCardScreensShowTheDateAsMuchAsThePagePrintsIt)
{
    struct Case {
        // The choice made in optBirthdates: 1 shows the full date, 2 only month and year, 3 no
        // date at all.
        int pdob;
        QStringList typedIn; ///< title, date line
        // The same two lines for Bob Best, the recipient added to the list, whose birth date is
        // 11/30/1972.
        QStringList listed;
    };
    const Case cases[] = {
        {1,
         {"Turning back the clock to 06/12/1970", "Friday, June 12, 1970"},
         {"Turning back the clock to 11/30/1972", "Thursday, November 30, 1972"}},
        {2, {"Turning back the clock to 06/1970", "June,1970"}, {"Turning back the clock to 11/1972", "November,1972"}},
        {3, {"Turning back the clock", ""}, {"Turning back the clock", ""}},
    };
    const auto lines = [this] { return QStringList{text("txtWhat_brt"), text("txtLttr_dat")}; };
    addRecipient("Bob Best", {1972, 11, 30});
    for (const auto& [key, previewButton, nextButton, previousButton] :
         {std::tuple("B-1", "cmdS0801preview", "cmdNextcard", "cmdPrevcard"),
          {"CARD01", "cmdS0805preview", "cmdS0805nn", "cmdS0805pn"}}) {
        for (const Case& each : cases) {
            SCOPED_TRACE(QString("%1, pdob %2").arg(key).arg(each.pdob).toStdString());
            desktop().runform("recipient");
            useTemplate(key);
            type("txtPerson", "Ada Byron");
            type("txtBrth_date", "06121970");
            expectWindow("birthdaydetails", [&] {
                choose("optBirthdates", each.pdob);
                click("cmdupdate");
            });
            menu({"Edit", "Template properties"});
            click("cmdGo");
            EXPECT_EQ(lines(), each.typedIn);
            if (each.pdob == 3)
                screenshot(QString("%1_without_date").arg(screenName()));

            expectWindow("preview", [this] {
                click("cmdPrint");
                click("cmdClose");
            });
            click(previewButton);
            // Takes the first page of the latest job. Simplifying the white space lets a title
            // that wraps over two lines still match.
            const QString printed = printers.jobs.back().front().text().simplified();
            EXPECT_THAT(printed, HasText(each.typedIn[0]));
            EXPECT_EQ(printed.contains("06/12/1970"), each.pdob == 1);
            // "06/1970" is not a part of "06/12/1970", so this check and the one before it cannot
            // both hold for one printed date.
            EXPECT_EQ(printed.contains("06/1970"), each.pdob == 2);
            EXPECT_EQ(printed.contains("clock to"), each.pdob != 3);
            EXPECT_EQ(lines(), each.typedIn);

            click(nextButton);
            EXPECT_EQ(lines(), each.listed);
            click(previousButton);
            EXPECT_EQ(lines(), each.typedIn);
            prompts.expectMessage("2 pages went to the printer.");
            // The key is a const char*, so one side is made a QString to compare the text and not
            // two addresses.
            click(key == QString("B-1") ? "cmdS0801print" : "cmdS0805prt");
            EXPECT_EQ(lines(), each.typedIn);
            press(Qt::Key_Escape);
        }
    }
}

TEST_F(CertificateScreens, WithoutItsTemplateItReturnsToTheRecipientWindow)
{
    prompts.expectMessage("Please choose a print template");
    // No template goes by this name, so the screen must give way to the recipient window after the
    // message.
    state.current.m_scrnname = "GONE";
    desktop().runform("card_info_1");
    EXPECT_EQ(screenName(), "SCRN1001");
}

} // namespace yp::test
