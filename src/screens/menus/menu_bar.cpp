#include "screens/menus/menu_bar.h"

#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

namespace yp {
namespace {

using Runner = std::function<void(const std::function<void()>&)>;

void addEntry(QMenu& menu, const MenuEntry& entry, const Runner& run)
{
    QAction* action = menu.addAction(entry.prompt);
    action->setShortcut(entry.key);
    action->setStatusTip(entry.status);
    QObject::connect(action, &QAction::triggered, action, [entry, run] {
        if (entry.action && (!entry.enabled || entry.enabled()))
            run(entry.action);
    });
    if (entry.enabled) {
        // Greyed only while it can be seen, so that its key never waits for the menu to be opened.
        QObject::connect(&menu, &QMenu::aboutToShow, action, [action, entry] { action->setEnabled(entry.enabled()); });
        QObject::connect(&menu, &QMenu::aboutToHide, action, [action] { action->setEnabled(true); });
    }
}

void fillMenu(QMenu& menu, const MenuEntry& owner, const Runner& run)
{
    menu.menuAction()->setStatusTip(owner.status);
    menu.setSeparatorsCollapsible(true);
    for (const MenuEntry& entry : owner.entries) {
        if (entry.prompt.isEmpty())
            menu.addSeparator();
        else if (entry.entries.empty())
            addEntry(menu, entry, run);
        else
            fillMenu(*menu.addMenu(entry.prompt), entry, run);
    }
}

} // namespace

QMenuBar* buildMenuBar(const MenuBar& bar, const Runner& run)
{
    auto* widget = new QMenuBar;
    widget->setObjectName(bar.name);
    for (const MenuEntry& pad : bar.pads) {
        QMenu* menu = widget->addMenu(pad.prompt);
        fillMenu(*menu, pad, run);
        if (!pad.key.isEmpty())
            new QShortcut(pad.key, widget, widget, [widget, menu] { widget->setActiveAction(menu->menuAction()); });
    }
    return widget;
}

} // namespace yp
