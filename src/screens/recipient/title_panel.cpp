/*
 * Edits three title patterns of the settings on a floating panel. boxes_ ties each box to its
 * member of Settings, and the same tie serves to store a text when its box is left and to show it
 * again. Storing happens at once, so OK has only to dismiss the panel.
 */
#include "screens/recipient/title_panel.h"

#include "base/text.h"
#include "screens/widgets/labels.h"
#include "screens/widgets/layouts.h"
#include "screens/widgets/text_boxes.h"

namespace yp {
namespace {

QLayout* explanation(const QString& code, const QString& use)
{
    return row({label("Insert"), heading(code), label(use), stretch}, 4);
}

} // namespace

TitlePanel::TitlePanel(Form& form) : FloatingPanel(form, "cntTitle", 580, Qt::AlignCenter), form_(form)
{
    // A braced list is evaluated from left to right, so the milestone's box is the first in
    // boxes_, which is the one that edit() gives the focus.
    QLayout* patterns = captioned({{"Milestone Setting:", patternBox("txtTitle", &Settings::cmilestone)},
                                   {"Birthday Date:", patternBox("Text1", &Settings::cdob)},
                                   {"Anniversary Date:", patternBox("Text2", &Settings::canniv)}});
    QPushButton* defaults = form.button("cmdDefault", "Restore Title Defaults", [this] { restoreDefaults(); });

    // The backup button has the same name, and keeps it among the form's actions.
    auto* ok = named("Command1", new QPushButton("OK"));
    ok->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, [this] { form_.act([this] { dismiss(); }); });

    setContent(column({title("Customize Date Titles"), Gap{2}, patterns, Gap{2}, heading("Data Codes:"),
                       explanation("{n}", "where you want the \"Milestone\" (if chosen) to appear in the title."),
                       explanation("{d}", "where you want the \"Greeting Date\" to appear in the title."), Gap{4},
                       row({defaults, stretch, ok})}));

    // Has to follow the making of the boxes, which restoreDefaults() fills. Only the milestone's
    // pattern is tested, but all three are replaced.
    if (isBlank(form.session().settings().cmilestone))
        restoreDefaults();
}

void TitlePanel::edit()
{
    showPatterns();
    present();
    boxes_.front().first->setFocus();
}

TextBox* TitlePanel::patternBox(const QString& name, QString Settings::*pattern)
{
    auto* box = new TextBox(name, 250);
    form_.onLeave(box, [this, box, pattern] {
        // Whatever was typed is stored, even an empty text; the handler refuses nothing.
        form_.store().sysinfo.change([&](Settings& settings) { settings.*pattern = box->text(); });
        return true;
    });
    boxes_.emplace_back(box, pattern);
    return box;
}

void TitlePanel::restoreDefaults()
{
    form_.store().sysinfo.change([](Settings& settings) {
        // Two patterns come from a freshly made Settings, so their defaults are kept in one place;
        // the birthday's is simply emptied.
        settings.cmilestone = Settings{}.cmilestone;
        settings.canniv = Settings{}.canniv;
        settings.cdob.clear();
    });
    showPatterns();
}

void TitlePanel::showPatterns()
{
    const Settings settings = form_.session().settings();
    for (const auto& [box, pattern] : boxes_)
        box->showText(settings.*pattern);
}

} // namespace yp
