/*
 * Lays out the first certificate page, four columns under a masthead, and fills in what depends on
 * the current recipient and template. opened() turns back to the recipient form unless a template
 * is chosen; otherwise it begins the walk, loads the stored message and activates the screen.
 * chartSettings() decides between birthdays and chart for both refresh() and editBirthdays(), so
 * the text in that box and the editor it opens agree.
 */
#include "base/text.h"
#include "core/catalogue/template_files.h"
#include "core/fill/content_lookup.h"
#include "core/fill/fill.h"
#include "screens/content_screens/certificate_screen.h"
#include "screens/menus/cardinfo_menu.h"
#include "screens/output/output_windows.h"
#include "screens/shell/desktop.h"
#include "screens/widgets/buttons.h"
#include "screens/widgets/layouts.h"
#include "screens/widgets/option_group.h"

namespace yp {
namespace {

constexpr PaperType nameType{.pixels = 24, .alignment = Qt::AlignHCenter, .accented = true};
constexpr PaperType smallCaptionType{.pixels = 11, .alignment = Qt::AlignHCenter};
constexpr PaperType valueType{.pixels = 17, .alignment = Qt::AlignHCenter, .accented = true};
constexpr PaperType priceCaptionType{.pixels = 14};
constexpr PaperType priceType{.pixels = 14, .alignment = Qt::AlignRight};

class FirstPage : public CertificateScreen {
public:
    FirstPage(Desktop& desktop, const RecipientWalk& walk) : CertificateScreen(desktop, "scrn0801", {}, walk)
    {
        QLayout* events = headedBlock("txt612_1", "edtTxt612_1", {});
        // This column and the next two all split 3 to 2, which keeps their lower blocks level
        // across the page.
        QLayout* second = column(
            {{headedBlock("txt340_1", "edtTxt340_1", {}), 3}, {headedBlock("txt340_3", "edtTxt340_38", "Movies"), 2}});
        QLayout* third = column({{headedBlock("txt340_2", "edtTxt340_26", "Songs"), 3}, {birthdaysBlock(), 2}});
        QLayout* fourth = column({{costBlock(), 3}, {messageBlock("edtTxt340_41", "Personal Message"), 2}});

        auto* paper = new Paper({1000, 560});
        paper->setLayout(column({masthead(), {row({{events, 1}, {second, 1}, {third, 1}, {fourth, 1}}, 12), 1}}));

        QWidget* page = pageButton("View Lower Half of the Certificate", [this] { return secondPage(); });
        page->hide();
        setPage(paper,
                {editButton("cmdEdts", "Edit Data"),
                 pictureButton(
                     "cmdS0801message", "message", "Message", [this] { editMessage(); }, "Edit Personal Message"),
                 pictureButton(
                     "cmdPrevcard", "previous", "Previous", [this] { previous(); }, "Previous"),
                 pictureButton(
                     "cmdNextcard", "next", "Next", [this] { next(); }, "Next report in print que"),
                 pictureButton(
                     "cmdS0801preview", "preview", "Preview", [this] { preview(); }, "Print Preview"),
                 pictureButton(
                     "cmdS0801print", "print", "Print", [this] { print(); }, "Print"),
                 pictureButton("cmdS0801help", "help", "Help", helpRequest("scrn0801"), "Help"), page});
    }

    void opened() override
    {
        // The return matters: without a template neither the walk nor the menu may start on a
        // screen that is being left.
        if (!currentEntry(session())) {
            prompts().inform("Please choose a print template");
            desktop().runform("recipient");
            return;
        }
        walk().begin();
        // Loaded before activate(), so that the message is among the variables when the screen
        // comes up.
        variables().txt340_4 = storedMessage(store());
        activate();
        installCardinfo(desktop());
    }

private:
    QLayout* masthead()
    {
        const auto corner = [](const QString& name, const QString& caption, PaperText* value) {
            auto* result = new QWidget;
            result->setObjectName(name);
            result->setLayout(column({stretch, paperLabel(caption, smallCaptionType), value, stretch}, 0));
            return result;
        };
        const PageState& page = state().page;
        // Both corners are kept because refresh() shows or hides them together.
        stoneAndSign_ = {
            corner("cntStone", "YOUR BIRTHSTONE", lineShowing(stone_, "txtStone", valueType)),
            corner("cntSign", "BORN UNDER THE SIGN", lineShowing(page.variables.txt015_2, "txtSign", valueType))};
        return column(
            {row({{stoneAndSign_[0], 1}, {headerLines(nameType), 3}, {stoneAndSign_[1], 1}}),
             lineShowing(page.variables.txt100_1, "txtTxt100_1", {.pixels = 13, .alignment = Qt::AlignHCenter})},
            0);
    }

