#include "screens/menus/edition_menus.h"

#include "core/catalogue/current_template.h"
#include "core/output/page_maker.h"
#include "core/ports/printing.h"
#include "core/recipients/backup.h"
#include "core/shell/maker.h"
#include "screens/content_editors/content_editors.h"
#include "screens/import/import_windows.h"
#include "screens/menus/menu_bar.h"
#include "screens/output/output_windows.h"
#include "screens/shell/desktop.h"
#include "screens/shell/small_windows.h"
#include "screens/templates/template_windows.h"

namespace yp {
namespace {

/// The bars, as bits: an entry names those that it stands in.
enum Bars { mainmenu = 1, cradmainmenu = 2, falvmainmenu = 4, mainimpr = 8 };
constexpr int fullBars = mainmenu | falvmainmenu;
constexpr int editionBars = fullBars | cradmainmenu;
constexpr int allBars = editionBars | mainimpr;

using Command = std::function<void(Desktop&)>;

struct Row {
    QString prompt; ///< none for a separator
    Command command;
    int bars = allBars;
    std::vector<Row> rows;
    QString status;
};

Row popup(const QString& prompt, int bars, std::vector<Row> rows, const QString& status = {})
{
    return {prompt, {}, bars, std::move(rows), status};
}

Command button(const char* name)
{
    return [name](Desktop& desktop) { desktop.runButton(name); };
}

Command editor(const char* whichdbf)
{
    return [whichdbf](Desktop& desktop) { editCategory(desktop, whichdbf); };
}

Command webPage(const char* page)
{
    return [page](Desktop& desktop) { openurl(desktop.session().ports.opener, page); };
}

Command backUp(const QString& copied)
{
    return [copied](Desktop& desktop) {
        askAndBackUp(desktop.session(), backupQuestion(desktop.session().folder, copied));
    };
}

/// For a change that no closing window tells the screen about.
void catchUp(Desktop& desktop)
{
    if (Form* screen = desktop.screen())
        screen->activate();
}

void restore(Desktop& desktop)
{
    if (askAndRestore(desktop.session()))
        catchUp(desktop);
}

Command catalogueWindow(Command open)
{
    return [open = std::move(open)](Desktop& desktop) {
        open(desktop);
        catchUp(desktop);
    };
}

Command certificateStyle(const char* word, const char* key, const char* name)
{
    return [=](Desktop& desktop) {
        const Session& session = desktop.session();
        session.store.sysinfo.change([&](Settings& settings) { settings.formtype = word; });
        session.state.current = {key, name, session.store.scrntabl.byKey(key).value_or(TemplateEntry{}).files_used};
        forgetTemplateForTheRun(session);

        // The screen shows the new template, but its caption changes only by the rule below: the basic edition's
        // keeps what it said.
        Form* screen = desktop.screen();
        const QString caption = screen ? screen->windowTitle() : QString();
        catchUp(desktop);
        if (screen)
            screen->setWindowTitle(caption);
        if (Form* form = desktop.activeForm(); form && form->objectName() == "SCRN1001")
            form->setWindowTitle(QString("Recipient  -  Form: ") + name);
    };
}

/// The template print options, captioned with a name that the edition's own bar uses: the basic edition's offers
/// no "Print Options".
Command templateOptions(const char* caption)
{
    return [caption](Desktop& desktop) { birthdaydetails(desktop, caption); };
}

/// The paper dialog, named as the entry that opens it: the basic edition's bar calls it Print Setup and gives the
/// name Page Setup to the template print options.
Command paperSetup(const char* title)
{
    return [title](Desktop& desktop) { desktop.session().ports.printers.pageSetup(paperOf(desktop.session()), title); };
}

std::vector<Row> menuTable()
{
    return {
        popup("&File", editionBars,
              {{"&Print", button("cmdS1001print")},
               {"Print Pre&view", button("cmdS1001prvw")},
               {"Page &Setup", paperSetup("Page Setup"), fullBars},
               {"Print &Setup", paperSetup("Print Setup"), cradmainmenu},
               {"Page Setup", templateOptions("Page Setup"), cradmainmenu},
               {},
               {"Open Car&d Print Template", catalogueWindow(tab), fullBars},
               {"Enter &Message", button("cmS0801message")},
               {},
               {"&Exit", &Desktop::cleanup}},
              "Open a File"),
        popup("&File", mainimpr,
              {popup("Open", mainimpr,
                     {{"News Form", certificateStyle("NEWS", "WITH", "News Form")},
                      {"Chronilcle Form", certificateStyle("CHRONICLE", "CHRON", "Chronicle Form")},
                      {"Plain paper Form", certificateStyle("PLAIN", "WITHOUT", "Plain Paper Form")}}),
               {"E&xit", &Desktop::cleanup}}),
        popup("&Edit", fullBars,
              {{"Template properties", templateOptions("Print Options"), mainmenu},
               {"Print Options", templateOptions("Print Options"), falvmainmenu},
               {"&Backup Name and Birth Date information", backUp("copied"), mainmenu},
               {"&Backup Name and Birth Date information", backUp("coppied"), falvmainmenu},
               {"&Restore Name and Birth Date information", restore},
               {},
               {"&Birthdays", editor("Birthdays")},
               {"Births&tone", editor("Birthstone")},
               {"Cost of &Living", editor("Cost of Living")},
               {"&Chinese Zodiac", editor("Chinese Zodiac")},
               {"&Day of the Week", editor("Week Day")},
               {"&Events of the Month", editor("Events of the Month")},
               {"Event &of the Day", editor("Events of the Day")},
               {"E&ntertainment", editor("Entertainment")},
               {"&Heading", scrn0301},
               {"&Movies", editor("Movies")},
               {"&President/Vice Pres.", editor("President/Vice President")},
               {"&Sports", editor("Sports")},
               {"Son&gs", editor("Songs")},
               {"Sc&ience", editor("Science")},
               {"&Zodiac Sign", editor("Zodiac")},
               {},
               popup("&Utilities", fullBars,
                     {{"R&e-Index", reindexWithWindow},
                      {"&Restore Default Reports", catalogueWindow(dfltrpts)},
                      {},
                      {"Import names and dates saved in an earlier version", imp_data},
                      {"Import print templates from an earlier version", imp_rpts},
                      {},
                      {"Set Graph", [](Desktop& desktop) { setgraph(desktop); }, mainmenu},
                      {{}, {}, mainmenu},
                      {"Email Setting", EmailSetting, mainmenu}})},
              "Save File"),
        popup("&Edit", mainimpr,
              {{"&Birthdays"},
               {"E&vents"},
               {"&Cost of Living"},
               {"S&ports"},
               {"&Movies"},
               {"&Songs"},
               {"Births&tone"},
               {"&Zodiac Sign"},
               {"&President/Vice President"},
               {},
               {"&Heading"},
               {"&Address"},
               {},
               popup("&Utilities", mainimpr, {{"Re-Index"}, {"Import Data"}, {"restote default Reports"}})}),
        popup("&Name List Options", fullBars,
              {{"&Search", button("cmdSrch")},
               {"&Address", button("cmdAddr")},
               {},
               {"Name List: &Mark All", button("cmdMrk")},
               {"Name List: &Unmark All", button("cmdUnmrk")},
               {"Name List: &Delete Marked Names", button("cmdDel")},
               {},
               {"&Export Marked Names and Dates", button("cmdExport")},
               {"&Print a List of Marked Names", button("cmdPrintList")}}),
        popup("&Order Information", allBars,
              {{"&Accessories", scrn0202},
               {"Test-Drive Yesterpress Professional", webPage("/pro.htm"), cradmainmenu},
               {"Upgrade Discounts", webPage("/2000.htm"), cradmainmenu},
               {"Download Trial Upgrade", webPage("/free.htm"), cradmainmenu}}),
        popup("&Help", allBars,
              {{"&Program User Guide", manual, fullBars},
               {"&About...", scrn0102, editionBars},
               {"&About", openHelpFile, mainimpr}}),
    };
}

std::vector<MenuEntry> entriesOf(Bars bar, const std::vector<Row>& rows, Desktop& desktop)
{
    std::vector<MenuEntry> entries;
    for (const Row& row : rows) {
        if ((row.bars & bar) == 0)
            continue;
        MenuEntry& entry = entries.emplace_back(submenu(row.prompt, entriesOf(bar, row.rows, desktop), row.status));
        if (row.command)
            entry.action = [&desktop, command = row.command] { command(desktop); };
    }
    return entries;
}

} // namespace

void installEditionMenuBar(Desktop& desktop)
{
    const Edition gversion = desktop.session().gversion;
    const QString whichmenu = desktop.session().settings().whichmenu.trimmed().toUpper();
    const auto install = [&](Bars bar, const QString& name) {
        desktop.installMenuBar({name, entriesOf(bar, menuTable(), desktop)});
    };
    if (whichmenu == "MAIN IMPORT")
        install(mainimpr, "mainimpr");
    else if (whichmenu == "MAIN MENU")
        install(byEdition(gversion, mainmenu, cradmainmenu, falvmainmenu),
                byEdition(gversion, "mainmenu", "cradmainmenu", "falvmainmenu"));
}

} // namespace yp
