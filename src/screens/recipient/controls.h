#pragma once

#include "screens/shell/form.h"

// Small pieces that the panels of the Recipient window share.
namespace yp {

inline constexpr auto turnBackTip = "Turn back the clock to relive an Earlier Birthday/Anniversary Celebrations";

/// Gives a control its tooltip, which is also its accessible name.
template <typename Widget>
Widget* described(const QString& toolTip, Widget* widget)
{
    widget->setToolTip(toolTip);
    widget->setAccessibleName(toolTip);
    return widget;
}

/// Makes a button no wider than its caption needs, in smaller type.
QPushButton* compact(QPushButton* button);

void useSmallType(QWidget* widget);

/// Takes controls out of the tab order.
void passOverByTab(const std::vector<QWidget*>& controls);

/// Moves the focus to a control of the window.
void focusOn(Form& window, const QString& control);

/// A panel that lies over the window's other controls, which stay usable. It is hidden at first, and by Esc.
class FloatingPanel : public QWidget {
public:
    FloatingPanel(Form& form, const QString& name, int width, Qt::Alignment place);

    /// With the button `cmdCross`, which hides it again, beside the title.
    void setClosableContent(const QString& title, QLayout* content);
    void setContent(QLayout* content);

    void present();
    void dismiss();

protected:
    void paintEvent(QPaintEvent*) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void takePlace();

    Form& form_;
    Qt::Alignment place_;
};

} // namespace yp
