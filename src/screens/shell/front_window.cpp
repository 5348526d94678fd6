#include "screens/shell/front_window.h"

#include <QApplication>
#include <QWidget>

#include <algorithm>

namespace yp {

QWidget* frontWindow()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget* active = QApplication::activeWindow())
        return active;
    const QWidgetList windows = QApplication::topLevelWidgets();
    const auto main = std::ranges::find(windows, "mainWindow", &QObject::objectName);
    return main == windows.end() ? nullptr : *main;
}

} // namespace yp
