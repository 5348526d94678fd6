#pragma once

#include "core/catalogue/template_tree.h"
#include "screens/shell/form.h"

namespace yp {

class MemoBox;
class SamplePicture;
class TemplateTreeView;
class TextBox;

/// Which template prints: the tree, the sample picture and the template box. It keeps the window's caption too.
class TemplatePanel : public QWidget {
public:
    explicit TemplatePanel(Form& form);

    /// Shows the catalogue and the current template as they now stand.
    void refresh();

    // What the buttons `cmdCard`, `cmdDel_svd` and `Command3` do.
    void chooseCardInsert();
    void deleteTemplate();
    void design();

protected:
    void resizeEvent(QResizeEvent*) override;

private:
    void pick(const TemplateLeaf& leaf);
    void showCaption(bool spacedOut);
    void enable(const QString& button, bool enabled);
    void offerDeleting(const QString& m_scrnname);
    void offerDeletingDamaged(const QString& m_scrnname);
    void keepOrWithdrawOffer();

    Form& form_;
    TemplateTreeView* tree_;
    SamplePicture* picture_;
    TextBox* name_;
    MemoBox* contents_;
    TemplateChecks checks_;

    /// What Delete Template would erase: the template last picked, for as long as the template that stood in the box
    /// then stays there. Nothing else may be erased by it, since the user may not have noticed that another template
    /// came to stand in the box. A damaged one is never current, so it is offered beside the current one.
    struct DeletionOffer {
        QString picked;
        QString inBox;
        bool damaged = false;
    };
    DeletionOffer deletable_;
};

} // namespace yp
