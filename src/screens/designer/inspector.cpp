/*
 * Assembles the panel that shows and edits the properties of the selection. Each section function
 * builds its controls, registers through follow() to be refreshed from the document, and writes
 * the user's input back with a named change. The handlers outlive the functions that make them, so
 * they copy local values and refer only to the bench and its document, which must outlive the
 * panel. inspector() stacks the sections, puts one shared event filter on their input controls and
 * wraps the whole in a scroll area.
 */
#include "screens/designer/inspector.h"

#include "core/designer/edits.h"
#include "core/designer/snapper.h"
#include "screens/designer/commands.h"
#include "screens/designer/property_controls.h"
#include "screens/widgets/labels.h"
#include "screens/widgets/layouts.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScrollArea>

namespace yp {
namespace {

// The limit for positions in either direction and for sizes: 48 inches, held in points.
constexpr double farthest = 48 * pointsPerInch;

/// Keeps the controls from taking what is meant for the design or the panel: Undo, and the wheel as it passes over.
class ControlFilter : public QObject {
public:
    using QObject::QObject;

private:
    // Works by ignoring the event and also reporting it as handled. For a ShortcutOverride this
    // keeps the control from claiming the Undo key, so the key stays free for the shortcut. An
    // ignored wheel event goes on to the parent widgets, so the panel scrolls while the value
    // under the mouse stays as it is. A control with the focus still gets the wheel.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const auto* key = event->type() == QEvent::ShortcutOverride ? static_cast<QKeyEvent*>(event) : nullptr;
        const bool passesOver = event->type() == QEvent::Wheel && !static_cast<QWidget*>(watched)->hasFocus();
        if (!passesOver && !(key && key->matches(QKeySequence::Undo)))
            return false;
        event->ignore();
        return true;
    }
};

// The condition for sections that suit every kind of object.
bool isAny(const ReportObject&)
{
    return true;
}

QWidget* pictureSection(const Workbench& bench)
{
    const PropertyControls controls(bench, [](auto& object) { return object.kind == ReportObject::Kind::Picture; });
    return controls.section(
        "Picture", row({bench.form.button("cmdChangePicture", "Change Picture…", [&bench] { changePicture(bench); })}));
}

// Width, style and color of a stroke, for lines and borders alike. The word passed in keeps the
// two sets apart in control names and change names: "Line" gives spnLine, cboLine and
// cmdLineColor, "Border" gives spnBorder and so on.
QLayout* strokeControls(const PropertyControls& controls, const QString& what)
{
    // The color is written through setStrokeColor, whereas width and style are assigned straight
    // to the member.
    const Property<QColor> color{what + " Color", [](auto& object) { return object.stroke.color; }, setStrokeColor};
    return row({{controls.points("spn" + what,
                                 member<double>(
                                     what + " Width", [](auto& o) -> auto& { return o.stroke.width; }),
                                 0, 36, 0.5),
                 1},
                {controls.choice("cbo" + what, {"Solid", "Dashed", "Dotted", "Double", "Thick-thin", "Braid"},
                                 member<int>(
                                     what + " Style", [](auto& o) -> auto& { return o.stroke.style; })),
                 1},
                controls.color("cmd" + what + "Color", color)},
               6);
}

QWidget* lineSection(const Workbench& bench)
{
    const PropertyControls controls(bench, isLine);
    return controls.section("Line", strokeControls(controls, "Line"));
}

QWidget* borderSection(const Workbench& bench)
{
    // The exact opposite of the condition in lineSection(), so an object falls under one of the
    // two sections and never under both.
    const PropertyControls controls(bench, [](auto& object) { return !isLine(object); });
    QPushButton* noFill = bench.form.button("cmdNoFill", "No Fill", [controls] {
        // A default QColor is invalid, which stands for no fill, as distinct from white.
        controls.change("Fill", [](ReportObject& object) { object.fill = {}; });
    });
    QWidget* fill = controls.color("cmdFillColor", member<QColor>(
                                                       "Fill", [](auto& o) -> auto& { return o.fill; }));
    return controls.section("Border and fill", column({strokeControls(controls, "Border"),
                                                       row({label("Fill"), stretch, noFill, fill}, 6)}));
}

/// Left and top move the whole selection; width and height are for one object.
QWidget* placeSection(const Workbench& bench)
{
    DesignDocument& document = bench.document;
    // Makes the box for one measure of the selection's bounds, given the QRectF functions that
    // read and write it. moveLeft and moveTop keep the size, setWidth and setHeight keep the left
    // top corner. Bounds from 72 to 216 points with 36 entered for Left become 36 to 180.
    const auto side = [&](const QString& name, double least, double (QRectF::*read)() const,
                          void (QRectF::*write)(double)) {
        QDoubleSpinBox* box = inchBox("spn" + name, least, farthest, [&document, name, write](double points) {
            // Taken afresh on each input, since the selection may have changed since the box was
            // made.
            QRectF bounds = boundsOf(document.selected());
            (bounds.*write)(points);
            document.change(
                name, [&](Template& design) { setBounds(design, document.selection(), bounds); },
                DesignDocument::Merge::Yes);
        });
        box->setAccessibleName(name);
        bench.follow([&document, box, read] { showInches(*box, (boundsOf(document.selected()).*read)()); });
        return box;
    };
    // Left and Top may be negative, because objects can lie off the paper; a size starts at 0.
    QWidget* left = side("Left", -farthest, &QRectF::left, &QRectF::moveLeft);
    QWidget* top = side("Top", -farthest, &QRectF::top, &QRectF::moveTop);
    QWidget* width = side("Width", 0, &QRectF::width, &QRectF::setWidth);
    QWidget* height = side("Height", 0, &QRectF::height, &QRectF::setHeight);
    bench.follow([&document, width, height] {
        for (QWidget* box : {width, height})
            box->setEnabled(document.selection().size() == 1);
    });

    return PropertyControls(bench, isAny)
        .section("Position and size", row({{captioned({{"Left", left}, {"Top", top}}), 1},
                                           {captioned({{"Width", width}, {"Height", height}}), 1}}));
}

QWidget* conditionSection(const Workbench& bench)
{
    const PropertyControls controls(bench, isAny);
    QComboBox* condition = narrowComboBox("cboPrintWhen");
    condition->setMaxVisibleItems(16);
    // activated comes from the user's choice alone. The setCurrentIndex() below does not emit it,
    // so showing another object never writes a condition into it.
    QObject::connect(condition, &QComboBox::activated, condition, [controls, condition] {
        const QString printWhen = condition->currentData().toString();
        controls.change("Print Condition", [&](ReportObject& object) { object.printWhen = printWhen; });
    });
    controls.follow([&bench, condition](const ReportObject& object) {
        // The object's own condition is appended to the common ones and added if the list lacks
        // it, so findData() below finds an entry even for an unusual condition. Entries stay in
        // the list once added.
        for (const QString& printWhen : Vocabulary::commonConditions() + QStringList{object.printWhen}) {
            if (condition->findData(printWhen) < 0)
                condition->addItem(bench.words.conditionCaption(printWhen), printWhen);
        }
        condition->setCurrentIndex(condition->findData(object.printWhen));
    });

    DesignDocument& document = bench.document;
    // Looked up anew at each call, and empty unless exactly one object is selected. Both the
    // button and its visibility use it: the button is hidden while there is no alternative, which
    // is what lets the click call value() unchecked.
    const auto alternative = [&document] {
        const Selection& ids = document.selection();
        return ids.size() == 1 ? alternativeTo(document.design(), *ids.begin()) : std::nullopt;
    };
    QPushButton* otherwise = bench.form.button("cmdOtherwise", "Show What Prints Here Otherwise",
                                               [&document, alternative] { document.select({alternative().value()}); });
    bench.follow([otherwise, alternative] { otherwise->setHidden(!alternative()); });
    return controls.section({}, column({captioned({{"Prints", condition}}), otherwise}, 6));
}

} // namespace

