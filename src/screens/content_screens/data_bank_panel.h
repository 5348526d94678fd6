#pragma once

#include "core/fill/data_bank.h"

#include <QWidget>

namespace yp {

class Form;

/// The sixteen topic buttons of a card screen. They begin disabled; the one that was pressed last is bold.
class DataBankPanel : public QWidget {
public:
    DataBankPanel(Form& form, const std::function<void(const Topic&)>& chosen);

    /// Enables the topics that a slot of this size has room for, and no others.
    void enableFor(SlotSize size);
    void the_disable();

    /// Makes bold the first topic whose default heading a slot's heading begins with, and no other.
    void SetBtnBold(const QString& heading);

    /// That of the slot's own topic where it has one, else the first, which fits any slot.
    QWidget* currentButton() const;

    const std::vector<QWidget*>& buttons() const { return buttons_; }

private:
    void UnBoldBtn();

    std::vector<QWidget*> buttons_;
};

} // namespace yp
