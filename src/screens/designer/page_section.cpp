/*
 * Builds the inspector section for the page itself: paper, orientation, width and height, with
 * some first advice below. Each control works out a full page size in points and hands it to one
 * resize function, which changes the document. The follow callback brings the controls back in
 * line with the design, and the section shows only while nothing is selected.
 */
#include "core/designer/edits.h"
#include "core/designer/snapper.h"
#include "screens/designer/inspector.h"
#include "screens/designer/property_controls.h"
#include "screens/widgets/labels.h"
#include "screens/widgets/layouts.h"
#include "screens/widgets/option_group.h"

#include <QCheckBox>

namespace yp {
namespace {

// In points and upright: Letter is 8.5 by 11 inches at 72 points to the inch. The lookup below
// relies on each entry being taller than wide.
constexpr std::pair<const char*, QSizeF> papers[] = {
    {"Letter", {612, 792}}, {"Legal", {612, 1008}}, {"Tabloid", {792, 1224}},
    {"A3", {842, 1191}},    {"A4", {595, 842}},     {"A5", {420, 595}},
};

QSizeF turned(QSizeF size, bool landscape)
{
    // Letter asked for as landscape is 612 by 792, not wider than tall, so it is swapped to 792 by
    // 612. A square comes out the same either way.
    return (size.width() > size.height()) == landscape ? size : size.transposed();
}

QWidget* firstSteps()
{
    return inspectorSection(
        "How to", column({paragraph("Click anything on the page to change its words, font or color."),
                          paragraph("Drag it to move it, or drag a handle to resize it."),
                          paragraph("Add text, a picture or a field such as the name with the buttons above."),
                          paragraph("Save As keeps your version as a template of its own, under Custom.")}));
}

} // namespace

QWidget* pageSection(const Workbench& bench)
{
    DesignDocument& document = bench.document;
    auto* stretches = named("chkStretch", new QCheckBox("Stretch the design with the page"));
    stretches->setChecked(true);
    const auto page = [&document] { return document.design().page; };
    const auto resize = [&document, stretches](QSizeF size) {
        // Choosing the size that is already set makes no change to the document. The check box is
        // read at the moment of the change; its state is not part of the design.
        if (size != document.design().page.size)
            document.change(
                "Page Size", [&](Template& design) { setPageSize(design, size, stretches->isChecked()); },
                DesignDocument::Merge::Yes);
    };

    QComboBox* paper = narrowComboBox("cboPaper");
    paper->setPlaceholderText("Custom");
    for (const auto& [name, size] : papers)
        paper->addItem(name, size);
    QObject::connect(paper, &QComboBox::activated, paper,
                     [=] { resize(turned(paper->currentData().toSizeF(), page().isLandscape())); });

    auto* orientation = new OptionGroup("optOrientation", {"Portrait", "Landscape"}, Qt::Horizontal);
    // The options count from 1, so 2 is Landscape here and in the follow callback.
    orientation->onChosen([=](int value) { resize(turned(page().size, value == 2)); });

    constexpr double least = 2 * pointsPerInch;
    constexpr double most = 48 * pointsPerInch;
    QDoubleSpinBox* width = inchBox("spnPageWidth", least, most, [=](double points) {
        resize({points, page().size.height()});
    });
    QDoubleSpinBox* height = inchBox("spnPageHeight", least, most, [=](double points) {
        resize({page().size.width(), points});
    });

    auto* section = new QWidget;
    section->setLayout(
        column({inspectorSection("Page", column({captioned({{"Paper", paper}, {"Width", width}, {"Height", height}}),
                                                 orientation, stretches})),
                firstSteps()}));
    bench.follow([=] {
        // The page is turned upright to match the table. A size that is not in it gives index -1,
        // and the box then shows its placeholder.
        paper->setCurrentIndex(paper->findData(turned(page().size, false)));
        orientation->setValue(page().isLandscape() ? 2 : 1);
        showInches(*width, page().size.width());
        showInches(*height, page().size.height());
    });
    document.observe([&document, section] { section->setVisible(document.selection().isEmpty()); });
    return section;
}

} // namespace yp
