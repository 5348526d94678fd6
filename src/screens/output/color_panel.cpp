#include "screens/output/color_panel.h"

#include "screens/widgets/labels.h"
#include "screens/widgets/layouts.h"

#include <QPainter>

namespace yp {
namespace {

struct Swatch {
    int slot;
    const char* caption;
    QColor ChartColors::*color;
};

constexpr Swatch offered[] = {
    {1, "Plot Area", &ChartColors::plotArea},
    {2, "Chart Area", &ChartColors::chartArea},
    {4, "Marker Border", &ChartColors::birthdayBarBorder},
    {6, "Title Font ", &ChartColors::captionText},
    {7, "Title", &ChartColors::captionFill},
    {8, "Series", &ChartColors::bars},
};

constexpr QSize swatchSize(56, 20);

QPixmap sampleOf(const QColor& color, const QWidget& button)
{
    QPixmap sample(swatchSize * button.devicePixelRatio());
    sample.setDevicePixelRatio(button.devicePixelRatio());
    sample.fill(color);
    QPainter painter(&sample);
    painter.setPen(button.palette().mid().color());
    painter.drawRect(QRectF({}, swatchSize).adjusted(0.5, 0.5, -0.5, -0.5));
    return sample;
}

} // namespace

ColorPanel::ColorPanel(Form& form, std::function<void(const ChartColors&)> closed) : templateName_(heading({}))
{
    setObjectName("cntColor");
    QHBoxLayout* line = row({});
    for (const Swatch& swatch : offered) {
        QPushButton* button = form.button(QString("cmdColor%1").arg(swatch.slot), {}, [this, &form, &swatch] {
            QColor& color = colors_.*swatch.color;
            color = form.prompts().chooseColor(color).value_or(color);
            showColors();
        });
        button->setIconSize(swatchSize);
        button->setAccessibleName(swatch.caption);
        QLabel* caption = label(swatch.caption);
        caption->setAlignment(Qt::AlignCenter);
        line->addLayout(column({button, caption}, 4), 1);
        swatches_.push_back(button);
    }

    QPushButton* close = form.button("cmdCloseColor", "Close", [this, closed = std::move(closed)] {
        hide();
        closed(colors_);
    });
    line->addSpacing(controlSpacing);
    line->addLayout(column({close, stretch}));
    setLayout(column({panel({}, column({templateName_, line}))}));
    hide();
}

void ColorPanel::open(const QString& templateName, const ChartColors& colors)
{
    colors_ = colors;
    templateName_->setText(templateName);
    showColors();
    show();
    swatches_.front()->setFocus();
}

void ColorPanel::showColors()
{
    for (std::size_t i = 0; i < swatches_.size(); ++i)
        swatches_[i]->setIcon(sampleOf(colors_.*offered[i].color, *swatches_[i]));
}

} // namespace yp