    QLayout* costBlock()
    {
        PaperText* heading = lineShowing(variables().titl204_1, "txtTitl204_1", headingType);
        PaperText* then = boxEditing(variables().txt204_1, "edtTxt204_1", priceType);
        PaperText* now = boxEditing(variables().txt204_2, "edtTxt204_2", priceType);
        // The two price columns share a heading and open the same table. The second also passes
        // the first four characters of its own text, so a text that begins with 1998 passes
        // "1998".
        addBlock({then, heading, [this] { editorOf("txt204_1", "Cost of Living"); }});
        addBlock(
            {now, heading, [this] { editorOf("txt204_1", "Cost of Living", variables().txt204_2.trimmed().left(4)); }});

        auto* captions = new PaperText("lblPrices", priceCaptionType);
        captions->standLevelWith({then, now});
        captions->showText(
            "\nGallon of Milk:\nLoaf of Bread:\nNew Auto:\nGallon of Gas:\nNew Home:\nIncome:\nDow Jones:");
        return column({heading, {row({{captions, 10}, {then, 7}, {now, 7}}, 2), 1}}, 0);
    }

    QLayout* birthdaysBlock()
    {
        PaperText* caption = paperLabel("Birthdays", headingType, "lblBirthdays");
        birthdays_->makeBox("Birthdays or graph");
        birthdays_->makeEditable();
        addBlock({birthdays_, caption, [this] { editBirthdays(); }});

        // The options only show which of the two is in the box. Blocking the mouse is not enough,
        // as the keyboard could still reach them, so they refuse focus too.
        display_->setAttribute(Qt::WA_TransparentForMouseEvents);
        for (const int option : {1, 2})
            display_->option(option)->setFocusPolicy(Qt::NoFocus);
        (session().gversion == Edition::Card ? static_cast<QWidget*>(display_) : caption)->hide();
        // Just one of the first two is visible: the plain caption in the Card edition, the pair of
        // options in the others.
        return column({caption, display_, {birthdays_, 1}}, 2);
    }

    /// Those of the template, while its chart takes the place of the birthdays.
    std::optional<ChartSettings> chartSettings() const
    {
        // A chart needs three things: an edition other than Card, settings stored for this
        // template, and a nograph other than 1. Stored settings with nograph at 1 therefore still
        // give the birthdays.
        const std::optional<ChartSettings> chart = store().graphdetails.forTemplate(state().current.m_scrnname);
        return session().gversion != Edition::Card && chart && chart->nograph != 1 ? chart : std::nullopt;
    }

    void editBirthdays()
    {
        if (chartSettings())
            setgraph(desktop(), state().current.m_scrnname);
        else
            editorOf("txt204_3", "Birthdays");
    }

    QString secondPage() const
    {
        // The name is trimmed before the comparison, so "ON" padded with blanks still leads to
        // card_info_3. A name outside this list leads to card_info_2.
        const QStringList withScience{"ON", "ON_NO", "BIRTH", "BIRTH_NO"};
        return withScience.contains(state().current.m_scrnname.trimmed()) ? "card_info_3" : "card_info_2";
    }

    void refresh() override
    {
        showCaption(" - Form: ");

        // Starts again from the record each time, so a stone looked up for one recipient does not
        // stay for the next. The table is asked by date only when the record has none, and if it
        // has no row either, the line stays blank.
        stone_ = variables().txt015_1;
        if (const auto row = isBlank(stone_) ? rowForDate(store().table("stone"), state().page.the_date) : std::nullopt)
            stone_ = (*row)["stone"];
        const bool show_stuff = session().settings().shwzodsign;
        for (QWidget* corner : stoneAndSign_)
            corner->setVisible(show_stuff);

        const std::optional<ChartSettings> chart = chartSettings();
        // Options count from 1: 2 is the graph, 1 the birthdays.
        display_->setValue(chart ? 2 : 1);
        birthdays_->showText(chart ? "Measure to graph : " + chart->cmeasure + "\nGraph Header : " + chart->cheader
                                   : variables().txt204_3);
        // Runs last, when stone_ already holds the value for this recipient.
        CertificateScreen::refresh();
    }

    // Kept apart from the page's variables, so a stone found by date is shown without being
    // written into them.
    QString stone_;
    std::array<QWidget*, 2> stoneAndSign_{};
    // Made here rather than in birthdaysBlock(), so both widgets exist before the constructor's
    // body lays them out.
    PaperText* birthdays_ = new PaperText("edtTxt204_3", blockType);
    OptionGroup* display_ = new OptionGroup("opgGraph", {"Birthdays", "Graph"}, Qt::Horizontal);
};

} // namespace

std::unique_ptr<Form> scrn0801(Desktop& desktop, const RecipientWalk& walk)
{
    return std::make_unique<FirstPage>(desktop, walk);
}

} // namespace yp
