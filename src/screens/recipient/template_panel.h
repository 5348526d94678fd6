#pragma once

#include "screens/shell/form.h"

namespace yp {

class MemoBox;
class SamplePicture;
class TemplateTreeView;
class TextBox;
struct TemplateLeaf;

/// Which template prints: the tree, the sample picture and the template box. It keeps the window's caption too.
class TemplatePanel : public QWidget {
public:
    explicit TemplatePanel(Form& form);

    /// Shows the catalogue and the current template as they now stand.
    void refresh();

    // What the buttons `cmdCard` and `cmdDel_svd` do.
    void chooseCardInsert();
    void deleteTemplate();

protected:
    void resizeEvent(QResizeEvent*) override;

private:
    void pick(const TemplateLeaf& leaf);
    void showCaption(bool spacedOut);
    void enable(const QString& button, bool enabled);

    Form& form_;
    TemplateTreeView* tree_;
    SamplePicture* picture_;
    TextBox* name_;
    MemoBox* contents_;
};

} // namespace yp
