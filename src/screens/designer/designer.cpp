/*
 * Builds the designer's window around one document and runs it until the user closes it. The bars,
 * the panes and the menu all receive the same Workbench, through which they reach the window and
 * the document. The canvas and the object list report back through callbacks, and the callback
 * given to follow() renews the title and the hint. The window itself handles the status line and
 * the keys that act on objects.
 */
#include "screens/designer/designer.h"

#include "core/designer/edits.h"
#include "core/output/page_maker.h"
#include "screens/designer/commands.h"
#include "screens/designer/designer_menus.h"
#include "screens/designer/inspector.h"
#include "screens/designer/object_list.h"
#include "screens/designer/page_canvas.h"
#include "screens/designer/tool_bars.h"
#include "screens/look/shades.h"
#include "screens/shell/desktop.h"
#include "screens/widgets/buttons.h"
#include "screens/widgets/labels.h"
#include "screens/widgets/layouts.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPlainTextEdit>

namespace yp {
namespace {

/// A hairline between two areas of the window.
class Divider : public QWidget {
public:
    explicit Divider(Qt::Orientation orientation)
    {
        orientation == Qt::Horizontal ? setFixedHeight(1) : setFixedWidth(1);
    }

protected:
    // The temporary painter ends with the statement, before the paint event returns.
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), ruleColour(palette())); }
};

QLayout* padded(QLayout* layout, int across, int down)
{
    layout->setContentsMargins(across, down, across, down);
    return layout;
}

bool isInPrintersReach(const DesignDocument& document)
{
    constexpr double border = 17; // points: just under the quarter inch that most printers leave blank
    // On a paper of 612 by 792 points that starts at 0, the reach runs from 17 to 595 across and
    // from 17 to 775 down. An object exactly a quarter inch, 18 points, from the edge still
    // passes.
    const QRectF reach = paperOf(document.design()).adjusted(border, border, -border, -border);
    const QRectF bounds = boundsOf(document.selected());
    // Two opposite corners settle it, also for a line whose bounds have no width or no height.
    return reach.contains(bounds.topLeft()) && reach.contains(bounds.bottomRight());
}

class DesignerWindow : public Form {
public:
    DesignerWindow(Desktop& desktop, DesignDocument& document, const Vocabulary& words);

    void opened() override { showMaximized(); }
    bool queryUnload() override { return mayClose(bench_); }

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* objectPane();
    void editContent();
    void toolChanged(const QString& hint);
    void showHint();

    // Must stay declared before list_, which is built from it: members are initialised in the
    // order of declaration.
    Workbench bench_;
    PageCanvas* canvas_;
    ObjectList* list_;
    QLabel* status_ = named("lblStatus", note({}));
    // Empty while the pointer is in use; the status line then gives advice about the selection
    // instead.
    QString toolHint_;
};

DesignerWindow::DesignerWindow(Desktop& desktop, DesignDocument& document, const Vocabulary& words)
    : Form(desktop, "designer", {}, CloseBox::Yes), bench_{*this, document, words}, canvas_(new PageCanvas(document)),
      list_(new ObjectList(bench_))
{
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    const Action close = [this] { reject(); };
    // The order matters: the first two bars go to the top and the third below the page. The same
    // list feeds the Toolbars dialog.
    const std::vector<QToolBar*> bars{
        reportControls(bench_, *canvas_, [this](const QString& hint) { toolChanged(hint); }), layoutToolBar(bench_),
        colorPalette(bench_)};
    PictureButton* closeButton = pictureButton("cmdClose", "close", "Close", close, "Return to the Recipient Window");
    closeButton->setAutoRaise(true);
    status_->setWordWrap(false);
    // Ignoring the label's own width keeps a long hint from widening the window.
    status_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

    QLayout* top = padded(row({fileToolBar(bench_), bars[0], bars[1], stretch, closeButton}, 0), 6, 2);
    QLayout* page = column({{canvas_, 1}, row({stretch, bars[2], stretch})}, 0);
    QLayout* middle =
        row({objectPane(), new Divider(Qt::Vertical), {page, 1}, new Divider(Qt::Vertical), inspector(bench_)}, 0);
    QLayout* bottom = padded(row({{status_, 1}, viewControls(bench_, *canvas_)}), 10, 1);
    setLayout(column({top, new Divider(Qt::Horizontal), {middle, 1}, new Divider(Qt::Horizontal), bottom}, 0));
    carryMenuBar(rpt(bench_, bars, close));
    resize(1200, 780);

    canvas_->onDoubleClick = [this] { act([this] { editContent(); }); };
    canvas_->onMenuRequest = [this](QPoint onScreen) { showObjectMenu(bench_, onScreen); };
    list_->onPicked = [this] { canvas_->scrollToSelection(); };
    bench_.follow([this, &document] {
        setWindowTitle("Report Designer - " + document.name() + (document.isModified() ? " (not saved)" : ""));
        showHint();
    });
    // The object keys work only from the canvas or the list, so the canvas has the focus from the
    // start.
    canvas_->setFocus();
}

