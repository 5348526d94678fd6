#pragma once

#include "core/catalogue/template_tree.h"

#include <QTreeWidget>

namespace yp {

/// The folders of templates. A leaf is picked by the mouse, or by the cursor keys that move to it.
class TemplateTreeView : public QTreeWidget {
public:
    explicit TemplateTreeView(std::function<void(const TemplateLeaf&)> picked);

    /// Builds the tree anew if the folders are not those that it shows. A lone folder stands open.
    void filltreecontrol(std::vector<TemplateFolder> folders);

    /// Takes the highlight off any leaf but this template's.
    void highlightOnly(const QString& report);

    /// Highlights this template's leaf, in an open folder, without picking it.
    void showCurrent(const QString& report);

    /// Letters pick nothing: the tree has the focus after a preview, when the next name may be typed.
    void keyboardSearch(const QString&) override {}

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void pick(const QTreeWidgetItem* item);

    std::function<void(const TemplateLeaf&)> picked_;
    std::vector<TemplateFolder> folders_;
    bool pressedOnItem_ = false;
};

} // namespace yp
