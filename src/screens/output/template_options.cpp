/*
 * Runs two small option windows. One sets what greetings print about a birth date and, in the
 * Professional edition, whether a graph or shared birthdays go with it; the other is a notice
 * about Excel that can be silenced. Their setting controls store changes at once, so leaving a
 * window does not take them back.
 */
#include "core/output/chart_setup.h"
#include "screens/output/output_windows.h"
#include "screens/output/setting_controls.h"
#include "screens/shell/dialog_parts.h"

namespace yp {
namespace {

// The two constants are the positions of the captions in the option group, counted from 1.
QWidget* chartChoice(Form& form)
{
    constexpr int sharedBirthdays = 1;
    constexpr int graph = 2;

    auto* options = new OptionGroup("optGraphBirthday", {"Shared Birthdays", "Cost of Living Graph"});
    const std::optional<ChartSettings> current = form.store().graphdetails.forTemplate(form.state().current.m_scrnname);
    // A template without chart settings, or with nograph at 1, shows as shared birthdays.
    options->setValue(current && current->nograph != 1 ? graph : sharedBirthdays);
    options->onChosen(
        [&form](int chosen) { form.guard([&] { setChartsOff(form.store(), chosen == sharedBirthdays); }); });
    return panel("Print graph or shared birthdays", column({options}));
}

} // namespace

void birthdaydetails(Desktop& desktop, const QString& caption)
{
    Form form(desktop, "birthdaydetails", caption, Form::CloseBox::Yes);
    OptionGroup* dates = settingOptions(form, "optBirthdates",
                                        {"YES - Print complete date of birth on greetings",
                                         "Partial - Print month and year only on greetings",
                                         "No - Do not print date of birth on greetings"},
                                        &Settings::pdob);
    QCheckBox* stone = settingCheck(form, "chkStoneSign", "YES - Print birth stone and birth sign", &Settings::pstone);
    // The tick reaches pstone as soon as it changes, but shwzodsign is copied from it only here.
    // The handler borrows local variables, which stay alive while runFixed has the window open.
    QPushButton* update = form.button("cmdupdate", "&Update", [&] {
        form.store().sysinfo.change([&](Settings& settings) { settings.shwzodsign = stone->isChecked(); });
        form.release();
    });
    update->setDefault(true);

    QVBoxLayout* content = column({panel({}, column({dates})), panel({}, column({stone}))}, 12);
    // Goes in before the button row, so that Update stays at the bottom.
    if (form.session().gversion == Edition::Professional)
        content->addWidget(chartChoice(form));
    content->addLayout(row({stretch, update}));
    runFixed(form, content, update);
}

void NoExcel(Desktop& desktop)
{
    // Ticking the box below stores 1 in this same setting, and from then on the call returns
    // without a window.
    if (desktop.session().settings().graphmsg == 1)
        return;
    Form form(desktop, "NoExcel", "Excel is not Installed", Form::CloseBox::Yes);
    QLabel* text = paragraph("Microsfot Excel is not installed.\n"
                             "Please note that this application has graphing feature which is dependent on Microsoft "
                             "Excel. \n"
                             "In absence of MS Excel instead of the Graph, shared birthdays will print.");
    text->setFixedWidth(500);
    QCheckBox* silence = settingCheck(form, "chkMsg", "Do not show this message again", &Settings::graphmsg);
    QPushButton* ok = dismissButton(form, "cmdOk", "&Ok");
    runFixed(form, column({besideSymbol("info", column({text})), row({silence, stretch, ok})}, 16), ok);
}

} // namespace yp
