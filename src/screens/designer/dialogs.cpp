/*
 * Builds the designer's modal dialogs: picking a field, saving under a new name, the two questions
 * about unsaved changes, and switching tool bars. Each function makes a Form on its own stack,
 * gives the buttons handlers that capture its locals by reference, runs the form and returns what
 * a handler has stored. The result starts out as the cancelled one, so a form that is closed
 * without its main handler running needs no further code. Both questions share askThreeWays(), and
 * the rows with the default button and Cancel come from answers().
 */
#include "screens/designer/dialogs.h"

#include "base/text.h"
#include "core/designer/save_as.h"
#include "screens/designer/commands.h"
#include "screens/shell/dialog_parts.h"
#include "screens/widgets/labels.h"
#include "screens/widgets/layouts.h"
#include "screens/widgets/text_boxes.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QToolBar>
#include <QTreeWidget>

namespace yp {
namespace {

/// The default button and Cancel, at the right.
QLayout* answers(Form& form, const QString& caption, const Form::Action& action)
{
    QPushButton* ok = form.button("cmdOk", caption, action);
    QPushButton* cancel = form.button("cmdCancel", "Cancel", form.closer());
    // Default and cancel button are both set here, so a form that uses this row must not name
    // others.
    ok->setDefault(true);
    form.setCancelButton(cancel);
    // The order counts: askThreeWays() picks the default button out of this row by its position.
    return row({stretch, ok, cancel});
}

// Adds one row for each of bench.words.fields(), in that order and unsorted. chooseField() turns
// the row number back into a field, so sorting or leaving out rows here would make it return the
// wrong one.
QTreeWidget* fieldList(const Workbench& bench)
{
    auto* list = named("lstFields", new QTreeWidget);
    list->setHeaderLabels({"Field", "On this page"});
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setMinimumSize(620, 400);
    for (const FieldName& field : bench.words.fields()) {
        const QString sample = bench.document.sample().values().text(field.name);
        // The sample value goes on one line, because simplified() turns line breaks and runs of
        // spaces into single spaces, and the rows are declared to be of uniform height.
        auto* entry = new QTreeWidgetItem(list, {field.caption, isBlank(sample) ? "(empty)" : sample.simplified()});
        entry->setForeground(1, list->palette().placeholderText());
    }
    list->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    // Starting on the first row gives OK a field to take before the user has clicked anything.
    list->setCurrentItem(list->topLevelItem(0));
    return list;
}

// The wording of one question. The name goes to the Form; the two captions belong to the buttons
// that answer Yes and No, while Cancel has a fixed one.
struct ThreeWays {
    QString name;
    QString caption;
    QString question;
    QString yesCaption;
    QString noCaption;
};

/// Yes, the default, and Cancel at the right; No apart at the left, since it goes on without what Yes would do.
Answer askThreeWays(const Workbench& bench, const ThreeWays& asked)
{
    Form form(bench.form.desktop(), asked.name, asked.caption, Form::CloseBox::Yes);
    // Stays Cancel unless the Yes or No button runs its handler, so the close box counts as Cancel
    // too.
    Answer answer = Answer::Cancel;
    // Makes the handler for one button. The answer to give is copied into it, since the parameter
    // is gone by the time of the click; the form and the result are captured by reference and
    // outlive the run.
    const auto giving = [&](Answer given) {
        return [&, given] {
            answer = given;
            form.release();
        };
    };
    QLabel* question = label(asked.question);
    // A long question reads better in lines of a common length than across the screen.
    const int widest = question->fontMetrics().averageCharWidth() * 64;
    // A short question keeps its natural width. With characters 7 pixels wide on average the limit
    // is 448 pixels, and anything wider is wrapped at exactly that width.
    if (question->sizeHint().width() > widest) {
        question->setWordWrap(true);
        question->setFixedWidth(widest);
    }
    QLayout* yesOrCancel = answers(form, asked.yesCaption, giving(Answer::Yes));
    runFixed(form,
             column({row({symbol("question", 40), question, stretch}, 14),
                     row({form.button("cmdWithout", asked.noCaption, giving(Answer::No)), Gap{24}, {yesOrCancel, 1}})},
                    18),
             yesOrCancel->itemAt(1)->widget());
    return answer;
}

} // namespace

std::optional<FieldName> chooseField(const Workbench& bench)
{
    Form form(bench.form.desktop(), "designer_fields", "Choose a Field", Form::CloseBox::Yes);
    QTreeWidget* list = fieldList(bench);
    std::optional<FieldName> chosen;
    // Shared by OK and a double click, so both store the field in the same way before the form
    // closes.
    const auto take = [&] {
        chosen = bench.words.fields().at(list->currentIndex().row());
        form.release();
    };
    QObject::connect(list, &QTreeWidget::itemDoubleClicked, &form, [&] { form.act(take); });
    form.setContent(column(
        {label("A field is filled in anew for each person and date."), {list, 1}, answers(form, "&OK", take)}, 12));
    list->setFocus();
    form.runModal();
    return chosen;
}

bool saveAsDialog(const Workbench& bench)
{
    Form form(bench.form.desktop(), "designer_save_as", "Save As", Form::CloseBox::Yes);
    auto* name = new TextBox("txtName");
    name->setPlaceholderText("MYCARD");
    bool saved = false;
    // Closes the form only after a successful save. After a failure the form stays up with the
    // typed name in it and the focus back in the box, so the user can correct it and try again.
    const auto save = [&] {
        saved = savingSucceeds(bench, [&] { return saveDesignAs(form.session(), bench.document, name->text()); });
        if (saved)
            form.release();
        else
            name->setFocus();
    };
    runFixed(form,
             column({captioned({{"Template name", name}}),
                     note("Use up to 8 characters and no spaces. A new template is listed under Custom when you close "
                          "the designer."),
                     answers(form, "&Save", save)},
                    12),
             name);
    return saved;
}

Answer askAboutChanges(const Workbench& bench, const QString& question, const QString& withoutCaption)
{
    return askThreeWays(bench, {"designer_changes", "Unsaved Changes", question, "&Save", withoutCaption});
}

Answer askAboutShippedTemplate(const Workbench& bench)
{
    // Here Yes leads to Save As and No writes into the shipped template, so the callers must not
    // read Yes as plain saving. The access keys differ as well: A for the first button, N for the
    // second.
    const QString question =
        QString("%1 is one of the templates that came with the program. If you save your changes in it, the only "
                "way back to its own design is Restore Default Reports, which also puts back every other template "
                "that came with the program.\n\nSave your changes as a template of your own instead?")
            .arg(bench.document.name());
    return askThreeWays(bench, {"designer_shipped", "Save Changes", question, "Save &As...", "Save A&nyway"});
}

// Ticks take effect on OK alone; Cancel leaves the bars as they were. The list must hold at least
// one bar, since the first check box is handed to runFixed().
void toolBarsDialog(Desktop& desktop, const std::vector<QToolBar*>& bars)
{
    Form form(desktop, "designer_toolbars", "Toolbars", Form::CloseBox::Yes);
    QVBoxLayout* boxes = column({});
    std::vector<std::pair<QToolBar*, QCheckBox*>> choices;
    for (QToolBar* bar : bars) {
        // The bar's object name serves as the caption, and without its spaces as the name of the
        // box: "Drawing Tools" would give chkDrawingTools.
        auto* box = named("chk" + bar->objectName().remove(' '), new QCheckBox(bar->objectName()));
        // isHidden() tells whether the bar itself was hidden. isVisible() would also be false
        // while merely its window is not showing.
        box->setChecked(!bar->isHidden());
        boxes->addWidget(box);
        choices.emplace_back(bar, box);
    }
    const auto apply = [&] {
        for (const auto& [bar, box] : choices)
            bar->setVisible(box->isChecked());
        form.release();
    };
    runFixed(form, column({panel("Show these toolbars", boxes), row({Gap{60}, answers(form, "&OK", apply)})}, 14),
             choices.front().second);
}

} // namespace yp
