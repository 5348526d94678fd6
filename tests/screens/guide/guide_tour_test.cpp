// Follows the user guide's instructions in the real windows. tools/update_screenshots takes its pictures on the way.
#include "core/recipients/search_criteria.h"
#include "screens/recipient/recipient_test.h"
#include "screens/shell/main_window.h"

#include <QListWidget>
#include <QTabBar>
#include <QTabWidget>

namespace yp::test {
namespace {

class GuideTour : public RecipientTest {
protected:
    // Gives each test the same ten clients, stored in this order, so that ids can be relied on:
    // the second, Helen Brooks, is record 2.
    GuideTour()
    {
        const std::pair<QString, QDate> clients[] = {
            {"Luis Alvarez", {1971, 6, 24}},    {"Helen Brooks", {1958, 6, 18}},  {"Walter Brooks", {1955, 11, 2}},
            {"Rosa Castellano", {1946, 2, 14}}, {"Samuel Greene", {1980, 9, 30}}, {"Joan Lindqvist", {1939, 12, 5}},
            {"Thomas Nakamura", {1964, 4, 11}}, {"Grace Okafor", {1985, 6, 27}},  {"Priya Raman", {1992, 8, 16}},
            {"Daniel Whitfield", {1950, 1, 23}}};
        for (int house = 12; const auto& [name, born] : clients) {
            addRecipient(name, born, [&](Recipient& client) {
                client.addr1 = client.f_name.toLower() + "@example.org";
                client.addr2 = QString::number(house += 17) + " Orchard Lane";
                client.city = "Dayton";
                client.state = "OH";
                client.zip = "45402";
            });
        }
        // Searches show this notice in passing, and it would otherwise be unexpected.
        prompts.allowNotices("Searching...");
    }

    // The date goes in as bare digits, month first: 07201969 is 20 July 1969.
    void typeMargaret() { typeRecipient("Margaret Ann Sullivan", "07201969"); }

    /// Photographs the modal window that is about to open, and leaves it by Esc.
    void expectPicture(
        const QString& window, const QString& picture, const std::function<void()>& prepare = [] {})
    {
        // The handler runs after this function has returned, so everything it needs is captured by
        // value. `prepare` works in the open window before the picture is taken.
        expectWindow(window, [=, this] {
            prepare();
            screenshot(picture);
            press(Qt::Key_Escape);
        });
    }

    // The enumerator's value is also the number of the option to choose. The handler has to wait
    // before cmdSrch opens the window.
    void search(Criterion criterion)
    {
        expectWindow("scrn1002", [=, this] {
            choose("opgSrchradio", static_cast<int>(criterion));
            click("cmdSearch");
        });
        click("cmdSrch");
    }

