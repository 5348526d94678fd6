#include "screens/widgets/layouts.h"

#include "screens/look/shades.h"
#include "screens/widgets/labels.h"

#include <QPainter>

namespace yp {
namespace {

constexpr int panelMargin = 12;

class Panel : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(ruleColour(palette()));
        painter.setBrush(mixed(palette().window().color(), palette().base().color(), 0.5));
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    }
};

template <typename Box>
Box* boxOf(const std::vector<LayoutItem>& items, int spacing)
{
    auto* box = new Box;
    box->setContentsMargins({});
    box->setSpacing(spacing);
    for (const LayoutItem& item : items) {
        if (const auto* widget = std::get_if<QWidget*>(&item.content))
            box->addWidget(*widget, item.share);
        else if (const auto* layout = std::get_if<QLayout*>(&item.content))
            box->addLayout(*layout, item.share);
        else if (const auto* gap = std::get_if<Gap>(&item.content))
            box->addSpacing(gap->pixels);
        else
            box->addStretch(1);
    }
    return box;
}

} // namespace

QHBoxLayout* row(const std::vector<LayoutItem>& items, int spacing)
{
    return boxOf<QHBoxLayout>(items, spacing);
}

QVBoxLayout* column(const std::vector<LayoutItem>& items, int spacing)
{
    return boxOf<QVBoxLayout>(items, spacing);
}

QFormLayout* captioned(const std::vector<std::pair<QString, LayoutItem>>& fields)
{
    auto* form = new QFormLayout;
    form->setContentsMargins({});
    form->setSpacing(controlSpacing);
    for (const auto& [caption, field] : fields) {
        if (const auto* widget = std::get_if<QWidget*>(&field.content)) {
            (*widget)->setAccessibleName(caption);
            form->addRow(label(caption), *widget);
        } else {
            form->addRow(label(caption), std::get<QLayout*>(field.content));
        }
    }
    return form;
}

QWidget* panel(const QString& title, QLayout* content)
{
    auto* frame = new Panel;
    frame->setLayout(title.isEmpty() ? column({content}) : column({heading(title), {content, 1}}));
    frame->layout()->setContentsMargins(panelMargin, panelMargin - 2, panelMargin, panelMargin);
    return frame;
}

const QWidget* enclosingPanel(const QWidget* control)
{
    for (const QWidget* widget = control; widget; widget = widget->parentWidget()) {
        if (dynamic_cast<const Panel*>(widget))
            return widget;
    }
    return control;
}

void setTabChain(const std::vector<QWidget*>& controls)
{
    for (std::size_t i = 1; i < controls.size(); ++i)
        QWidget::setTabOrder(controls[i - 1], controls[i]);
}

} // namespace yp
