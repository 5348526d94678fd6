#pragma once

#include <QKeySequence>
#include <QString>

#include <functional>
#include <vector>

class QMenuBar;

namespace yp {

/// A pad, an entry or a submenu; with no prompt, a separator.
struct MenuEntry {
    QString prompt; ///< "&" stands before the access key
    std::function<void()> action;
    std::vector<MenuEntry> entries;
    QKeySequence key; ///< runs the entry, or opens the pad
    QString status;
    std::function<bool()> enabled; ///< asked when its menu opens and before it runs; always, if unset
};

inline MenuEntry separator()
{
    return {};
}

inline MenuEntry submenu(const QString& prompt, std::vector<MenuEntry> entries, const QString& status = {})
{
    return {.prompt = prompt, .entries = std::move(entries), .status = status};
}

struct MenuBar {
    QString name;
    std::vector<MenuEntry> pads;
};

/// Makes the widget. `run` is handed the action of each entry that the user chooses.
QMenuBar* buildMenuBar(const MenuBar& bar, const std::function<void(const std::function<void()>&)>& run);

} // namespace yp