    static void keepPage(const Page& page, const QString& picture, double dotsPerInch)
    {
        // This check runs in every test run, whereas the picture is written only if the
        // environment variable names a folder.
        EXPECT_FALSE(page.hasCutText()) << picture;
        if (const QString pictures = qEnvironmentVariable("YESTERPRESS_SCREENSHOTS"); !pictures.isEmpty())
            page.toImage(dotsPerInch).save(pathIn(pictures, picture + ".png"));
    }
};

TEST_F(GuideTour, AFirstKeepsake)
{
    start();
    search(Criterion::All);
    click("cmdUnmrk");
    clickNode("(B-1) Birthday");
    typeMargaret();
    screenshot("main_window");
    const Page page = previewedPage();
    EXPECT_THAT(page.text(), HasText("Margaret Ann Sullivan"));
    keepPage(page, "page", 150);

    // The last word of the node names the picture, so "(B-2) Letter" gives "page_letter".
    for (const QString design : {"(B-2) Letter", "(B-13) Chronicle", "(G-1) City"}) {
        clickNode(design);
        keepPage(previewedPage(), "page_" + design.section(' ', -1).toLower(), 85);
    }

    click("cmdMile_but");
    // The sixteenth milestone of someone born in 1969 falls in 1985, the year sought on the page
    // below.
    click("cmdMile16");
    screenshot("milestone");
    click("cmdOk");
    EXPECT_THAT(previewedPage().text(), HasText("1985"));

    expectWindow("helpscrn", [this] {
        screenshot("help");
        click("cmdClose");
    });
    click("cmdHlp");
}

TEST_F(GuideTour, AClientIsFoundAndCompleted)
{
    start();
    expectWindow("scrn1002", [this] {
        click("chkDays");
        type("txtS_srchstr", "Helen");
        screenshot("search");
        click("cmdSearch");
    });
    click("cmdSrch");
    click("cmdMrk");
    // The picture is taken after cmdSve, so the Escape that ends expectPicture leaves a record
    // already saved and the date below can be found in the store.
    expectPicture("scrn1101", "address", [this] {
        choose("genderoption", 2);
        type("txtAnniv_date", "09121981");
        type("txtH_phone", "937-555-0142");
        type("edtComments", "Likes her keepsake framed. Married to Walter.");
        click("cmdSve");
        press(Qt::Key_End);
    });
    click("cmdAddr");
    // The digits 09121981 are 12 September 1981.
    EXPECT_EQ(store.cust.find(2)->anniv_date, QDate(1981, 9, 12));
}

TEST_F(GuideTour, ASpreadsheetIsImported)
{
    start();
    prompts.allowNotices("Setting up import");
    prompts.allowNotices("Record Imported");
    prompts.expectChooser("Import This File:",
                          home.write("clients.csv", "Name,Born,E-mail,Street,Town\n"
                                                    "Mary Holloway,7/4/1950,mary@example.org,8 Mill Road,Dayton\n"));
    expectWindow("imprt_it", [this] {
        // The first line holds headings, so it is marked as such, and the view moves on to the
        // line with Mary Holloway.
        click("chkFrst_rec");
        click("cmdView_next");
        auto& fields = control<QListWidget>("lstData_to");
        // Row 0 goes to Full Name, row 1 to Birth Date and row 2 to Email. Street and Town stay
        // unmapped and are not imported.
        for (int column = 0; const char* field : {"Full Name", "Birth Date", "Email"}) {
            control<QListWidget>("lstData_from").setCurrentRow(column++);
            fields.setCurrentItem(fields.findItems(field, Qt::MatchExactly).value(0));
            click("cmdAdd");
        }
        screenshot("import");
        prompts.expectMessage("1 recipient was imported.");
        click("cmdDo_it");
    });
    click("Command5");
    // Imported recipients are not in the name list until a search brings them there.
    search(Criterion::All);
    EXPECT_THAT(listRows(), testing::Contains(HasText("Holloway")));
}

TEST_F(GuideTour, TheComingBirthdaysArePrintedAndMailed)
{
    start();
    search(Criterion::Reminder);
    click("cmdMrk");
    // The handlers nest as the windows do. SendMail is registered before its button is clicked,
    // and the message and MarkBirthPrint before cmdPrint. The print options window itself is still
    // open at the end, for the picture and the Escape.
    expectPicture("frmPrintOptions", "print_options", [this] {
        expectPicture("SendMail", "send_mail", [this] { press(Qt::Key_End); });
        click("cmdSendEmail");
        prompts.expectMessage("3 pages went to the printer.");
        expectWindow("MarkBirthPrint", [this] {
            screenshot("printed_names");
            click("cmdClose");
        });
        click("cmdPrint");
    });
    click("cmdS1001print");
    // All three pages belong to a single job.
    EXPECT_EQ(printers.jobs.at(0).size(), 3);

    menu({"Edit", "Utilities", "Email Setting"});
    choose("optEmailType", 2);
    type("txtSMTPuser", "office@example.org");
    type("txtSMTPpassword", "a long password");
    type("txtSMTPhost", "smtp.example.org");
    type("txtSMTPport", "465");
    screenshot("email_setting");
    click("cmdSave");
    // The host typed into txtSMTPhost is kept in the settings as chost.
    EXPECT_EQ(store.sysinfo.read().chost, "smtp.example.org");
}

TEST_F(GuideTour, ACardIsComposed)
{
    start(Edition::Card);
    typeMargaret();
    expectWindow("tab", [this] {
        auto& tabs = *control<QTabWidget>("pgfCards").tabBar();
        // The tab is clicked at the middle of its rectangle, because a tab is no widget of its own
        // that click() could find by name.
        QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.tabRect(0).center());
        choose("opgAln_radio", 4);
        screenshot("card_chooser");
        click("cmdOk");
    });
    click("cmdCard");
    keepPage(previewedPage(), "page_card", 110);

    click("cmdGo");
    click("edtTxt612_12");
    // Puts the cursor at the start of the text before the picture is taken.
    press(Qt::Key_Home, Qt::ControlModifier);
    screenshot("card_screen");
    // Home and Return act inside the list of poems before its picture is taken, and Escape then
    // closes it.
    expectPicture("scrn0893", "poems", [this] {
        press(Qt::Key_Home);
        press(Qt::Key_Return);
    });
    click("cmdS0801poem");
}

TEST_F(GuideTour, WhatIsTypedIntoABlockPrintsFromThePreview)
{
    start();
    // A fixed size keeps the picture independent of the screen.
    program->mainWindow().resize(1240, 720);
    typeMargaret();
    click("cmdGo");
    click("edtTxt612_1");
    screenshot("content_editor");
    expectPicture("scrn0311", "events");
    click("cmdEdts");

    type("edtTxt340_1", "The home team wins.");
    expectWindow("preview", [this] {
        // Printing leaves the preview open, so it needs a click of its own to close.
        click("cmdPrint");
        click("cmdClose");
    });
    click("cmdS0801preview");
    // simplified() turns line breaks into single spaces, so the sentence is found even if the
    // block wraps it.
    EXPECT_THAT(printers.jobs.at(0).front().text().simplified(), HasText("The home team wins."));
}

TEST_F(GuideTour, TheDesignerOpensOnTheKeepsake)
{
    start();
    typeMargaret();
    expectWindow("designer", [this] {
        window("designer")->showNormal();
        window("designer")->resize(1200, 780);
        screenshot("designer");
        // Nothing was changed, so no question about saving is expected.
        click("cmdClose");
    });
    click("Command3");
}

TEST_F(GuideTour, TheBasicEditionPrintsAtOnce)
{
    start(Edition::Basic);
    typeMargaret();
    screenshot("basic");
    // No handler for a print options window is registered: in this edition the click must print
    // straight away.
    click("cmdS1001print");
    EXPECT_EQ(printers.jobs.size(), 1);
}

} // namespace
} // namespace yp::test
