/*
 * Describes the window of each content table: its settings, and a function that lays out the boxes
 * of a row. editorWindow() picks the description by table name, and the constructor of EditorForm
 * calls its `rowBoxes` with itself. The layout functions make their boxes through the form's
 * line(), memo(), choice() and date methods, which tie a box to the working value named in the
 * call and add it to the Tab order. The order of those calls is thus part of the behaviour.
 */
#include "screens/content_editors/editor_windows.h"

#include "base/error.h"
#include "core/content/editors.h"
#include "core/shell/help.h"
#include "screens/content_editors/editor_form.h"
#include "screens/shell/help_window.h"
#include "screens/widgets/buttons.h"
#include "screens/widgets/labels.h"
#include "screens/widgets/layouts.h"

namespace yp {
namespace {

using Fields = std::vector<std::pair<QString, LayoutItem>>;

/// A box that is named after its column: `txtCar` holds `car`.
TextBox* columnBox(EditorForm& form, const QString& name)
{
    // The name needs a prefix of exactly three letters. Boxes whose value is named differently,
    // such as `txtzod_sign` for `sign`, call line() directly.
    return form.line(name, name.sliced(3).toLower());
}

QLayout* information(const LayoutItem& boxes)
{
    return column({heading("Information:"), boxes});
}

/// The one text of a table that is named like it.
QLayout* events(EditorForm& form)
{
    // The working value has the table's own name, so one function serves both `event` and
    // `evntday`. The 1 is the stretch that gives the memo the spare height.
    return information({form.memo("edtMod_info", form.table(), 14), 1});
}

QLayout* textOfTheYear(EditorForm& form)
{
    // Shared by three tables: the memo is bound to `sports`, `science` or `entrtain`, whichever
    // the form is for.
    return column({form.memo("edtMod_info", form.table(), 10)});
}

QLayout* movies(EditorForm& form)
{
    // The elements of a braced list are evaluated from left to right, so Tab visits the boxes in
    // the order listed here.
    return captioned({{"Best Movie:", columnBox(form, "txtBstmovie")},
                      {"Best Actor:", columnBox(form, "txtBstactor")},
                      {"Actor's Movie:", columnBox(form, "txtActrrole")},
                      {"Best Actress:", columnBox(form, "txtBstactrs")},
                      {"Actress' Movie:", columnBox(form, "txtActsrole")}});
}

QLayout* songs(EditorForm& form)
{
    Fields songs;
    Fields artists;
    for (const QString number : {"1", "2", "3", "4", "5", "6", "7", "8"}) {
        // Songs and artists are made in turn, so Tab runs Song1, Artist1, Song2 and so on, across
        // the two columns and not down each. Making all the songs first would look the same but
        // change that order.
        for (const auto& [fields, caption] : {std::pair{&songs, "Song" + number}, {&artists, "Artist" + number}}) {
            TextBox* box = columnBox(form, "txt" + caption);
            // Leaves room for about 50 average characters, whatever the font.
            box->setMinimumWidth(box->fontMetrics().averageCharWidth() * 50);
            fields->emplace_back(caption, box);
        }
    }
    return row({captioned(songs), captioned(artists)}, 16);
}

QLayout* prices(EditorForm& form)
{
    const auto price = [&](const QString& name) {
        TextBox* box = columnBox(form, name);
        box->setWidthInDigits(16);
        return box;
    };
    QLayout* boxes = captioned({{"Car Price:", price("txtCar")},
                                {"House Price:", price("txtHouse")},
                                {"Milk Price:", price("txtMilk")},
                                {"Gas Price:", price("txtGas")},
                                {"Bread Price:", price("txtBread")},
                                {"Income:", price("txtIncome")},
                                {"Stock Market", price("txtDow")}});
    QLayout* remarks = column({paragraph("The cost-of-living date range is January 1880 to January 2016."),
                               paragraph("Updated cost-of-living figures are included in annual updates."),
                               row({label("Please visit:"), form.link("lblUpdates", "/2000.htm"), stretch}, 4), stretch,
                               column({note("Dow Jones - USA Version"), note("TSE - Canadian Version")}, 0)});
    return row({boxes, {remarks, 1}}, 20);
}

QLayout* dowClose(EditorForm& form)
{
    TextBox* close = form.line("txtclose", "close");
    close->setWidthInDigits(16);
    return information(captioned({{"DOW Close:", close}}));
}

QLayout* birthdays(EditorForm& form)
{
    Fields people;
    for (const QString number : {"1", "2", "3", "4", "5"})
        people.emplace_back("Person " + number + ':', columnBox(form, "txtPerson" + number));

    // Opens the help of scrn0310, while the Help button of the frame asks for this window's own,
    // scrn0313. The text is looked up at each press, and a missing one gives a notice.
    QPushButton* help = form.command("cmgHlp10", "&HELP", [&form] {
        if (const std::optional<QString> help_instr = helpText(form.store(), "scrn0310"))
            helpscrn(form.desktop(), *help_instr, {});
        else
            form.prompts().noticeAndWait("Help not found");
    });
    return column({row({heading("Information:"), stretch, help}), captioned(people)});
}

QLayout* birthstone(EditorForm& form)
{
    return captioned({{"Information:", form.line("txtstone", "stone")}});
}

QLayout* zodiac(EditorForm& form)
{
    const auto monthAndDay = [&](const QString& name) {
        TextBox* box = columnBox(form, name);
        box->setInputMask("0000"); // so that digits replace those of a box that is always full
        box->setWidthInDigits(4);
        box->setSelectsOnEntry(false);
        return box;
    };
    // Made in a statement of its own before the description, so that Tab goes through sign, start
    // and end date first.
    QLayout* sign = row({{captioned({{"Sign:", form.line("txtzod_sign", "sign")}}), 1},
                         captioned({{"Start Date:", monthAndDay("txtstart_date")}}),
                         captioned({{"End Date:", monthAndDay("txtend_date")}})},
                        16);
    MemoBox* description = form.memo("edtsgn_desc", "sign_desc", 6);
    description->setSelectsOnEntry(true);
    return column({sign, {information({description, 1}), 1}}, 12);
}

QLayout* president(EditorForm& form)
{
    // Names, memo and the date boxes are made in this order for Tab; moving the statements would
    // change it even if the layout below stayed the same.
    TextBox* names = form.line("txtod_info", "presveep");
    MemoBox* memo = form.memo("edtod_memo", "memo", 6);
    memo->setSelectsOnEntry(true);
    // These are the same kind of box as the search boxes, so a typed month must lie in 1 to 12, a
    // day in 1 to 31 and a year within the editor's limits before the user can leave.
    QLayout* termStart = row({form.month("txtStartmo", startmo), form.day("txtStartday", startday),
                              form.year("txtStartyear", startyear), stretch},
                             16);
    return column({information(names), {memo, 1}, Gap{4}, heading("Inauguration Date:"), termStart});
}

QLayout* weekday(EditorForm& form)
{
    // The options are numbered from 1 in the order of weekdayNames(), and `daypick` holds that
    // number. Reordering the names would change which day a number means.
    QWidget* choice = form.choice("opgDaypick", daypick, weekdayNames());
    return column({choice, Gap{4}, heading("Weekday  Information:"), {form.memo("edtMod_info", "day_desc", 5), 1}});
}

QLayout* chineseZodiac(EditorForm& form)
{
    return column({information(form.line("txtanimal", "animal")),
                   {form.memo("edtod_info", "message", 6), 1},
                   note("Falvoria uses the Standard Western Translation\nof the Chinese Zodiac.")});
}

std::vector<EditorWindow> allWindows()
{
    const QString editData = "Edit Data";
    // The frame buttons whose names start with `cmg` in these windows: all but SEARCH, which
    // remains `cmdSrch`.
    const QStringList allButSearch{"Sve", "Nxt", "Prev", "Cancl", "Hlp"};
    // A setting that is left out keeps the default of EditorWindow, while `= {}` empties it:
    // without a heading box name, `costlive` gets no heading. Designated initialisers must follow
    // the order in which the members are declared. `steps = false` leaves out PREVIOUS and NEXT.
    return {
        {.tables = {"event"}, .name = "scrn0311", .rowBoxes = events, .digitsOnly = true},
        {.tables = {"sports", "science", "entrtain"},
         .name = "scrn0310",
         .rowBoxes = textOfTheYear,
         .focusesSearch = false},
        {.tables = {"movies"}, .name = "scrn0314", .rowBoxes = movies},
        {.tables = {"songs"},
         .name = "scrn0315",
         .rowBoxes = songs,
         .caption = {},
         .cmgButtons = {"Srch", "Prev"},
         .namesTable = false},
        {.tables = {"costlive"}, .name = "scrn0316", .rowBoxes = prices, .icon = "quil15.ico", .headingBox = {}},
        {.tables = {"dow"},
         .name = "scrn0322",
         .rowBoxes = dowClose,
         .cmgButtons = allButSearch,
         .namesTable = false,
         .modal = false},
        {.tables = {"birthday"}, .name = "scrn0313", .rowBoxes = birthdays, .caption = editData},
        {.tables = {"evntday"},
         .name = "scrn0312",
         .rowBoxes = events,
         .caption = editData,
         .headingBox = "txtDbfdisp6",
         .cmgButtons = {"Srch"},
         .minimises = true},
        {.tables = {"stone"}, .name = "scrn0319", .rowBoxes = birthstone, .caption = editData},
        {.tables = {"zodiac"}, .name = "scrn0318", .rowBoxes = zodiac},
        {.tables = {"presvp"},
         .name = "scrn0321",
         .rowBoxes = president,
         .cmgButtons = allButSearch,
         .namesTable = false},
        {.tables = {"day"},
         .name = "scrn0317",
         .rowBoxes = weekday,
         .cmgButtons = {"Srch"},
         .namesTable = false,
         .steps = false,
         .minimises = true},
        {.tables = {"chzodiac"}, .name = "scrn0320", .rowBoxes = chineseZodiac, .caption = editData, .minimises = true},
    };
}

} // namespace

// Gives a copy, since the list is built anew for each call and is gone when the function returns.
// The first entry that names the table wins, so a table belongs in one entry only.
EditorWindow editorWindow(const QString& table)
{
    for (const EditorWindow& window : allWindows()) {
        if (window.tables.contains(table))
            return window;
    }
    // Reached when a table has an editor but no entry above, so a new content table needs an entry
    // in allWindows() too.
    throw Error(QString("There is no window for the table \"%1\".").arg(table));
}

} // namespace yp
