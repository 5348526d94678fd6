#pragma once

#include "screens/recipient/controls.h"

namespace yp {

class TextBox;

/// The panel `cntTitle`, on which the three patterns of the title line are edited. Each is stored when its box is left.
class TitlePanel : public FloatingPanel {
public:
    /// Restores the defaults if the milestone's pattern is empty.
    explicit TitlePanel(Form& form);

    void edit();

private:
    TextBox* patternBox(const QString& name, QString Settings::*pattern);
    void restoreDefaults();
    void showPatterns();

    Form& form_;
    std::vector<std::pair<TextBox*, QString Settings::*>> boxes_;
};

} // namespace yp
