/*
 * Builds the row of buttons for the recipient's templates and connects them to their actions.
 * Template work goes to the TemplatePanel, while content editor, preview and print run as requests
 * inside withErrorChoices. The edition decides which buttons exist or show, what some captions say
 * and whether Tab stops at them. Handlers keep references to the form and the panel, so both must
 * outlive the buttons.
 */
#include "screens/recipient/action_bar.h"

#include "screens/content_screens/content_screens.h"
#include "screens/look/look.h"
#include "screens/recipient/requests.h"
#include "screens/recipient/template_panel.h"
#include "screens/recipient/title_panel.h"
#include "screens/templates/template_windows.h"
#include "screens/widgets/buttons.h"
#include "screens/widgets/labels.h"
#include "screens/widgets/layouts.h"

#include <QStyleOptionButton>

namespace yp {
namespace {

/// Looks like a default button without being one: Enter in the entry fields moves on.
class LeadingButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void initStyleOption(QStyleOptionButton* option) const override
    {
        QPushButton::initStyleOption(option);
        // Changes only how the button is drawn. The dialog does not regard it as its default, so
        // Enter elsewhere does not press it.
        option->features |= QStyleOptionButton::DefaultButton;
    }
};

/// Its caption breaks before the last word, so that the whole row fits the narrowest window.
PictureButton* tool(Form& form, const char* name, const char* icon, QString caption, const char* toolTip,
                    Form::Action action)
{
    // "Select Card Insert" becomes "Select Card" over "Insert". "Design" has no blank, so
    // lastIndexOf gives -1 and the caption stays as it is.
    if (const qsizetype blank = caption.lastIndexOf(' '); blank > 0)
        caption[blank] = '\n';
    PictureButton* button = form.pictureButton(name, icon, caption, std::move(action), toolTip);
    useSmallType(button);
    button->setAutoRaise(true);
    button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Measured after the smaller type is set. For a broken caption the widest line counts, not the
    // whole text.
    button->setMinimumWidth(button->fontMetrics().size(0, caption).width() + 8);
    return button;
}

} // namespace

QLayout* makeActionBar(Form& form, TemplatePanel& templates)
{
    const Edition gversion = form.session().gversion;
    const bool basic = gversion == Edition::Basic;
    // Wraps a plain function as a button action. The function pointer is copied, because the
    // parameter is gone by the time the button is clicked.
    const auto request = [&form](void (*run)(Form&)) { return withErrorChoices(form, [&form, run] { run(form); }); };

    std::vector<QWidget*> tools{
        tool(form, "cmdCard", "card", "Select Card Insert", "Card insert print templates",
             [&templates] { templates.chooseCardInsert(); }),
        tool(form, "cmdDel_svd", "delete_template", gversion == Edition::Card ? "DeleteTemplate" : "Delete Template",
             "Delete saved design", [&templates] { templates.deleteTemplate(); }),
        tool(form, "Command3", "design", "Design", "Desktop publishing", [&templates] { templates.design(); }),
        tool(form, "cmdGo", "content_editor", "Content Editor", "Information preview and editor",
             request(requestContentEditor))};
    // Picks the delete button by its place in the list above, so a new entry before it would shift
    // the index.
    tools[1]->setEnabled(false);
    // Runs before the title and message buttons are added: Basic hides these four and keeps the
    // message button.
    for (QWidget* button : tools) {
        if (basic)
            button->hide();
    }
    if (gversion == Edition::Professional) {
        auto* titles = new TitlePanel(form);
        tools.push_back(tool(form, "cmdTitle", "edit", "Customize Title", "", [titles] { titles->edit(); }));
    }
    tools.push_back(tool(form, "cmS0801message", "message", basic ? "Personal Message" : "Message",
                         "Add personal messages to cards and certificates", [&form] { scrn0890(form.desktop()); }));

    // Never shown. A request without a template gives it the focus, which it passes to the tree.
    QPushButton* cmdCert = form.button(
        "cmdCert", "SELECT", [&form] { svd_dsgn(form.desktop()); }, "Certificate 8.5 x 11 inch print templates");
    cmdCert->hide();
    // The panel must already have built lstRpt_Choice, which is looked up by object name. A null
    // result would leave the button without a proxy.
    cmdCert->setFocusProxy(templates.findChild<QWidget*>("lstRpt_Choice"));

    auto* preview = named("cmdS1001prvw", new LeadingButton(icon("preview"), "Print Preview"));
    // In a dialog, an auto-default button can become the one that Enter presses.
    preview->setAutoDefault(false);
    preview->setToolTip("Print preview");
    form.onClick(preview, request(requestPreview));
    QPushButton* print =
        form.button("cmdS1001print", basic ? "Print" : "Print Options", request(requestPrint), "Print");
    print->setIcon(icon("print"));
    for (QPushButton* output : std::vector<QPushButton*>{preview, print}) {
        output->setFixedHeight(32);
        output->setMaximumWidth(200);
    }

    // Basic keeps these buttons in the tab order. In the other editions they still take focus by
    // click or from code.
    if (!basic) {
        passOverByTab(tools);
        passOverByTab({preview, print});
    }
    return row({row({tools.begin(), tools.end()}, 0), cmdCert, stretch, {column({preview, print}, 6), 3}}, 6);
}

} // namespace yp
