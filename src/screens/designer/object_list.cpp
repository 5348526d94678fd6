/*
 * Keeps a list of the design's objects and a set of condition check boxes in step with the
 * document. Both refresh through bench.follow() and send the user's input back to the document, so
 * each has to keep a refresh from passing for input. The list does so with blocked signals and the
 * picking_ flag, the check boxes by listening to clicked. Rows and check boxes are reused from one
 * refresh to the next.
 */
#include "screens/designer/object_list.h"

#include "screens/look/look.h"
#include "screens/widgets/labels.h"
#include "screens/widgets/layouts.h"

#include <QCheckBox>
#include <QScopedValueRollback>

namespace yp {

// The names are in the order of ReportObject::Kind, whose value is the index. A new kind needs its
// icon at the same place here.
QString iconNameOf(ReportObject::Kind kind)
{
    constexpr const char* names[] = {"tool_label", "tool_field", "tool_line", "tool_box", "tool_picture", "tool_chart"};
    return names[static_cast<int>(kind)];
}

ObjectList::ObjectList(const Workbench& bench) : bench_(bench)
{
    setObjectName("lstObjects");
    setAccessibleName("On this page");
    setSelectionMode(ExtendedSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setIconSize({16, 16});
    connect(this, &QListWidget::itemSelectionChanged, this, [this] {
        Selection ids;
        for (const QListWidgetItem* picked : selectedItems())
            ids << picked->data(Qt::UserRole).toInt();
        // Set while the document takes over the selection, so that a refresh set off by it leaves
        // the rows' selection alone. It also covers onPicked, and is reset on leaving the handler.
        const QScopedValueRollback running(picking_, true);
        bench_.document.select(ids);
        if (onPicked)
            onPicked();
    });
    bench.follow([this] { showObjects(); });
}

// Row n shows object n. With five rows and three objects the last two rows go; with three rows and
// five objects two are appended, and the rest are rewritten in place.
void ObjectList::showObjects()
{
    // Deleting and selecting rows would otherwise report a new selection and write it back to the
    // document.
    const QSignalBlocker silent(this);
    const DesignDocument& document = bench_.document;
    const std::vector<PlacedObject> objects = placedObjects(document.design());
    while (count() > std::ssize(objects))
        delete takeItem(count() - 1);

    for (int index = 0; index < std::ssize(objects); ++index) {
        const ReportObject& object = objects[index].object;
        QListWidgetItem* entry = index < count() ? item(index) : new QListWidgetItem(this);
        const QString caption = bench_.words.objectCaption(object);
        const QString condition =
            object.printWhen.isEmpty() ? "" : '\n' + bench_.words.conditionCaption(object.printWhen);
        const bool prints = document.sample().shows(object);
        QFont type = font();
        type.setItalic(!prints);
        entry->setData(Qt::UserRole, object.id);
        entry->setText(caption);
        // Converted from plain text, so that markup characters in a caption are shown as they are.
        entry->setToolTip(Qt::convertFromPlainText(caption + condition, Qt::WhiteSpaceNormal));
        entry->setIcon(icon(iconNameOf(object.kind)));
        entry->setFont(type);
        // An empty brush restores the normal color on a row that was dimmed before.
        entry->setForeground(prints ? QBrush() : palette().placeholderText());
        // During a pick the rows already show the selection, as it came from them.
        if (picking_)
            continue;
        entry->setSelected(document.selection().contains(object.id));
        if (document.selection() == Selection{object.id})
            setCurrentItem(entry, QItemSelectionModel::NoUpdate);
    }
}

QWidget* conditionSwitches(const Workbench& bench)
{
    QVBoxLayout* boxes = column({}, 4);
    auto* group = new QWidget;
    group->setLayout(column(
        {heading("Show the page with"), boxes, note("Untick to see what prints for people whose page lacks it.")}, 6));

    bench.follow([&bench, group, boxes] {
        const QStringList flags = flagsOf(bench.document.design());
        // Adds a box for each flag seen for the first time. Boxes are never removed, only hidden
        // while the design does not use their flag.
        for (const QString& flag : flags) {
            if (group->findChild<QCheckBox*>("chk_" + flag))
                continue;
            auto* box = named("chk_" + flag, new QCheckBox(bench.words.flagCaption(flag)));
            QObject::connect(box, &QCheckBox::clicked, box,
                             [&bench, flag](bool on) { bench.document.assume(flag, on); });
            boxes->addWidget(box);
        }
        for (QCheckBox* box : group->findChildren<QCheckBox*>()) {
            // Takes everything after the first underscore, so a flag that contains underscores
            // itself comes back whole: chk_A_B gives A_B.
            const QString flag = box->objectName().section('_', 1);
            box->setHidden(!flags.contains(flag));
            // setChecked() does not emit clicked, so this is not taken for an assumption by the
            // user.
            box->setChecked(bench.document.sample().values().flag(flag));
        }
        // Showing a widget that has no parent yet would open it as a window of its own, so until
        // then it may only be hidden.
        if (flags.isEmpty() || group->parentWidget())
            group->setHidden(flags.isEmpty());
    });
    return group;
}

} // namespace yp
