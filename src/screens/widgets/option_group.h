#pragma once

#include <QButtonGroup>
#include <QWidget>

#include <functional>

namespace yp {

/// Radio buttons, numbered from 1.
class OptionGroup : public QWidget {
public:
    OptionGroup(const QString& objectName, const QStringList& captions, Qt::Orientation orientation = Qt::Vertical);

    /// 0 while none is chosen.
    int value() const;

    /// Shows a value without counting as a choice. 0 chooses none.
    void setValue(int value);

    QAbstractButton* option(int value) const { return group_.button(value); }

    /// Replaces the plain row or column by a layout that holds the options among other controls.
    void arrange(QLayout* arrangement);

    /// Called with the value whenever the user picks an option, even the one that is chosen.
    void onChosen(std::function<void(int)> chosen);

private:
    QButtonGroup group_;
};

} // namespace yp