QWidget* inspector(const Workbench& bench)
{
    auto* sections = new QWidget;
    // Setting the layout makes the controls children of this widget, so it has to come before the
    // search for them below.
    sections->setLayout(column({pageSection(bench), conditionSection(bench), wordingSection(bench), typeSection(bench),
                                headingSection(bench), pictureSection(bench), lineSection(bench), borderSection(bench),
                                placeSection(bench), stretch}));
    sections->layout()->setContentsMargins(10, 10, 10, 10);

    auto* filter = new ControlFilter(sections);
    for (QWidget* control : sections->findChildren<QWidget*>()) {
        if (qobject_cast<QAbstractSpinBox*>(control) || qobject_cast<QComboBox*>(control) ||
            qobject_cast<QPlainTextEdit*>(control)) {
            // Spin boxes and combo boxes take the focus from the wheel by default. They would then
            // have it by the time the filter looks, and the wheel would change them after all.
            control->setFocusPolicy(Qt::StrongFocus);
            control->installEventFilter(filter);
        }
    }

    auto* area = named("inspector", new QScrollArea);
    area->setWidget(sections);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setFocusPolicy(Qt::NoFocus);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The width grows with the font: with digits 8 pixels wide it is 350 pixels.
    area->setFixedWidth(area->fontMetrics().horizontalAdvance('0') * 20 + 190);
    return area;
}

} // namespace yp
