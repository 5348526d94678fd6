/*
 * Edits the user's own graph data, one value per year, with a title and a dollar sign option. The
 * year boxes change a local list, which Save stores only when hasGap finds no gap. Title and
 * option are stored as they change, so they stay even if the window is left without saving, while
 * the year values are then dropped.
 */
#include "screens/output/user_values_window.h"

#include "core/output/chart_setup.h"
#include "screens/output/control_grid.h"
#include "screens/output/setting_controls.h"
#include "screens/shell/dialog_parts.h"

namespace yp {
namespace {

constexpr int titleLength = 20;
constexpr int valueLength = 11;

QWidget* notes()
{
    QWidget* result = panel(
        "Build-A-Graph:", column({paragraph("1. Title the graph marker with a relevant name."),
                                  paragraph("2. Enter 1 value per year starting with 1900."),
                                  paragraph("3. Your data can start after 1900, but no data gaps are allowed."), Gap{4},
                                  note("Note: Your build-a-graph data will not save unless every year between your "
                                       "start year to the current year has a value entered."),
                                  stretch}));
    result->setFixedWidth(280);
    return result;
}

} // namespace

void usergraph(Desktop& desktop)
{
    // Declared before the form, so that it outlives the boxes. Their handlers hold references to
    // its elements, so the list must not grow, shrink or be reordered while the window is open.
    std::vector<TextRow> values = userValues(desktop.session());
    Form form(desktop, "usergraph", "Adding User Data", Form::CloseBox::Yes);

    auto* grid = new ControlGrid("UsrGrd", {"Year", "Value"}, {80, 0});
    grid->setMinimumSize(270, 340);
    for (TextRow& year : values) {
        auto* box = new TextBox("txtValue" + year.key(), valueLength);
        box->showText(year["usrvalue"].trimmed());
        // This signal fires only for the user's typing, so filling a box does not touch its row.
        // Spaces at either end are cut both when showing and when taking a value.
        QObject::connect(box, &QLineEdit::textEdited,
                         [&year](const QString& text) { year.set("usrvalue", text.trimmed()); });
        grid->addRow(year.key(), {box});
    }

    TextBox* title = settingBox(form, "txtUsrTitle", &Settings::usrtitle, titleLength);
    QCheckBox* dollar = settingCheck(form, "chkDollarSign", "Don't show $ sign on the graph", &Settings::dollarsign);
    QPushButton* save = form.button("cmdSave", "&Save", [&] {
        // With a gap, nothing is written and the window stays open with all entries, ready to be
        // completed.
        if (hasGap(values)) {
            form.prompts().show({"Please Enter a value from the starting year to the current year as per the notes "
                                 "on the right hand side",
                                 {},
                                 Message::Icon::None});
            return;
        }
        saveUserValues(form.store(), values);
        form.release();
    });
    QPushButton* close = form.button("cmdClose", "&Close", form.closer());
    form.setCancelButton(close);
    QPushButton* help = form.button("cmdHelp", "&Help", form.helpRequest("usergraph", false));

    QLayout* entry = column({captioned({{"Title", title}}), {grid, 1}, dollar});
    form.setContent(column({{row({{entry, 1}, notes()}, 14), 1}, row({help, stretch, save, close})}, 14));
    // Help stands first in its row but is passed last here, after the buttons that end the entry.
    grid->setTabChainBetween(title, {dollar, save, close, help});
    title->setFocus();
    form.runModal();
}

} // namespace yp
