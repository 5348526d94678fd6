#include "screens/widgets/option_group.h"

#include "screens/widgets/layouts.h"

#include <QRadioButton>

#include <algorithm>

namespace yp {

OptionGroup::OptionGroup(const QString& objectName, const QStringList& captions, Qt::Orientation orientation)
{
    setObjectName(objectName);
    std::vector<LayoutItem> options;
    for (const QString& caption : captions) {
        auto* option = new QRadioButton(caption);
        options.emplace_back(option);
        group_.addButton(option, static_cast<int>(options.size()));
    }
    if (orientation == Qt::Vertical)
        setLayout(column(options, controlSpacing / 2));
    else
        setLayout(row(options));
}

int OptionGroup::value() const
{
    return std::max(group_.checkedId(), 0);
}

void OptionGroup::setValue(int value)
{
    const bool isTabStop = std::ranges::any_of(
        group_.buttons(), [](const QAbstractButton* button) { return button->focusPolicy() & Qt::TabFocus; });
    group_.setExclusive(false); // an exclusive group never lets go of its last choice
    for (QAbstractButton* button : group_.buttons()) {
        button->setChecked(group_.id(button) == value);
        if (isTabStop) // Tab arrives at the chosen option, from either side
            button->setFocusPolicy(button->isChecked() || !option(value) ? Qt::StrongFocus : Qt::ClickFocus);
    }
    group_.setExclusive(true);
}

void OptionGroup::arrange(QLayout* arrangement)
{
    delete layout();
    setLayout(arrangement);
}

void OptionGroup::onChosen(std::function<void(int)> chosen)
{
    connect(&group_, &QButtonGroup::idClicked, this, std::move(chosen));
}

} // namespace yp
