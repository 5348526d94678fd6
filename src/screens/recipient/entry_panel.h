#pragma once

#include "screens/shell/form.h"

namespace yp {

class DateBox;
class OptionGroup;
class TextBox;

/// Who the page is for and what it commemorates: the typed-in recipient, the occasion and its milestone.
class EntryPanel : public QWidget {
public:
    /// `changed` is called when the occasion has changed or a recipient was saved.
    EntryPanel(Form& form, Form::Action changed);

    /// Shows the occasion, the milestone and any date that another window has changed. Unchecked typing stays.
    void refresh();

private:
    void layOut();
    void connectFields();
    void choose(Occasion occasion);
    void save();
    void showTyped();
    bool checkDate(Occasion occasion);
    DateBox* dateBox(Occasion occasion) const;
    bool eventFilter(QObject* watched, QEvent* event) override;

    Form& form_;
    Form::Action changed_;
    const bool basic_;
    TextBox* person_;
    TextBox* email_;
    OptionGroup* occasions_;
    DateBox* birthDate_;
    DateBox* anniversary_;
    DateBox* ownDate_;
    TextBox* description_;
    TextBox* milestone_;
    QPushButton* pickMilestone_;
    QPushButton* save_;
    TypedRecipient shown_; ///< what the date boxes stood for when they were last checked or set
};

} // namespace yp
