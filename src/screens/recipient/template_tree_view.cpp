/*
 * Shows folders of templates as a tree and hands a picked leaf to the callback given at
 * construction. Mouse and keys both end in pick(), which passes on leaves and ignores folders; a
 * highlight moved by highlightOnly() or showCurrent() is not reported. folders_ holds what the
 * tree shows, so filling it with an equal catalogue keeps the highlight and the open folders.
 */
#include "screens/recipient/template_tree_view.h"

#include "base/text.h"
#include "screens/look/look.h"

#include <QKeyEvent>

namespace yp {
namespace {

constexpr int reportRole = Qt::UserRole;
constexpr int textRole = Qt::UserRole + 1; ///< the catalogue's, without the mark of a damaged file

void showFolderState(QTreeWidgetItem* folder)
{
    folder->setIcon(0, icon(folder->isExpanded() ? "folder_open" : "folder_closed"));
}

} // namespace

TemplateTreeView::TemplateTreeView(std::function<void(const TemplateLeaf&)> picked) : picked_(std::move(picked))
{
    setHeaderHidden(true);
    setIndentation(16);
    setIconSize({18, 18});
    setFocusPolicy(Qt::ClickFocus);
    // Remembers that the press hit an item, since the release alone does not tell;
    // mouseReleaseEvent() uses it up.
    connect(this, &QTreeWidget::itemPressed, this, [this] { pressedOnItem_ = true; });
    connect(this, &QTreeWidget::itemExpanded, this, showFolderState);
    connect(this, &QTreeWidget::itemCollapsed, this, showFolderState);
}

void TemplateTreeView::filltreecontrol(std::vector<TemplateFolder> folders)
{
    if (folders == folders_)
        return;
    folders_ = std::move(folders);
    clear();
    for (const TemplateFolder& folder : folders_) {
        auto* node = new QTreeWidgetItem(this, {folder.text});
        // Enabled but not selectable: a folder can be opened and closed, but takes no highlight.
        node->setFlags(Qt::ItemIsEnabled);
        for (const TemplateLeaf& leaf : folder.leaves) {
            auto* child = new QTreeWidgetItem(node, {leaf.damaged ? leaf.text + " (damaged)" : leaf.text});
            child->setData(0, reportRole, leaf.report);
            child->setData(0, textRole, leaf.text);
            child->setIcon(0, icon(leaf.damaged ? "caution" : "template"));
            if (leaf.damaged) {
                child->setForeground(0, palette().placeholderText());
                child->setToolTip(0, "This file does not read as a print template, so it cannot be used.");
            }
        }
        node->setExpanded(folders_.size() == 1);
        // A new item starts closed, so leaving it closed sends no signal, and its icon has to be
        // set here.
        showFolderState(node);
    }
}

void TemplateTreeView::highlightOnly(const QString& report)
{
    // The cursor goes too, or Enter would pick the leaf that it stood on.
    const QTreeWidgetItem* item = currentItem();
    // A folder under the cursor may stay, because Enter picks nothing on it.
    if (item && item->parent() && !sameName(item->data(0, reportRole).toString(), report))
        selectionModel()->clear();
}

void TemplateTreeView::showCurrent(const QString& report)
{
    // The first leaf that matches wins; without a match nothing changes.
    for (int place = 0; place < topLevelItemCount(); ++place) {
        QTreeWidgetItem* folder = topLevelItem(place);
        for (int i = 0; i < folder->childCount(); ++i) {
            if (QTreeWidgetItem* leaf = folder->child(i); sameName(leaf->data(0, reportRole).toString(), report)) {
                folder->setExpanded(true);
                setCurrentItem(leaf);
                scrollToItem(leaf);
                return;
            }
        }
    }
}

void TemplateTreeView::mouseReleaseEvent(QMouseEvent* event)
{
    // Not only a clean click: the right button and a drag move the highlight as well.
    QTreeWidget::mouseReleaseEvent(event);
    // The base class has moved the highlight by now, so after a drag the leaf where it ended is
    // picked. The flag is reset at once, or a later press beside the items would pick again.
    if (std::exchange(pressedOnItem_, false))
        pick(currentItem());
}

void TemplateTreeView::keyPressEvent(QKeyEvent* event)
{
    // Compared after the key has been handled: a key that leaves the cursor in place picks
    // nothing, while Enter picks the same leaf again.
    const QTreeWidgetItem* before = currentItem();
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!enter)
        QTreeWidget::keyPressEvent(event);
    if (enter || currentItem() != before)
        pick(currentItem());
}

void TemplateTreeView::pick(const QTreeWidgetItem* item)
{
    // The leaf gets its own strings, and the catalogue's text without the damage mark, so the
    // callback does not depend on the item and may rebuild the tree.
    if (item && item->parent())
        picked_({item->data(0, reportRole).toString(), item->data(0, textRole).toString()});
}

} // namespace yp