QWidget* DesignerWindow::objectPane()
{
    auto* pane = new QWidget;
    pane->setLayout(
        padded(column({heading("On this page"), {list_, 1}, Gap{2}, conditionSwitches(bench_)}, 6), 10, 10));
    // Grows with the font: digits 8 pixels wide give 24 * 8 + 50 = 242.
    pane->setFixedWidth(fontMetrics().horizontalAdvance('0') * 24 + 50);
    return pane;
}

/// What a double click does: goes to the words of a text, or to the file of a picture.
void DesignerWindow::editContent()
{
    const std::vector<PlacedObject> selected = bench_.document.selected();
    if (selected.size() != 1)
        return;
    const ReportObject& object = selected.front().object;
    if (object.kind == ReportObject::Kind::Picture) {
        changePicture(bench_);
    } else if (holdsText(object)) {
        // The box is found by its object name, so a QPlainTextEdit called wordingBoxName has to be
        // in the window whenever a text is selected.
        auto* box = findChild<QPlainTextEdit*>(wordingBoxName);
        box->setFocus();
        if (object.kind == ReportObject::Kind::Label)
            box->selectAll();
    }
}

void DesignerWindow::toolChanged(const QString& hint)
{
    toolHint_ = hint;
    showHint();
    // The pointer is back. If a text has just been placed, its words are what the user wants next.
    const std::vector<PlacedObject> selected = bench_.document.selected();
    // A text counts as just placed while it still has the wording that newLabel() gives it. The
    // same goes for an older label that was never reworded, if it is the only object selected when
    // the tool is put away.
    if (hint.isEmpty() && selected.size() == 1 && selected.front().object.text == newLabel().objects.front().text)
        editContent();
}

void DesignerWindow::showHint()
{
    // The first case that applies wins: the tool in use, then an empty selection, then the warning
    // about the edge. The empty selection has to come before the reach is tested, since it has no
    // bounds to test.
    if (!toolHint_.isEmpty())
        status_->setText(toolHint_);
    else if (bench_.document.selection().isEmpty())
        status_->setText("Click an item to select it, or drag around several.");
    else if (!isInPrintersReach(bench_.document))
        status_->setText("Most printers cannot print this close to the edge of the paper. Move it further in.");
    else
        status_->setText("Drag or use the arrow keys to move. Shift-click adds to the selection. Delete removes it.");
}

bool DesignerWindow::event(QEvent* event)
{
    if (event->type() != QEvent::StatusTip)
        return Form::event(event);
    // An empty tip means that the pointer has left the menu entry or button, so the hint it
    // covered comes back.
    if (const QString tip = static_cast<QStatusTipEvent*>(event)->tip(); tip.isEmpty())
        showHint();
    else
        status_->setText(tip);
    return true;
}

void DesignerWindow::keyPressEvent(QKeyEvent* event)
{
    // Keys that a focused widget does not use can end up here as well. This test keeps Delete or
    // Enter in some other box from touching the objects.
    const bool isAtObjects = focusWidget() == canvas_ || focusWidget() == list_;
    if (event->key() == Qt::Key_Escape) {
        // One step back at a time, and never out of the designer.
        if (!canvas_->cancel() && isAtObjects)
            bench_.document.select({});
        // From a text box, the first Escape only brings the focus back to the canvas, and the next
        // one clears the selection.
        canvas_->setFocus();
    } else if (isAtObjects && (event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace)) {
        editSelection(bench_, "Delete", removeObjects);
    } else if (isAtObjects && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        act([this] { editContent(); });
    } else {
        Form::keyPressEvent(event);
    }
}

} // namespace

void designTemplate(Desktop& desktop, const QString& frxPath)
{
    // The report variables are read once, on opening. The document and the words are declared
    // before the window because it works with them until it is destroyed, at the end of the last
    // statement.
    DesignDocument document(frxPath, pageValues(desktop.session()));
    const Vocabulary words(desktop.session());
    DesignerWindow(desktop, document, words).runModal();
}

} // namespace yp
