/*
 * Offers the six certificate styles as picture buttons and makes the chosen one current. The
 * constructor groups the buttons by the period they cover, and styleButton() ties each to its
 * style and sample picture. Choosing and closing both end in finish(), which makes a template
 * current and releases the form, but only choosing sets cert_ok. svd_dsgn() returns that flag
 * after the form has run.
 */
#include "core/catalogue/current_template.h"
#include "core/catalogue/styles.h"
#include "screens/shell/desktop.h"
#include "screens/shell/small_windows.h"
#include "screens/templates/chosen_design.h"
#include "screens/templates/template_windows.h"
#include "screens/widgets/buttons.h"
#include "screens/widgets/labels.h"

namespace yp {
namespace {

/// In the order of certificateStyles().
constexpr struct {
    // The order matters, since styleButton() uses one index for this table and for
    // certificateStyles(). A new style has to take the same place in both and be added to a panel
    // in the constructor.
    const char* name;
    const char* the_form;
    const char* toolTip;
} styleButtons[] = {
    {"Command1", "News Form", "For pre-printed graphic paper with lines and headings"},
    {"cmdChronform", "Chronicle Form", "For pre-printed graphic paper or plain paper"},
    {"cmdNwsltrfrm", "Newsletter Form", "For plain paper"},
    {"cmdPlainfrm", "Plain Form", "For plain paper"},
    {"cmdDaily", "On This Day Form", "For plain paper"},
    {"cmdScience", "Birthday News Form", "For plain paper"},
};

QLayout* categories(const QString& lines)
{
    return column({heading("Print Categories:"), label(lines), stretch}, 4);
}

class StyleChooser : public Form {
public:
    explicit StyleChooser(Desktop& desktop);

    bool cert_ok = false;

private:
    QWidget* styleButton(std::size_t index);
    void finish(const CurrentTemplate& chosen);
};

StyleChooser::StyleChooser(Desktop& desktop) : Form(desktop, "svd_dsgn", "Select-A-Certificate Print Template")
{
    QWidget* monthStyles =
        panel({}, row({styleButton(0), styleButton(1), styleButton(2), styleButton(3), Gap{},
                       categories("Events for the Month, \nSports, Birthdays, \nCost of Living, \nPopular Music, \n"
                                  "Movies."),
                       stretch}));
    QWidget* dayStyle = panel({}, row({styleButton(4), Gap{},
                                       categories("Events for the Day,\nScience and Technology,\nPopular Songs, \n"
                                                  "Birthdays, \nEntertainment."),
                                       stretch}));
    QWidget* birthdayStyle =
        panel({}, row({styleButton(5), Gap{},
                       categories("Events for the Month,\nEntertainment, Zodiac,\nCost of Living, \n"
                                  "Weekday Information,\nScience and Technology."),
                       stretch}));

    QLayout* paper = column({label("Greeting forms and envelopes are"),
                             row({label("available at "), link("lblPaper", "/paper.htm"), stretch}, 0)},
                            0);
    QWidget* accessories = button(
        "Command2", "&View styles and pricing", [&] { scrn0202(desktop); }, "Accessories");
    QWidget* help = pictureButton("cmdHlp", "help", {}, helpRequest("svd_dsgn"), "Help");
    // Closing goes through finish() as well, with the template that is current when the button is
    // pressed, not the one from when the window was built. cert_ok stays false.
    const auto keep = [this] {
        keepCurrentTemplate(session());
        finish(state().current);
    };
    PictureButton* close = pictureButton("cmdCncl", "close", {}, keep, "Return to the Recipient Window");
    setCancelButton(close);

    setContent(column({monthStyles, row({{dayStyle, 1}, {birthdayStyle, 1}}, 12),
                       row({chosenDesignLine(state().current), stretch, paper, accessories, Gap{}, help, close})},
                      12));
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

QWidget* StyleChooser::styleButton(std::size_t index)
{
    const auto& [name, the_form, toolTip] = styleButtons[index];
    // The key depends on the setting shwzodsign and is worked out once, when the button is built.
    const CurrentTemplate style{certificateStyles()[index].key(session().settings().shwzodsign), the_form};
    // `style` is captured by copy because the click comes long after this method has returned.
    const auto choose = [this, style] {
        finish(style);
        cert_ok = true;
    };
    PictureButton* result = pictureButton(name, "template", the_form, choose, toolTip);

    // A style with no row in scrntabl goes on with a default entry. If the name fails
    // isPlainFileName() or the picture does not load, the button keeps its "template" icon.
    const QString sample = store().scrntabl.byKey(style.m_scrnname).value_or(TemplateEntry{}).imgname.trimmed();
    if (isPlainFileName(sample)) {
        if (const QPixmap page(pathIn(graphicsFolder(session().reportFolder()), sample)); !page.isNull())
            result->setIcon(page);
    }
    result->setIconSize({140, 181});
    return result;
}

void StyleChooser::finish(const CurrentTemplate& chosen)
{
    makeCurrent(session(), chosen.m_scrnname, chosen.the_form, chosen.the_form);
    release();
}

} // namespace

bool svd_dsgn(Desktop& desktop)
{
    // The catalogue must be in step before the constructor looks up the sample names in scrntabl
    // and shows the current template.
    new_rpts(desktop);
    StyleChooser chooser(desktop);
    chooser.runModal();
    return chooser.cert_ok;
}

} // namespace yp
