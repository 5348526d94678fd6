/*
 * Shows the modal search window and hands what was entered to searchRecipients(). The chosen
 * criterion decides which page of entry controls is on top; chooseCriterion() switches pages and
 * empties the text, the ranges and the gender boxes, so these don't carry over from one criterion
 * to the next. search() gathers the state of the controls into one request and closes the window
 * once there is a result, which scrn1002() reads from `reccnt` after the modal run. The birthday
 * reminder panel takes no part in the search: its two settings go straight to the store.
 */
#include "screens/search/range_boxes.h"
#include "screens/search/search_windows.h"
#include "screens/widgets/buttons.h"
#include "screens/widgets/labels.h"
#include "screens/widgets/layouts.h"
#include "screens/widgets/option_group.h"

#include <QCheckBox>
#include <QStackedWidget>

namespace yp {
namespace {

using Entry = CriterionTraits::Entry;

QCheckBox* checkBox(const QString& name, const QString& caption)
{
    return named(name, new QCheckBox(caption));
}

// Options are numbered from 1 in the order of `searchCriteria`. srchradio() casts that number
// straight to a Criterion, so the order of the table and the values of the enum must stay in step.
OptionGroup* criterionOptions()
{
    QStringList captions;
    for (const CriterionTraits& criterion : searchCriteria)
        captions << criterion.option;
    auto* group = new OptionGroup("opgSrchradio", captions);
    for (int number = 1; const CriterionTraits& criterion : searchCriteria)
        group->option(number++)->setToolTip(criterion.toolTip);
    return group;
}

class SearchWindow : public Form {
public:
    explicit SearchWindow(Desktop& desktop);

    // Desktop::open() calls this with the window already shown. It brings up the page for the
    // criterion that the constructor preset and puts the focus there.
    void opened() override { chooseCriterion(); }

    int reccnt = 0;

private:
    QWidget* entryPanel();
    QWidget* reminderPanel();
    Criterion srchradio() const { return static_cast<Criterion>(opgSrchradio_->value()); }
    void chooseCriterion();
    void focusFirstEntry();
    void search();

    OptionGroup* opgSrchradio_ = criterionOptions();
    TextBox* txtS_srchstr_ = new TextBox("txtS_srchstr", 40);
    RangeBoxes* from_ = new RangeBoxes(*this, "txtSrch1", "From:");
    RangeBoxes* to_ = new RangeBoxes(*this, "txtSrch2", "To:");
    QCheckBox* chkMalechk_ = checkBox("chkMalechk", "Male");
    QCheckBox* chkFemalechk_ = checkBox("chkFemalechk", "Female");
    QCheckBox* chkEmail_ = checkBox("chkEmail", "Search for Email Address");
    QCheckBox* chkBirthDate_ = checkBox("chkBirthDate", "Exclude Already Printed Names");
    QCheckBox* chkDupes_ = checkBox("chkDupes", "Search for Duplicate Names");
    QCheckBox* chkNo_dates_ = checkBox("chkNo_dates", "Records with Missing Data");
    RangeField* txtBirthDate_ = new RangeField("txtBirthDate", 3, 0, std::nullopt);
    QCheckBox* chkDays_ = checkBox("chkDays", " Automatic Birthday Reminder");

