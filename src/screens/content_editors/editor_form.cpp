/*
 * Runs the window of one content table. The ContentEditor holds the working values; the boxes
 * write typing into them, and each box adds a refresher that copies its value back. present() runs
 * all refreshers after a step of the editor and then shows that step's notice. Steps that put
 * another row into the boxes first ask mayReplaceTyping(). The row's own boxes come from the
 * window's `rowBoxes` function, which calls back into this form while it is being constructed.
 */
#include "screens/content_editors/editor_form.h"

#include "screens/content_editors/edit_menu.h"
#include "screens/content_editors/failed_save.h"
#include "screens/shell/desktop.h"
#include "screens/widgets/labels.h"
#include "screens/widgets/layouts.h"
#include "screens/widgets/option_group.h"

#include <QStatusTipEvent>

namespace yp {
namespace {

constexpr int narrowestRow = 620;

/// Reads as the window's title.
QWidget* headingBox(const QString& name, const QString& dbfdisp)
{
    auto* box = new TextBox(name);
    box->setDisplayOnly();
    box->setAlignment(Qt::AlignCenter);
    box->setText(dbfdisp.trimmed());
    QFont font = box->font();
    font.setPointSizeF(font.pointSizeF() * 1.3);
    font.setWeight(QFont::DemiBold);
    box->setFont(font);
    return box;
}

} // namespace

EditorForm::EditorForm(Desktop& desktop, std::unique_ptr<ContentEditor> editor, const EditorWindow& window,
                       const QString& dbfdisp, const QString& lcWhichYear)
    : Form(desktop, window.name, window.caption), editor_(std::move(editor)), window_(window), lcWhichYear_(lcWhichYear)
{
    setWindowIcon(desktop.windowIcon(window.icon));
    setWindowFlag(Qt::WindowMinimizeButtonHint, window.minimises);

    // Tab follows the order in which things are made, so the order of these statements counts:
    // search boxes, the row's boxes, SAVE, CLOSE, Help, SEARCH, then PREVIOUS and NEXT if the
    // window has them.
    QLayout* keys = searchBoxes();
    QWidget* rowPanel = panel({}, window.rowBoxes(*this));
    rowPanel->setMinimumWidth(std::max(narrowestRow, rowPanel->minimumSizeHint().width()));

    const auto frameButton = [this](const QString& name, const QString& caption, Action action) {
        // With "Sve" in `cmgButtons` the button is named `cmgSve`, otherwise `cmdSve`.
        const QString prefix = window_.cmgButtons.contains(name) ? "cmg" : "cmd";
        QPushButton* result = command(prefix + name, caption, std::move(action));
        tabChain_.push_back(result);
        return result;
    };
    QPushButton* save = frameButton("Sve", "S&AVE", [this] { present(editor_->save()); });
    QPushButton* close = frameButton("Cancl", "&CLOSE", [this] {
        if (queryUnload())
            release();
    });
    QPushButton* help = frameButton("Hlp", "Help", helpRequest(window.name));
    setCancelButton(close);

    QHBoxLayout* search = row({keys, Gap{}, frameButton("Srch", "&SEARCH", [this] { focusSearch(); }), stretch});
    if (window.steps) {
        search->addWidget(frameButton("Prev", "&PREVIOUS", [this] {
            if (mayReplaceTyping())
                present(editor_->previous());
        }));
        search->addWidget(frameButton("Nxt", "&NEXT", [this] {
            if (mayReplaceTyping())
                present(editor_->next());
        }));
    }

    messageLine_ = named("lblMessageLine", note({}));
    // The line takes the space that is left, so a long status text cannot widen the window.
    messageLine_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    showMessageLine({});

    const bool headed = !window.headingBox.isEmpty();
    QVBoxLayout* content = column({panel(headed ? "Search/Modify Information" : "", search),
                                   {rowPanel, 1},
                                   row({{messageLine_, 1}, help, save, close})},
                                  12);
    if (headed)
        content->insertWidget(0, headingBox(window.headingBox, dbfdisp));
    setContent(content);
    carryMenuBar(editMenuBar(*this));
    // Must come after the last box and button has been added to the chain.
    setTabChain(tabChain_);
    focusSearch();
}

QLayout* EditorForm::searchBoxes()
{
    // Only the events of a month are sought year first.
    QStringList values = editor_->rules().key;
    if (values.contains(srchday) && values.removeOne(srchyr))
        values << srchyr;

    QHBoxLayout* boxes = row({}, 16);
    for (const QString& value : values) {
        boxes->addLayout(value == srchyr   ? year("txtSrchyr", value)
                         : value == srchmo ? month("txtSrchmo", value)
                                           : day("txtSrchday", value));
    }
    return boxes;
}

TextBox* EditorForm::line(const QString& name, const QString& value)
{
    auto* box = new TextBox(name);
    bind(box, value);
    return box;
}

MemoBox* EditorForm::memo(const QString& name, const QString& value, int lines)
{
    auto* box = new MemoBox(name);
    box->setHeightInLines(lines);
    // The height comes from the layout's stretch, not from the text.
    box->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setAccessibleName("Information");
    connect(box, &MemoBox::textChanged, this, [=, this] { editor_->setValue(value, box->toPlainText()); });
    refreshers_.push_back([=, this] {
        // setPlainText() emits textChanged, which would send the shown value back to the editor as
        // if the user had typed it.
        const QSignalBlocker onlyShowing(box);
        // Setting the text again would lose the cursor position and the undo history, so an
        // unchanged value is left alone.
        if (box->toPlainText() != editor_->value(value))
            box->setPlainText(editor_->value(value));
    });
    tabChain_.push_back(box);
    return box;
}

QWidget* EditorForm::choice(const QString& name, const QString& value, const QStringList& captions)
{
    auto* options = new OptionGroup(name, captions, Qt::Horizontal);
    // Choosing an option counts as changing the box and leaving it in one step. The value is kept
    // as the option's number in text form, counted from 1: the third caption gives "3".
    options->onChosen([=, this](int chosen) {
        act([&] {
            editor_->setValue(value, QString::number(chosen));
            leaveBox(value);
        });
    });
    refreshers_.push_back([=, this] { options->setValue(editor_->value(value).toInt()); });
    for (int number = 1; number <= captions.size(); ++number)
        tabChain_.push_back(options->option(number));
    return options;
}

QLayout* EditorForm::month(const QString& name, const QString& value)
{
    return numberBox("Month:", new RangeField(name, 2, 1, 12), value);
}

QLayout* EditorForm::day(const QString& name, const QString& value)
{
    return numberBox("Day:", new RangeField(name, 2, 1, 31), value);
}

QLayout* EditorForm::year(const QString& name, const QString& value)
{
    return numberBox("Year:", new RangeField(name, 4, editor_->rules().leastYear, editor_->yearLimit()), value);
}

QLayout* EditorForm::numberBox(const QString& caption, RangeField* box, const QString& value)
{
    if (window_.digitsOnly)
        box->setDigitsOnly();
    // A search box full of digits searches only when the user leaves it, or the notice of what the search found
    // would be swept away at once by the very key or click with which the user meant to leave it.
    if (editor_->rules().key.contains(value))
        box->keepFocusWhenFull();
    bind(box, value);
    // Returning false refuses to let the user leave, and the editor then hears nothing of it. The
    // check is made only for a number the user has typed.
    onLeave(box, [=, this] {
        // A year that came from the table may lie outside the range, and must not trap the user.
        if (box->isModified() && !box->check(prompts()))
            return false;
        leaveBox(value);
        return true;
    });
    box->setAccessibleName(caption);
    return row({label(caption), box});
}

void EditorForm::bind(TextBox* box, const QString& value)
{
    // textEdited comes from the user's typing only, not from a text set by the program, so the
    // refresher needs no signal blocker as a memo's does.
    connect(box, &TextBox::textEdited, this, [=, this](const QString& text) { editor_->setValue(value, text); });
    refreshers_.push_back([=, this] {
        if (box->text() != editor_->value(value))
            box->showText(editor_->value(value));
    });
    tabChain_.push_back(box);
}

QPushButton* EditorForm::command(const QString& name, const QString& caption, Action action)
{
    QPushButton* result = button(name, caption, std::move(action));
    // `pressed` comes before `clicked`, so the focus moves, and the box that had it is left,
    // before the action runs. Some platforms do not focus a button that is clicked.
    connect(result, &QPushButton::pressed, result, [result] { result->setFocus(); });
    return result;
}

void EditorForm::opened()
{
    present(editor_->open());
    // Goes on as if the user had typed the year into its search box and left it. It follows
    // open(), whose row it replaces, and needs no question as nothing has been typed yet.
    if (!lcWhichYear_.isEmpty()) {
        editor_->setValue(srchyr, lcWhichYear_);
        present(editor_->leave(srchyr));
    }
    focusSearch();
}

bool EditorForm::queryUnload()
{
    // Unsaved typing is otherwise dropped without a question, as the user expects of CLOSE.
    return !editor_->holdsUnstoredChanges() || mayLoseFailedSave(*this, AfterFailedSave::Close);
}

bool EditorForm::mayReplaceTyping()
{
    if (!editor_->holdsUnstoredChanges() || mayLoseFailedSave(*this, AfterFailedSave::Replace))
        return true;
    // The user keeps the typing. An empty notice makes present() only refresh the boxes, so they
    // show what the editor now holds.
    editor_->keepUnstoredChanges();
    present({});
    return false;
}

void EditorForm::leaveBox(const QString& value)
{
    // The question is put only if leaving this box starts a search. When the user declines,
    // leave() is not called.
    if (!editor_->searchesOnLeaving(value) || mayReplaceTyping())
        present(editor_->leave(value));
}

void EditorForm::activate()
{
    if (!editor_->reloadsOnActivation() || mayReplaceTyping())
        present(editor_->activate());
    if (window_.focusesSearch)
        focusSearch();
}

void EditorForm::focusSearch()
{
    // Every editor's key must hold a month or a year, since the box found here is used without a
    // check. The month goes first when there are both.
    auto* box = findChild<TextBox*>(editor_->rules().key.contains(srchmo) ? "txtSrchmo" : "txtSrchyr");
    box->setFocus();
    box->selectAll();
}

void EditorForm::present(const EditorNotice& notice)
{
    // The boxes are refreshed first, so the user sees the new values while reading the notice. A
    // warning takes precedence over a notice that waits.
    for (const Action& refresh : refreshers_)
        refresh();
    if (notice.text.isEmpty())
        return;
    if (notice.warns)
        prompts().show({notice.text, {}, Message::Icon::Exclamation});
    else if (notice.waits)
        prompts().noticeAndWait(notice.text, notice.atMost);
    else
        prompts().notice(notice.text);
}

bool EditorForm::event(QEvent* event)
{
    if (event->type() != QEvent::StatusTip)
        return Form::event(event);
    // Menu entries send their status texts as events that travel up the parents. Returning true
    // stops them here, so the form's own line shows them.
    showMessageLine(static_cast<QStatusTipEvent*>(event)->tip());
    return true;
}

void EditorForm::showMessageLine(const QString& text)
{
    // An empty text, as when no menu entry is pointed at, brings back the table: "event" shows as
    // EVENT.DBF. Windows without `namesTable` show an empty line.
    messageLine_->setText(text.isEmpty() && window_.namesTable ? table().toUpper() + ".DBF" : text);
}

} // namespace yp
