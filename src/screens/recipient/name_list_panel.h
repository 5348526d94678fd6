#pragma once

#include "screens/shell/form.h"

class QLabel;

namespace yp {

class NameListModel;
class OptionGroup;

/// The name list with its order, its count and the buttons that work on it.
class NameListPanel : public QWidget {
public:
    explicit NameListPanel(Form& form);

    /// Reads the list, its order and its count again.
    void refresh();

    /// Lets Delete be pressed only while a name is marked.
    void offerDelete();

private:
    QLayout* makeButtons();
    void showCount();
    void toggle(int row);
    void markAll(bool picked);
    void search();
    void deleteMarked();
    void printList();

    Form& form_;
    NameListModel* model_;
    QLabel* count_;
    OptionGroup* order_;
    QAbstractButton* delete_ = nullptr;
    int tot_rec = 0; ///< marked names in the list
    QLabel* criterion_;
};

} // namespace yp