    QStackedWidget* pages_ = new QStackedWidget;
    // Filled by entryPanel() while the constructor builds the content. An Entry that a criterion
    // uses must have a page here, because chooseCriterion() looks it up with at(), which throws
    // when the key is missing.
    std::map<Entry, QWidget*> pageOf_;
};

SearchWindow::SearchWindow(Desktop& desktop) : Form(desktop, "scrn1002", "Client date and name search")
{
    QWidget* cmdSearch = pictureButton(
        "cmdSearch", "search", "Search", [this] { search(); }, "Search");
    auto* cmdCancl = pictureButton("cmdCancl", "close", "Close", closer(), "Return to the Recipient Window");
    QWidget* cmdHlp = pictureButton("cmdHlp", "help", {}, helpRequest("scrn1002"), "Help");
    setCancelButton(cmdCancl);

    auto* special = row({{panel("Duplicate Records", column({chkDupes_})), 1},
                         {panel("Missing Information", column({chkNo_dates_})), 1}});
    setContent(column({row({panel("Search Category", column({opgSrchradio_, stretch})),
                            {column({{entryPanel(), 1}, special, reminderPanel()}), 1}}),
                       Gap{2}, row({cmdHlp, stretch, cmdSearch, cmdCancl})}));
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // The last box of every criterion leads straight to Search.
    setTabChain({opgSrchradio_->option(static_cast<int>(Criterion::All)), chkEmail_, txtS_srchstr_, from_->month,
                 from_->day, from_->year, to_->month, to_->day, to_->year, chkMalechk_, chkFemalechk_, chkBirthDate_,
                 cmdSearch, cmdCancl, cmdHlp, chkDupes_, chkNo_dates_, txtBirthDate_, chkDays_});

    opgSrchradio_->setValue(static_cast<int>(Criterion::Name));
    opgSrchradio_->onChosen([this](int) { chooseCriterion(); });
    // The search for duplicates locks the other ways to search but doesn't reset them, so
    // unticking the box brings them back with their earlier values.
    connect(chkDupes_, &QCheckBox::toggled, this, [this](bool finddupe) {
        opgSrchradio_->setDisabled(finddupe);
        chkNo_dates_->setDisabled(finddupe);
    });
}

QWidget* SearchWindow::entryPanel()
{
    // Sets a heading above the controls and a stretch below them, which keeps them at the top when
    // the stack is taller than the page needs.
    const auto page = [this](const QString& title, std::vector<LayoutItem> controls) {
        controls.insert(controls.begin(), heading(title));
        controls.emplace_back(stretch);
        auto* widget = new QWidget;
        widget->setLayout(column(controls));
        pages_->addWidget(widget);
        return widget;
    };
    txtS_srchstr_->setAccessibleName("Search Text");
    pageOf_[Entry::PartOfText] = pageOf_[Entry::StartOfText] = page("Search Text", {txtS_srchstr_});
    pageOf_[Entry::Range] = page("Search Range", {captioned({{"From:", from_}, {"To:", to_}})});
    pageOf_[Entry::Gender] = page("Gender", {chkMalechk_, chkFemalechk_});
    pageOf_[Entry::Reminder] = page("Upcoming Birthdays", {chkBirthDate_});
    pageOf_[Entry::None] = page("All Names", {});
    return panel({}, column({{pages_, 1}, chkEmail_}));
}

QWidget* SearchWindow::reminderPanel()
{
    const Settings settings = session().settings();
    txtBirthDate_->setDigitsOnly();
    txtBirthDate_->setAccessibleName("days before birth date");
    txtBirthDate_->setText(QString::number(settings.autodays));
    // Leaving the box saves the number and shows it again as it was read, without leading zeros.
    // The check returns true whatever was typed, so this field never holds the focus back.
    onLeave(txtBirthDate_, [this] {
        store().sysinfo.change([this](Settings& stored) { stored.autodays = txtBirthDate_->number(); });
        txtBirthDate_->setText(QString::number(txtBirthDate_->number()));
        return true;
    });

    // Ticked before the signal is connected, so that loading the setting doesn't write it back to
    // the store.
    chkDays_->setChecked(settings.autoremind == 1);
    connect(chkDays_, &QCheckBox::toggled, this, [this](bool ticked) {
        // Qt calls this slot directly and not through act(), so it needs its own guard() to have a
        // failed write reported. The leave check above already runs inside one.
        guard([&] { store().sysinfo.change([&](Settings& stored) { stored.autoremind = ticked ? 1 : 0; }); });
    });
    return panel("Birthday Reminder", row({txtBirthDate_, label("days before birth date"), stretch, Gap{}, chkDays_}));
}

void SearchWindow::chooseCriterion()
{
    const CriterionTraits& criterion = traitsOf(srchradio());
    pages_->setCurrentWidget(pageOf_.at(criterion.entry));
    // The email box can be used with a range and not with a text search. For a criterion that is
    // neither, it stays as the previous choice left it.
    if (criterion.takesText() || criterion.entry == Entry::Range)
        chkEmail_->setEnabled(criterion.entry == Entry::Range);

    // The ticks of chkEmail_ and chkBirthDate_ are not touched here and outlast a change of
    // criterion.
    txtS_srchstr_->clear();
    from_->clear();
    to_->clear();
    chkMalechk_->setChecked(false);
    chkFemalechk_->setChecked(false);
    focusFirstEntry();
}

void SearchWindow::focusFirstEntry()
{
    // Pages of the stack that are not on top count as hidden, so at most one of the three passes
    // the test. On the reminder page and the page for all names none does, and the focus stays
    // where it is.
    for (QWidget* entry : std::initializer_list<QWidget*>{txtS_srchstr_, from_->month, chkMalechk_}) {
        if (entry->isVisibleTo(this))
            entry->setFocus();
    }
}

void SearchWindow::search()
{
    const std::optional<int> found = searchRecipients(session(), {.srchradio = srchradio(),
                                                                  .s_srchstr = txtS_srchstr_->text(),
                                                                  .srch1 = from_->value(),
                                                                  .srch2 = to_->value(),
                                                                  .malechk = chkMalechk_->isChecked(),
                                                                  .femalechk = chkFemalechk_->isChecked(),
                                                                  .withEmailOnly = chkEmail_->isChecked(),
                                                                  .excludePrinted = chkBirthDate_->isChecked(),
                                                                  .finddupe = chkDupes_->isChecked(),
                                                                  .no_bdate = chkNo_dates_->isChecked()});
    // This tests whether there is a result, not whether it is above zero. A search that finds 0
    // recipients still sets `reccnt` to 0 and closes the window; an empty optional leaves the
    // window open for another try.
    if (!found) {
        focusFirstEntry();
        return;
    }
    reccnt = *found;
    release();
}

} // namespace

int scrn1002(Desktop& desktop)
{
    // The window lives on this stack frame and not in the desktop's list of owned forms, so
    // `reccnt` can still be read after it has been released.
    SearchWindow window(desktop);
    window.runModal();
    return window.reccnt;
}

} // namespace yp
