/*
 * Decides whether a print request may go on. The request is checked first; a refusal is explained
 * and the focus is moved to the control to correct. Once the check passes, the print list is
 * built, and this yields the marked names that had to be left out. If there are some, a modal
 * window lists them and asks whether to print the others or go back. The entry point turns those
 * outcomes into one yes or no.
 */
#include "base/dates.h"
#include "core/output/print_list.h"
#include "core/output/request.h"
#include "core/output/utility_reports.h"
#include "screens/output/output_windows.h"
#include "screens/shell/dialog_parts.h"
#include "screens/widgets/option_group.h"

#include <QHeaderView>
#include <QStandardItemModel>
#include <QTreeView>

namespace yp {
namespace {

void msgIncompatible(Desktop& desktop)
{
    Form form(desktop, "msgIncompatible", "Incompatible Setting");
    form.setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    QPushButton* ok = dismissButton(form, "cmdOk", "&OK");
    QLayout* texts =
        column({title("Resetting Milestone"), label("Your greeting date and milestone combination is not compatible."),
                Gap{4}, heading("RESETTING MILESTONE TO OCCASION DATE"),
                label("The milestone setting will reset to the occasion date.")});
    runFixed(form, column({panel({}, besideSymbol("caution", texts)), row({stretch, ok})}, 14), ok);
}

void explain(Desktop& desktop, Refusal refusal)
{
    const Session& session = desktop.session();
    // Does nothing when no screen is open or the screen has no control of that name, so a refusal
    // can be explained from anywhere.
    const auto focusOn = [&](const char* name) {
        if (QWidget* control = desktop.screen() ? desktop.screen()->findChild<QWidget*>(name) : nullptr)
            control->setFocus();
    };

    switch (refusal) {
    case Refusal::NoTemplate:
        session.prompts().noticeAndWait("Choose a print template from VIZAZU-R-OROV.");
        return focusOn("cmdCert");
    case Refusal::MilestoneNotReached:
        msgIncompatible(desktop);
        // Only a birthday goes on to the date field below; other occasions leave the focus where
        // it was.
        if (session.state.occasion.occ_radio != Occasion::Birthday)
            return;
        break;
    case Refusal::NameWithoutDate:
        session.prompts().notice("You must have a date entered.");
        break;
    case Refusal::NobodyChosen:
        session.prompts().inform(session.gversion == Edition::Professional
                                     ? noselectionmsg
                                     : "Please enter a name and date then try Print or Preview again");
        break;
    }
    focusOn("txtBrth_date");
}

/// With the occasion's date beside each name, which tells namesakes apart.
QTreeView* listOfNames(const std::vector<Recipient>& recipients, Occasion occasion)
{
    auto* list = named("lstNames", new QTreeView);
    // A view does not own its model, so the list is made its parent and the two are deleted
    // together.
    auto* names = new QStandardItemModel(0, 2, list);
    names->setHorizontalHeaderLabels({"Name", "Date"});
    for (const Recipient& recipient : recipients) {
        // One of the three dates is shown, the one that belongs to the occasion.
        const QDate date = byOccasion(occasion, recipient.brth_date, recipient.anniv_date, recipient.othr_date);
        names->appendRow({new QStandardItem(recipient.rcpt_name), new QStandardItem(formatDate(date))});
    }
    list->setModel(names);
    list->setAccessibleName("Names");
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    // A tree view stretches its last column by default. With that off, the names take the spare
    // width and the dates only what they need.
    list->header()->setStretchLastSection(false);
    list->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    list->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    list->setMinimumSize(460, 170);
    return list;
}

/// Name Exceptions. True when the user goes back.
bool milestne(Desktop& desktop, const std::vector<Recipient>& temp1)
{
    // The values follow the order of the captions given to the option group, counted from 1.
    constexpr int goBack = 1;
    constexpr int printTheRest = 2;

    Form form(desktop, "milestne", "Name Exceptions");
    // Starts as true, so leaving by any way other than OK counts as going back.
    bool m_mileout = true;
    auto* choice = new OptionGroup("opgChoice", {"Go Back", "Print everyone except the listed names"});
    // Printing the rest is preselected, so pressing OK at once continues without the listed names.
    choice->setValue(printTheRest);

    QPushButton* ok = form.button("cmdOk", "&OK", [&] {
        m_mileout = choice->value() == goBack;
        form.release();
    });
    ok->setDefault(true);
    // Printing the exceptions also closes the window and leaves m_mileout true: the user goes back
    // with the list on paper to correct the records. The result of the print dialog is not used,
    // so cancelling it ends the same way.
    QPushButton* print = form.button("cmdPrintList", "&Print List", [&] {
        std::vector<PageValues> rows;
        std::ranges::transform(temp1, std::back_inserter(rows), rowValues);
        printPages(form.session().ports.printers, form.windowTitle(),
                   layOutUtilityReport(form.session(), "NAMELIST", rows));
        form.release();
    });
    QWidget* help = helpButton(form, "milestne");
    QTreeView* names = listOfNames(temp1, form.state().occasion.occ_radio);

    form.setContent(column(
        {column({paragraph("Listed names do not have a date saved for selected category. Go back and use Address to "
                           "correct."),
                 heading("OR"),
                 paragraph("Listed names may not be compatible with the selected milestone. Go back and select "
                           "another milestone.")},
                4),
         {names, 1},
         choice,
         row({help, stretch, print, ok})},
        12));
    ok->setFocus();
    form.runModal();
    return m_mileout;
}

} // namespace

bool loadtabl(Desktop& desktop)
{
    if (const std::optional<Refusal> refusal = chk_data(desktop.session())) {
        explain(desktop, *refusal);
        return false;
    }
    const std::vector<Recipient> temp1 = buildPrintList(desktop.session());
    // The question is asked only if someone was left out. With two exceptions, "Print everyone
    // except the listed names" makes milestne() false and this true; "Go Back" gives false,
    // although the print list has been built by then.
    return temp1.empty() || !milestne(desktop, temp1);
}

} // namespace yp
