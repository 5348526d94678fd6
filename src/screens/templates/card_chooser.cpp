/*
 * Lets the user pick a card insert by its tab and say where it lies in the printer tray. tab()
 * first brings the catalogue in step, then runs the form and reads tab_ok. The front tab and the
 * alignment together make up the shown insert, which the small sheet sketch follows. An alignment
 * is stored as soon as it is chosen, while the insert itself becomes the choice with OK.
 */
#include "core/catalogue/current_template.h"
#include "screens/menus/menu_bar.h"
#include "screens/shell/desktop.h"
#include "screens/templates/chosen_design.h"
#include "screens/templates/insert_sketch.h"
#include "screens/templates/template_windows.h"
#include "screens/widgets/buttons.h"
#include "screens/widgets/labels.h"
#include "screens/widgets/layouts.h"
#include "screens/widgets/option_group.h"

#include <QTabWidget>

namespace yp {
namespace {

class CardChooser : public Form {
public:
    explicit CardChooser(Desktop& desktop);

    bool tab_ok = false;

private:
    QLayout* buildPages();
    QWidget* buildTraySetting();
    // Designs count from 1 and tabs from 0, so the second tab gives design 2.
    CardInsert shownInsert() const { return {pages_->currentIndex() + 1, alignment_->value()}; }
    void showPlacement() { sheet_->setInsert(shownInsert()); }
    void chooseAlignment(int aln_type);
    void confirm();
    void cancel();
    void released() override { desktop().installMenuBar({"rcipnt", {}}); }

    QTabWidget* pages_ = named("pgfCards", new QTabWidget);
    QWidget* prompt_ = named("cntFirstTab", panel({}, row({title("Select an index tab")})));
    OptionGroup* alignment_ = new OptionGroup("opgAln_radio", alignmentNames());
    InsertSketch* sheet_ = new InsertSketch(session(), InsertSketch::View::Sheet);
    // Set once the user picks an alignment, which confirm() accepts as a choice even while the
    // prompt still shows.
    bool rad_chose = false;
};

CardChooser::CardChooser(Desktop& desktop) : Form(desktop, "tab", "Select a greeting card insert")
{
    QPushButton* ok = button(
        "cmdOk", "&Ok", [this] { confirm(); }, "Choose this template");
    QPushButton* back = button(
        "cmdCncl", "&Cancel", [this] { cancel(); }, "Cancel - return to the Recipient Windows");
    QWidget* help = pictureButton("cmdHlp", "help", {}, helpRequest("tab", false), "Help");
    ok->setDefault(true);
    setCancelButton(back);

    setContent(column({{row({{buildPages(), 1}, buildTraySetting()}, 14), 1},
                       row({chosenDesignLine(state().current), stretch, help, ok, back})},
                      14));
    // buildTraySetting() has set the alignment by now, so the chain takes in the option that is
    // selected.
    setTabChain({pages_, alignment_->option(alignment_->value()), ok, back, help});
    // This has to follow buildPages(): without pages currentIndex() is -1, and design 0 has no
    // card layout.
    showPlacement();
    pages_->setFocus();
}

QLayout* CardChooser::buildPages()
{
    for (int design = 1; design <= cardDesignCount; ++design) {
        auto* sketch = new InsertSketch(session(), InsertSketch::View::Insert);
        sketch->setInsert({design, cardAlignmentCount});
        auto* page = new QWidget;
        page->setLayout(column({sketch}));
        page->layout()->setContentsMargins(12, 12, 12, 12);
        pages_->setTabToolTip(pages_->addTab(page, QString("Card %1").arg(design)),
                              QString("Select Card %1").arg(design));
    }
    pages_->setUsesScrollButtons(false);

    auto* stack = new QGridLayout;
    stack->addWidget(pages_, 0, 0);
    // Sharing the grid cell puts the prompt over the middle of the pages.
    stack->addWidget(prompt_, 0, 0, Qt::AlignCenter);
    // Zero means that no card design is current; the first page is then in front with the prompt
    // still over it.
    if (const int design = currentCardDesign(session())) {
        pages_->setCurrentIndex(design - 1);
        prompt_->hide();
    }
    // Connected last, because adding the first tab emits currentChanged and would hide the prompt.
    // tabBarClicked is needed too: a click on the tab already in front changes nothing, yet it
    // counts as a choice.
    for (const auto chosen : {&QTabWidget::tabBarClicked, &QTabWidget::currentChanged}) {
        connect(pages_, chosen, this, [this] {
            prompt_->hide();
            showPlacement();
        });
    }
    return stack;
}

QWidget* CardChooser::buildTraySetting()
{
    const QStringList toolTips{"Left side", "Right side", "Center", "Middle of paper"};
    for (int aln_type = 1; aln_type <= cardAlignmentCount; ++aln_type)
        alignment_->option(aln_type)->setToolTip(toolTips[aln_type - 1]);

    const int stored = session().settings().aln_type;
    // A stored value out of range, such as 0, is shown as 1.
    alignment_->setValue(stored >= 1 && stored <= cardAlignmentCount ? stored : 1);
    alignment_->onChosen([this](int aln_type) { act([&] { chooseAlignment(aln_type); }); });
    return panel("Printer Tray\nSetting", column({alignment_, sheet_, stretch}));
}

void CardChooser::chooseAlignment(int aln_type)
{
    rad_chose = true;
    showPlacement();
    store().sysinfo.change([&](Settings& settings) { settings.aln_type = aln_type; });
}

void CardChooser::confirm()
{
    // With the prompt still up and no alignment picked, OK closes the window and tab_ok stays
    // false. With an alignment picked, the front page counts as chosen, which is Card 1 if no tab
    // was touched.
    if (prompt_->isHidden() || rad_chose) {
        chooseCardInsert(session(), shownInsert());
        tab_ok = true;
    }
    release();
}

void CardChooser::cancel()
{
    keepCurrentTemplate(session());
    release();
}

} // namespace

bool tab(Desktop& desktop)
{
    // This comes before the chooser is built, since the constructor already reads the current
    // template.
    new_rpts(desktop);
    CardChooser chooser(desktop);
    chooser.runModal();
    return chooser.tab_ok;
}

} // namespace yp
