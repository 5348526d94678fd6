#pragma once

#include "screens/shell/form.h"
#include "screens/widgets/option_group.h"
#include "screens/widgets/text_boxes.h"

#include <vector>

namespace yp {

/// The boxes of the record editor: the screen's copy of one recipient.
class RecordFields : public QWidget {
public:
    explicit RecordFields(Form& form);

    /// Shows a recipient, with first and last name as they follow from the full name.
    void load(const Recipient& recipient);

    /// The recipient with what the boxes hold. Its gender stays unless an option is chosen.
    Recipient appliedTo(Recipient recipient) const;

    void showGender(const QString& gender);
    void focusName() { txtRcpt_name_->setFocus(); }

private:
    TextBox* textBox(const QString& name, QString Recipient::*field);
    DateBox* dateBox(const QString& name, QDate Recipient::*field);
    QWidget* personPanel();
    QWidget* datesPanel();
    QWidget* addressPanel();
    QWidget* phonePanel();
    void splitFullName();

    Form& form_;
    std::vector<std::pair<TextBox*, QString Recipient::*>> texts_;
    std::vector<std::pair<DateBox*, QDate Recipient::*>> dates_;
    TextBox* txtRcpt_name_ = textBox("txtRcpt_name", &Recipient::rcpt_name);
    TextBox* txtF_name_ = textBox("txtF_name", &Recipient::f_name);
    TextBox* txtL_name_ = textBox("txtL_name", &Recipient::l_name);
    OptionGroup* genderoption_;
    MemoBox* edtComments_ = new MemoBox("edtComments");
};

} // namespace yp
