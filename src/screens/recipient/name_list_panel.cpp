/*
 * Shows the recipient list with its sort order, search text, count and buttons, and keeps them in
 * step with the stored table. Actions that can touch many rows change the table and then call
 * refresh, which reads the list again and counts the marks afresh. A press on a single row takes a
 * shorter path: the model flips the mark and the count moves by one. refresh does not set whether
 * Delete can be pressed, so that is left to its callers.
 */
#include "screens/recipient/name_list_panel.h"

#include "core/output/utility_reports.h"
#include "core/recipients/backup.h"
#include "core/recipients/export.h"
#include "core/recipients/list_order.h"
#include "screens/import/import_windows.h"
#include "screens/recipient/controls.h"
#include "screens/recipient/name_list_model.h"
#include "screens/recipient/name_list_view.h"
#include "screens/recipient/requests.h"
#include "screens/search/search_windows.h"
#include "screens/shell/small_windows.h"
#include "screens/widgets/buttons.h"
#include "screens/widgets/labels.h"
#include "screens/widgets/layouts.h"
#include "screens/widgets/option_group.h"

#include <QDir>

namespace yp {

NameListPanel::NameListPanel(Form& form)
    : form_(form), model_(new NameListModel(form.store().cust, this)), count_(named("txtRecCount", label({}))),
      order_(new OptionGroup("opgListsort", {"By First Name", "By Last Name", "Birth Date"})),
      criterion_(named("txtSrchtxt", label({})))
{
    auto* list = named("lstName", new NameListView([this](int row) { form_.act([&] { toggle(row); }); }));
    list->setModel(model_);
    list->setToolTip("Click search to bring names back to the list.");
    list->setAccessibleName("Recipient Database");

    order_->onChosen([this](int value) {
        form_.act([&] {
            // Option values count from 1, so value 2, By Last Name, takes index 1 of the string
            // and stores L.
            form_.store().sysinfo.change([&](Settings& settings) { settings.nameordr = QChar("FLB"[value - 1]); });
        });
        // refresh takes the order from the settings and not from the option, so it has to come
        // after the change above.
        form_.guard([this] { refresh(); });
    });

    QLabel* orderCaption = label(form.session().gversion == Edition::Card ? "Name List Order " : "List Order ");
    orderCaption->setAlignment(Qt::AlignTop);
    orderCaption->setWordWrap(true);
    orderCaption->setContentsMargins(0, 2, 0, 0);
    order_->layout()->setSpacing(1);
    criterion_->setForegroundRole(QPalette::PlaceholderText);
    criterion_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    criterion_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // The count, the search text and the order controls share the small type, which leaves the
    // names as the larger text.
    for (QWidget* quiet : std::vector<QWidget*>{count_, criterion_, orderCaption, order_})
        useSmallType(quiet);

    QLayout* content =
        column({{list, 1}, row({count_, {criterion_, 1}}), row({{orderCaption, 1}, {order_, 1}}, 4), makeButtons()}, 6);
    setLayout(column({panel("Recipient Database", content)}));
}

QLayout* NameListPanel::makeButtons()
{
    // Some handlers below keep a reference to this session, so it has to outlive the buttons.
    const Session& session = form_.session();
    const QString backupFile = QDir::toNativeSeparators(session.folder.backupFile());

    auto* grid = new QGridLayout;
    grid->setSpacing(4);
    const auto add = [&](const char* name, const char* icon, const char* caption, const QString& tip,
                         Form::Action action) {
        PictureButton* button = form_.pictureButton(name, icon, caption, std::move(action), tip);
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button->setIconSize({18, 18});
        button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        button->setFixedHeight(27);
        useSmallType(button);
        passOverByTab({button});
        // The number of buttons already in the grid gives the place of the next one in two
        // columns: with two present, the third goes to row 1, column 0. The order of the add calls
        // below is therefore the order on the screen.
        grid->addWidget(button, grid->count() / 2, grid->count() % 2);
        return button;
    };

    add("cmdSrch", "search", "Search", "Search for saved client information", [this] { search(); });
    add("cmdAddr", "address", "Address", "Customer address", [this] { scrn1101(form_.desktop()); });
    add("cmdMrk", "mark_all", "Mark All", "Mark all names in the name list for printing", [this] {
        // This comes after add has called passOverByTab for the button, so the policy set here is
        // the one that stays: Mark All takes the focus by Tab as well as by a click.
        markAll(true);
    })->setFocusPolicy(Qt::StrongFocus);
    add("cmdUnmrk", "unmark_all", "Unmark", "Unmark all names in the Name List", [this] { markAll(false); });
    add("cmdPrintList", "print_list", "Print List", "Print a list of marked names.",
        withErrorChoices(form_, [this] { printList(); }));
    delete_ = add("cmdDel", "delete", "Delete", "Delete all marked names in the name list", [this] { deleteMarked(); });
    add("Command5", "import", "Import", "Import a Ascii Comma Deliminated text file into the name list.",
        withErrorChoices(form_, [this] { importTextFile(form_.desktop()); }));
    // An empty file name ends the export without a message.
    add("cmdExport", "export", "Export", "Export names marked in the name list", [&session] {
        if (const QString out_file = askExportFile(session); !out_file.isEmpty())
            exportMarked(session.store, out_file);
    });
    add("Command1", "backup", "Backup", "Backup customer names to " + backupFile,
        [&session] { askAndBackUp(session, backupQuestion(session.folder)); });
    // A restore can replace what the whole window shows, so the form is activated again and not
    // just this panel refreshed.
    add("Command2", "restore", "Restore", "Restoring names from " + backupFile, [this] {
        if (askAndRestore(form_.session()))
            form_.activate();
    });
    delete_->setEnabled(false);
    return grid;
}

void NameListPanel::refresh()
{
    const RecipientOrder order = nameListOrder(form_.session().settings());
    // Whatever is neither first nor last name order shows as option 3, the birth date.
    order_->setValue(order == RecipientOrder::FirstName ? 1 : order == RecipientOrder::LastName ? 2 : 3);
    order_->option(3)->setEnabled(form_.state().occasion.occ_radio == Occasion::Birthday);
    criterion_->setText(form_.state().window.srchtxt.trimmed());

    model_->reload(order);
    // The fresh count replaces the running one that toggle keeps, so marks changed elsewhere are
    // taken in here.
    tot_rec = form_.store().cust.count(RecipientSet::ListedAndMarked);
    showCount();
}

void NameListPanel::offerDelete()
{
    delete_->setEnabled(tot_rec > 0);
}

void NameListPanel::showCount()
{
    count_->setText(QString::number(tot_rec) + " Records chosen");
}

void NameListPanel::toggle(int row)
{
    // The model returns the new mark, so a count of 3 becomes 4 when the row was marked by this
    // press and 2 when it was unmarked.
    tot_rec += model_->toggle(row) ? 1 : -1;
    showCount();
    offerDelete();
}

void NameListPanel::markAll(bool picked)
{
    form_.store().cust.setPicked(RecipientSet::Listed, picked);
    refresh();
    delete_->setEnabled(picked);
}

void NameListPanel::search()
{
    const int reccnt = scrn1002(form_.desktop());
    refresh();
    delete_->setEnabled(reccnt > 0 || tot_rec > 0);
}

void NameListPanel::deleteMarked()
{
    if (scrn9901(form_.desktop()))
        form_.store().cust.remove(RecipientSet::Marked);
    // The list is read again whichever way the question was answered.
    refresh();
}

void NameListPanel::printList()
{
    const Session& session = form_.session();
    // The marked rows are gathered before any printing starts, so an empty selection leads to a
    // message and not to a report without names.
    const std::vector<PageValues> temp1 = markedRows(session.store);
    if (temp1.empty())
        session.prompts().inform("No names selected to print");
    else
        printPages(session.ports.printers, "Name list", layOutUtilityReport(session, "NAMELIST", temp1));
}

} // namespace yp
