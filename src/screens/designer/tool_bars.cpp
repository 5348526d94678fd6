/*
 * Builds the designer window's tool bars and the zoom and grid controls of its status line. The
 * functions take the shared Workbench, whose form makes the buttons and whose document holds the
 * selection and the undo history. Whatever depends on the document is set through bench.follow(),
 * which runs an update at once and again on later changes. Button actions keep references to the
 * bench and the canvas, so both must outlive the widgets. In the other direction the canvas
 * reports through onToolFinished and onZoomed, which are assigned here.
 */
#include "screens/designer/tool_bars.h"

#include "core/catalogue/template_files.h"
#include "core/designer/edits.h"
#include "core/designer/place_tool.h"
#include "screens/designer/commands.h"
#include "screens/designer/dialogs.h"
#include "screens/designer/object_list.h"
#include "screens/designer/page_canvas.h"
#include "screens/designer/property_controls.h"
#include "screens/widgets/buttons.h"
#include "screens/widgets/labels.h"
#include "screens/widgets/layouts.h"

#include <QCheckBox>

namespace yp {
namespace {

using Kind = ReportObject::Kind;

// The kind does double duty: it picks the icon through iconNameOf() and tells prepareObject() what
// to make when the button is clicked.
struct ToolEntry {
    Kind kind;
    const char* caption;
    const char* toolTip;
};

constexpr ToolEntry tools[] = {
    {Kind::Label, "Text", "Add words of your own"},
    {Kind::Field, "Field", "Add something that is filled in for each person, such as the name"},
    {Kind::Line, "Line", "Add a line"},
    {Kind::Box, "Box", "Add a box"},
    {Kind::Picture, "Picture", "Add a photo or logo from a file"},
    {Kind::Chart, "Chart", "Add the chart of prices by decade"},
};

// Icon name, wording and edge. The wording is both the tool tip and the name handed to
// editSelection(), and the edge goes to alignObjects().
constexpr std::tuple<const char*, const char*, Qt::AlignmentFlag> alignments[] = {
    {"align_left", "Align Left Edges", Qt::AlignLeft},    {"align_center", "Align Centers", Qt::AlignHCenter},
    {"align_right", "Align Right Edges", Qt::AlignRight}, {"align_top", "Align Tops", Qt::AlignTop},
    {"align_middle", "Align Middles", Qt::AlignVCenter},  {"align_bottom", "Align Bottoms", Qt::AlignBottom},
};

// The values carry no alpha. QColor's constructor from a QRgb ignores that part and makes the
// colour opaque, so 0x000000 is solid black.
constexpr std::pair<const char*, QRgb> paletteColors[] = {
    {"Black", 0x000000}, {"Gray", 0x6b6b6b},  {"White", 0xffffff}, {"Wine", 0x7a1c1c}, {"Red", 0xc0392b},
    {"Gold", 0xb08a2e},  {"Green", 0x2f6b3f}, {"Navy", 0x274472},  {"Blue", 0x2f7fc1}, {"Plum", 0x66356f},
    {"Cream", 0xfbf3dc}, {"Rose", 0xf8e1e1},  {"Mint", 0xe1f0e3},  {"Sky", 0xe0ebf7},
};

/// The window draws the rule under a whole row of bars.
class FlatToolBar : public QToolBar {
protected:
    // Leaves out the bar's own background and edge. The buttons are child widgets and still paint
    // themselves.
    void paintEvent(QPaintEvent*) override {}
};

QToolBar* toolBar(const QString& name)
{
    // The bar has no parent yet; the window it is added to takes it over.
    auto* bar = named(name, new FlatToolBar);
    // Stops a right click from passing to the main window, which would otherwise open its own menu
    // of bars.
    bar->setContextMenuPolicy(Qt::PreventContextMenu);
    return bar;
}

/// A click on it leaves the focus on the page, where the arrow keys and Delete go on working.
PictureButton* toolButton(const Workbench& bench, const QString& iconName, const QString& caption,
                          const QString& toolTip, Form::Action action)
{
    // The icon name also makes the button's name: "undo" gives "cmd_undo".
    PictureButton* button = bench.form.pictureButton("cmd_" + iconName, iconName, caption, std::move(action), toolTip);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

/// A card insert cannot: it has no chart settings, and Set Graph gives it none.
bool canPrintChart(const Session& session)
{
    // Without a current entry a default TemplateEntry stands in, and its `nograph` decides.
    return session.state.graphexist && !currentEntry(session).value_or(TemplateEntry{}).nograph;
}

void enableWithSelection(const Workbench& bench, QWidget* bar)
{
    // Disabling the bar disables the buttons in it, so they need no rule of their own. The
    // observer keeps the plain pointer, so the bar has to live as long as the document goes on
    // notifying.
    bench.follow([&bench, bar] { bar->setEnabled(!bench.document.selection().isEmpty()); });
}

} // namespace

QToolBar* fileToolBar(const Workbench& bench)
{
    QUndoStack& history = bench.document.history();
    QWidget* undo = toolButton(bench, "undo", "Undo", {}, [&history] { history.undo(); });
    QWidget* redo = toolButton(bench, "redo", "Redo", {}, [&history] { history.redo(); });
    QToolBar* bar = toolBar("File");
    bar->addWidget(
        toolButton(bench, "save", "Save", "Save your changes in this template", [&bench] { saveDesign(bench); }));
    bar->addWidget(
        toolButton(bench, "save_as", "Save As", "Save as a template of your own", [&bench] { saveAsDialog(bench); }));
    bar->addWidget(
        toolButton(bench, "preview", "Preview", "See the page as it prints", [&bench] { previewDesign(bench); }));
    bar->addSeparator();
    // The action that the bar returns for a widget passes its enabled state on to that widget, so
    // the update below switches the action while setting the tool tip on the button itself.
    QAction* undoPlace = bar->addWidget(undo);
    QAction* redoPlace = bar->addWidget(redo);
    bar->addSeparator();
    // The pointers are copied because the locals are gone when the document next changes. The
    // history belongs to the document and is held by reference.
    bench.follow([=, &history] {
        undoPlace->setEnabled(history.canUndo());
        redoPlace->setEnabled(history.canRedo());
        // undoText() is empty when there is nothing to undo, which leaves the bare word on a
        // disabled button.
        undo->setToolTip("Undo " + history.undoText());
        redo->setToolTip("Redo " + history.redoText());
    });
    return bar;
}

// The pointer button is the resting state: it is checked at the start, when a tool finishes and
// while an object is being prepared. A tool button stays checked only while the canvas holds its
// PlaceTool.
QToolBar* reportControls(const Workbench& bench, PageCanvas& canvas, const std::function<void(const QString&)>& hint)
{
    QToolBar* bar = toolBar("Report Controls");
    // Exclusive checking works among buttons with the same parent. Adding them to the bar gives
    // them that parent, so checking one unchecks the others.
    const auto addTool = [bar](QAbstractButton* button) {
        button->setCheckable(true);
        button->setAutoExclusive(true);
        return bar->addWidget(button);
    };
    PictureButton* pointer =
        toolButton(bench, "tool_select", "Select", "Select, move and resize", [&canvas] { canvas.cancel(); });
    addTool(pointer);
    pointer->setChecked(true);
    // Called by the canvas once a tool is done. The empty hint clears the instruction given when
    // the tool was picked.
    canvas.onToolFinished = [pointer, hint] {
        pointer->setChecked(true);
        hint({});
    };

    for (const ToolEntry& tool : tools) {
        // The action is empty because the real one must check this very button, which does not
        // exist until the call returns. It is attached on the next line.
        PictureButton* button = toolButton(bench, iconNameOf(tool.kind), tool.caption, tool.toolTip, [] {});
        // `tool` is copied into the closure along with the button pointers, while the bench and
        // the canvas stay references.
        bench.form.onClick(button, [=, &bench, &canvas] {
            // Whatever tool is in hand ends before prepareObject() can ask the user anything. The
            // click has already checked this button, so the pointer is checked again until there
            // is an object to place.
            canvas.cancel();
            pointer->setChecked(true); // it stays so if the user backs out
            if (const std::optional<Clipping> object = prepareObject(bench, tool.kind)) {
                // The old selection goes before the new tool takes over the page. The button is
                // checked last, when the canvas really holds the tool.
                bench.document.select({});
                canvas.useTool(std::make_unique<PlaceTool>(bench.document, *object));
                button->setChecked(true);
                hint("Click the page where it should go, or drag to give it a size. Esc cancels.");
            }
        });
        // Visibility is set on the bar's action because the bar's layout follows that and not the
        // button. It is decided once, when the bar is built.
        addTool(button)->setVisible(tool.kind != Kind::Chart || canPrintChart(bench.form.session()));
    }
    bar->addSeparator();
    return bar;
}

QToolBar* layoutToolBar(const Workbench& bench)
{
    QToolBar* bar = toolBar("Layout");
    // The closure copies `name` and `edit`, since it runs long after this function has returned.
    const auto add = [&](const QString& iconName, const QString& name,
                         const std::function<void(Template&, const Selection&)>& edit) {
        bar->addWidget(toolButton(bench, iconName, {}, name, [=, &bench] { editSelection(bench, name, edit); }));
    };
    // `edge = edge` makes a real variable to capture; before C++20 a structured binding cannot be
    // captured by itself.
    for (const auto& [iconName, name, edge] : alignments)
        add(iconName, name, [edge = edge](Template& design, const Selection& ids) { alignObjects(design, ids, edge); });
    bar->addSeparator();
    add("to_front", "Bring to Front", bringToFront);
    add("to_back", "Send to Back", sendToBack);
    add("delete", "Delete", removeObjects);
    enableWithSelection(bench, bar);
    return bar;
}

QToolBar* colorPalette(const Workbench& bench)
{
    QToolBar* bar = toolBar("Color Palette");
    // The order of the two items matters: the paint action below takes index 0 as text and lines
    // and anything else as fill.
    QComboBox* target = named("cboColorTarget", new QComboBox);
    target->setAccessibleName("What to color");
    target->addItems({"Text and lines", "Fill"});
    bar->addWidget(target);

    for (const auto& [name, rgb] : paletteColors) {
        // The target is read at the click, so one button serves both purposes. The colour is
        // converted and copied now.
        const auto paint = [&bench, target, color = QColor(rgb)] {
            // The first argument of PropertyControls chooses which selected objects are changed.
            // Pen colour goes to all of them, while fill leaves lines out.
            if (target->currentIndex() == 0)
                PropertyControls(bench, [](auto&) { return true; }).change("Color", [&](auto& o) {
                    setPenColor(o, color);
                });
            else
                PropertyControls(bench, [](auto& o) { return !isLine(o); }).change("Fill", [&](auto& o) {
                    o.fill = color;
                });
        };
        PictureButton* button = toolButton(bench, QString(name).toLower(), {}, name, paint);
        // The icon size comes first because the swatch is drawn at the size the button reports.
        // The swatch then replaces whatever icon the lower-case name gave.
        button->setIconSize({18, 18});
        button->setIcon(swatch(rgb, button->iconSize()));
        bar->addWidget(button);
    }
    enableWithSelection(bench, bar);
    return bar;
}

QLayout* viewControls(const Workbench& bench, PageCanvas& canvas)
{
    // The signal is connected before the box is checked. A new box is unchecked, so
    // setChecked(true) emits toggled and switches the canvas on as well; the other way round the
    // two could start out different.
    const auto option = [&canvas](const QString& name, const QString& caption, void (PageCanvas::*set)(bool)) {
        auto* box = named(name, new QCheckBox(caption));
        box->setFocusPolicy(Qt::TabFocus);
        QObject::connect(box, &QCheckBox::toggled, &canvas, set);
        box->setChecked(true);
        return box;
    };
    QLabel* percent = named("lblZoom", label({}));
    percent->setAlignment(Qt::AlignCenter);
    // Room for four digits keeps the zoom buttons from moving when 95% becomes 110%.
    percent->setMinimumWidth(percent->fontMetrics().horizontalAdvance("0000%"));
    // zoom() is a factor, so 0.756 shows as 76%. The label stays empty until the canvas first
    // reports a zoom.
    canvas.onZoomed = [&canvas, percent] { percent->setText(QString::number(qRound(canvas.zoom() * 100)) + '%'); };
    return row({option("chkGrid", "Grid", &PageCanvas::setShowsGrid), Gap{},
                option("chkSnap", "Snap", &PageCanvas::setSnaps), Gap{16},
                toolButton(bench, "zoom_out", {}, "Zoom Out", [&canvas] { canvas.zoomBy(-1); }), percent,
                toolButton(bench, "zoom_in", {}, "Zoom In", [&canvas] { canvas.zoomBy(1); }),
                toolButton(bench, "zoom_fit", {}, "Whole Page", [&canvas] { canvas.zoomToFit(); })},
               2);
}

} // namespace yp
