/*
 * Builds the "cardinfo" menu bar and installs it on the desktop. File entries mostly act on the
 * screen that is open when they are chosen, while Edit entries open editors and upkeep tasks, many
 * of which install the bar again afterwards through installCardinfo. The actions capture the
 * Desktop by reference, so it must outlive them.
 */
#include "screens/menus/cardinfo_menu.h"

#include "core/fill/content_lookup.h"
#include "core/output/page_maker.h"
#include "core/ports/printing.h"
#include "screens/content_editors/content_editors.h"
#include "screens/content_screens/content_screen.h"
#include "screens/menus/menu_bar.h"
#include "screens/shell/desktop.h"
#include "screens/shell/small_windows.h"
#include "screens/templates/template_windows.h"

namespace yp {
namespace {

// Each prompt, with "&" before its access key, is paired with the name handed to editCategory. The
// second string is a lookup value, so rewording it changes what is asked for, not what the menu
// shows.
constexpr std::pair<const char*, const char*> editorEntries[] = {
    {"&Birthdays", "Birthdays"},
    {"E&vents", "Events of the Month"},
    {"&Cost of Living", "Cost of Living"},
    {"S&ports", "Sports"},
    {"&Movies", "Movies"},
    {"&Songs", "Songs"},
    {"Bir&thstone", "Birthstone"},
    {"&Zodiac Sign", "Zodiac"},
    {"&President/Vice Pres.", "President/Vice President"},
    {"E&ntertainment", "Entertainment"},
    {"Event &of the Day", "Events of the Day"},
    {"Sc&ience", "Science"},
    {"&Day of the Week", "Week Day"},
    {"&Chinese Zodiac", "Chinese Zodiac"},
};

/// The bar outlives the screen that installed it, so an entry asks which one is open.
Form::Action onScreen(Desktop& desktop, void (ContentScreen::*action)())
{
    return [&desktop, action] {
        // With no screen open, or one of another kind, the cast gives null and the entry does
        // nothing.
        if (auto* screen = dynamic_cast<ContentScreen*>(desktop.screen()))
            screen->act([&] { (screen->*action)(); });
    };
}

Form::Action thenInstallAgain(Desktop& desktop, void (*open)(Desktop&))
{
    // The bar goes back only after the opened function returns; installCardinfo itself checks
    // whether the desktop ended meanwhile.
    return [&desktop, open] {
        open(desktop);
        installCardinfo(desktop);
    };
}

MenuEntry filePad(Desktop& desktop)
{
    return submenu("&File", {{"&Print", onScreen(desktop, &ContentScreen::print)},
                             {"Print Pre&view", onScreen(desktop, &ContentScreen::preview)},
                             {"Page &Setup",
                              [&desktop] {
                                  desktop.session().ports.printers.pageSetup(paperOf(desktop.session()), "Page Setup");
                              }},
                             separator(),
                             {"&Message", onScreen(desktop, &ContentScreen::editMessage)}});
}

MenuEntry editPad(Desktop& desktop)
{
    MenuEntry pad{.prompt = "&Edit", .key = QKeySequence(Qt::CTRL | Qt::Key_S), .status = "Save File"};
    for (const auto& [prompt, key] : editorEntries) {
        // The name is copied into a QString that the action owns, so it stays valid after the
        // loop.
        const auto edit = [&desktop, whichdbf = QString(key)] {
            // A false result leaves the present bar in place.
            if (editCategory(desktop, whichdbf))
                installCardinfo(desktop);
        };
        pad.entries.push_back({prompt, edit});
    }
    const MenuEntry utilities =
        submenu("&Utilities", {{"Re-Index", thenInstallAgain(desktop, reindexWithWindow)},
                               {"Restore &Default Reports", [&desktop] { dfltrpts(desktop); }}});
    pad.entries.insert(pad.entries.end(),
                       {separator(), {"&Heading", thenInstallAgain(desktop, scrn0301)}, separator(), utilities});
    return pad;
}

} // namespace

void installCardinfo(Desktop& desktop)
{
    // An action may have ended the desktop before asking for the bar again, so this check comes
    // first.
    if (desktop.hasEnded())
        return;
    desktop.installMenuBar({"cardinfo", {filePad(desktop), editPad(desktop)}});

    const Session& session = desktop.session();
    const QDate the_date = session.state.page.the_date;
    // An invalid date skips the lookup. The notice waits until the bar is installed, and it
    // returns on each later install while the event table has no row for the date.
    if (the_date.isValid() && !rowForDate(session.store.table("event"), the_date))
        session.prompts().noticeAndWait("Year is not in database");
}

} // namespace yp
