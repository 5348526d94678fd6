/*
 * Assembles an edition's main window from the entry, template and name panels and keeps the three
 * in step. opened runs prepare once, which settles the occasion and its template in the shared
 * state before the panels read it. After that, activate brings the menu bar, the panels and the
 * focus up to date when the window is activated. Two flags in the state mark things to be done a
 * single time and are cleared as they are read.
 */
#include "screens/recipient/recipient_window.h"

#include "core/catalogue/template_files.h"
#include "core/catalogue/template_tree.h"
#include "core/output/request.h"
#include "core/recipients/reminder_offer.h"
#include "screens/menus/edition_menus.h"
#include "screens/output/output_windows.h"
#include "screens/recipient/action_bar.h"
#include "screens/recipient/controls.h"
#include "screens/recipient/entry_panel.h"
#include "screens/recipient/name_list_panel.h"
#include "screens/recipient/requests.h"
#include "screens/recipient/template_panel.h"
#include "screens/recipient/upgrade_panel.h"
#include "screens/shell/desktop.h"
#include "screens/shell/small_windows.h"
#include "screens/templates/template_windows.h"
#include "screens/widgets/buttons.h"
#include "screens/widgets/layouts.h"

namespace yp {
namespace {

class RecipientWindow : public Form {
public:
    // The callback given to the entry panel refreshes all three panels, but the other two are
    // created after it. The entry panel must therefore not call it while it is being constructed.
    RecipientWindow(Desktop& desktop, Edition gversion)
        : Form(desktop, gversion == Edition::Basic ? "cradscrn1001" : "SCRN1001", {}),
          entry_(new EntryPanel(*this, [this] { refresh(); })), templates_(new TemplatePanel(*this)),
          names_(new NameListPanel(*this))
    {
        const QString helpKey = byEdition(gversion, "scrn1001", "crad1001", "falv1001");
        PictureButton* help = pictureButton("cmdHlp", "help", "Help", helpRequest(helpKey), "Instructions");
        help->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        help->setIconSize({18, 18});
        help->setAutoRaise(true);
        LinkLabel* site = link("Label14", {});
        useSmallType(help);
        useSmallType(site);
        passOverByTab({help, site});

        auto* side = new QWidget;
        QBoxLayout* beside = column({{names_, 1}, row({help, stretch, site}, 0)}, 6);
        side->setLayout(beside);
        side->setMinimumWidth(226);
        // Ignored makes the layout disregard the size hint, so the widths follow the stretch
        // factors of 8 and 3 below: of 990 pixels to share, 720 go to the work column and 270 to
        // this one, as long as no minimum width stands in the way.
        side->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        if (gversion == Edition::Basic) {
            // The name panel is hidden but still exists, so refresh and activate can call it
            // without asking for the edition.
            names_->hide();
            beside->insertWidget(0, makeUpgradePanel(*this), 1);
        }

        templates_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        QLayout* work = column({entry_, {templates_, 1}, makeActionBar(*this, *templates_)});
        setContent(row({{work, 8}, {side, 3}}));
        layout()->setContentsMargins(12, 12, 12, 12);
        setMinimumSize(778, 573);
        setMaximumSize(1020, 670);
    }

    void opened() override
    {
        withErrorChoices(*this, [this] { prepare(); })();
        // This is reached also when prepare failed and the error was answered with Ignore, so
        // later activations still refresh the window.
        isReady_ = true;
    }

    void activate() override
    {
        if (!isReady_)
            return;
        withErrorChoices(*this, [this] {
            installEditionMenuBar(desktop());
            refresh();
            names_->offerDelete();
            focusOn(*this, "txtPerson");
        })();
        // The flag is cleared before the other window opens, so an activation on the way back does
        // not open it a second time.
        if (std::exchange(state().window.show_strt, false))
            scrn0101(desktop());
    }

private:
    void prepare()
    {
        installEditionMenuBar(desktop());
        // The first opening sets the occasion up in full through changeOccasion; a later one goes
        // through takeOccasionTemplate instead. Reading the flag also clears it, so the local copy
        // has to serve the checks further down.
        const bool frst_in = std::exchange(state().window.frst_in, false);
        if (frst_in)
            changeOccasion(session(), state().occasion.occ_radio);
        else
            takeOccasionTemplate(session());
        refresh();

        // The offer waits until after refresh, so the panels are already filled when a question
        // comes up.
        if (frst_in)
            offerBirthdayReminder(session());
        new_rpts(desktop());
        // Said now rather than when the user has got as far as a preview of it.
        if (const std::optional<TemplateEntry> entry = currentEntry(session()); frst_in && entry)
            guard([&] { refuseUnreadable(session(), *entry); });
    }

    void refresh()
    {
        entry_->refresh();
        templates_->refresh();
        names_->refresh();
    }

    EntryPanel* entry_;
    TemplatePanel* templates_;
    NameListPanel* names_;
    bool isReady_ = false; ///< the windows that come up while it opens do not activate it
};

} // namespace

std::unique_ptr<Form> makeRecipientWindow(Desktop& desktop)
{
    const Session& session = desktop.session();
    // The notice is skipped for the Card edition, when graphexist is set, or when the graphmsg
    // setting is anything but 0. It comes before the window is constructed.
    if (session.gversion != Edition::Card && !session.state.graphexist && session.settings().graphmsg == 0)
        NoExcel(desktop);
    return std::make_unique<RecipientWindow>(desktop, session.gversion);
}

} // namespace yp
