#pragma once

#include "core/catalogue/design_copy.h"
#include "screens/content_screens/card_layouts.h"
#include "screens/content_screens/content_screen.h"

namespace yp {

class DataBankPanel;
struct Topic;

/// The card information screen of any layout: the insert's two sides, and the data bank that fills their slots.
class CardScreen : public ContentScreen {
public:
    CardScreen(Desktop& desktop, const CardLayout& layout);

    void opened() override;
    void released() override;
    void editMessage() override;

private:
    struct SlotView {
        QString variable;
        PaperText* heading;
        PaperText* box;
    };

    void buildInsert(const CardLayout& layout);
    QLayout* buildSlots(const CardLayout& layout, CardSlot::Side side);
    QLayout* buildControls(const CardLayout& layout);

    void refresh() override;
    QWidget* otherPane() const override;
    void enterSlot(const QString& variable);
    void enterMessageLine();
    void chooseTopic(const Topic& topic);
    void leave();

    DesignCopy design_;
    QString location_; ///< the variable of the slot being worked on; empty when there is none
    std::vector<SlotView> slots_;
    Paper* insert_ = nullptr;
    PaperText* messageLine_ = nullptr;
    DataBankPanel* dataBank_ = nullptr;
    QWidget* messageButton_ = nullptr;
    QWidget* closeButton_ = nullptr;
};

} // namespace yp
