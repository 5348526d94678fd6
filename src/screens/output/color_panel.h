#pragma once

#include "report/chart.h"
#include "screens/shell/form.h"

class QLabel;

namespace yp {

/// The colours of one chart, as swatches that open the colour dialog.
class ColorPanel : public QWidget {
public:
    /// It starts hidden. Its Close button hides it again and hands over the colours.
    ColorPanel(Form& form, std::function<void(const ChartColors&)> closed);

    void open(const QString& templateName, const ChartColors& colors);

private:
    void showColors();

    ChartColors colors_;
    QLabel* templateName_;
    std::vector<QPushButton*> swatches_;
};

} // namespace yp
