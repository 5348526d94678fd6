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
    ok->setDefault(true);
    form.setCancelButton(cancel);
    return row({stretch, ok, cancel});
}

QTreeWidget* fieldList(const Workbench& bench)
{
    auto* list = named("lstFields", new QTreeWidget);
    list->setHeaderLabels({"Field", "On this page"});
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setMinimumSize(620, 400);
    for (const FieldName& field : bench.words.fields()) {
        const QString sample = bench.document.sample().values().text(field.name);
        auto* entry = new QTreeWidgetItem(list, {field.caption, isBlank(sample) ? "(empty)" : sample.simplified()});
        entry->setForeground(1, list->palette().placeholderText());
    }
    list->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    list->setCurrentItem(list->topLevelItem(0));
    return list;
}

} // namespace

std::optional<FieldName> chooseField(const Workbench& bench)
{
    Form form(bench.form.desktop(), "designer_fields", "Choose a Field", Form::CloseBox::Yes);
    QTreeWidget* list = fieldList(bench);
    std::optional<FieldName> chosen;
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

void saveAsDialog(const Workbench& bench)
{
    Form form(bench.form.desktop(), "designer_save_as", "Save As", Form::CloseBox::Yes);
    auto* name = new TextBox("txtName");
    name->setPlaceholderText("MYCARD");
    const auto save = [&] {
        if (savingSucceeds(bench, [&] { return saveDesignAs(form.session(), bench.document, name->text()); }))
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
}

Answer askAboutChanges(const Workbench& bench, const QString& question, const QString& withoutCaption)
{
    Form form(bench.form.desktop(), "designer_changes", "Unsaved Changes", Form::CloseBox::Yes);
    Answer answer = Answer::Cancel;
    const auto giving = [&](Answer given) {
        return [&, given] {
            answer = given;
            form.release();
        };
    };
    QLayout* saveOrCancel = answers(form, "&Save", giving(Answer::Yes));
    runFixed(form,
             column({row({symbol("question", 40), label(question), stretch}, 14),
                     row({form.button("cmdWithout", withoutCaption, giving(Answer::No)), Gap{24}, {saveOrCancel, 1}})},
                    18),
             saveOrCancel->itemAt(1)->widget());
    return answer;
}

void toolBarsDialog(Desktop& desktop, const std::vector<QToolBar*>& bars)
{
    Form form(desktop, "designer_toolbars", "Toolbars", Form::CloseBox::Yes);
    QVBoxLayout* boxes = column({});
    std::vector<std::pair<QToolBar*, QCheckBox*>> choices;
    for (QToolBar* bar : bars) {
        auto* box = named("chk" + bar->objectName().remove(' '), new QCheckBox(bar->objectName()));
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
