#pragma once

#include <QBoxLayout>
#include <QFormLayout>
#include <QWidget>

#include <variant>
#include <vector>

// Layouts written as they read: column({title, row({box, stretch, button})}).
namespace yp {

inline constexpr int windowMargin = 18;
inline constexpr int controlSpacing = 8;

struct Stretch {};
inline constexpr Stretch stretch;

struct Gap {
    int pixels = controlSpacing;
};

struct LayoutItem {
    LayoutItem(QWidget* widget, int share = 0) : content(widget), share(share) {}
    LayoutItem(QLayout* layout, int share = 0) : content(layout), share(share) {}
    LayoutItem(Stretch) : content(stretch) {}
    LayoutItem(Gap gap) : content(gap) {}

    std::variant<QWidget*, QLayout*, Stretch, Gap> content;
    int share = 0; ///< of the room to spare
};

QHBoxLayout* row(const std::vector<LayoutItem>& items, int spacing = controlSpacing);
QVBoxLayout* column(const std::vector<LayoutItem>& items, int spacing = controlSpacing);

/// Captions beside their fields. A caption is also its field's accessible name.
QFormLayout* captioned(const std::vector<std::pair<QString, LayoutItem>>& fields);

/// A framed group of controls, under a heading unless the title is empty.
QWidget* panel(const QString& title, QLayout* content);

/// The panel that holds a control, or the control itself where none does.
const QWidget* enclosingPanel(const QWidget* control);

/// Lets Tab visit the controls in this order.
void setTabChain(const std::vector<QWidget*>& controls);

} // namespace yp
