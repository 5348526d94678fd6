#include "screens/shell/front_window.h"

#include <QApplication>
#include <QLayout>
#include <QScreen>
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

void showPlaced(QWidget& window)
{
    if (window.isWindow() && !window.isVisible()) {
        // The size that it will have, as showing it would make it.
        window.ensurePolished();
        if (QLayout* layout = window.layout())
            layout->activate();
        if (!window.testAttribute(Qt::WA_Resized))
            window.adjustSize();

        const QWidget* over = window.parentWidget() ? window.parentWidget()->window() : frontWindow();
        if (over == &window)
            over = nullptr;
        const QRect room = (over ? over->screen() : window.screen())->availableGeometry();
        // Until it has been shown, a window has no frame of its own; it will get the one that the others have.
        const QRect outer = over ? over->frameGeometry() : room;
        const QRect inner = over ? over->geometry() : room;
        const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                             outer.bottom() - inner.bottom());

        QRect framed(QPoint(), window.size().grownBy(frame));
        framed.moveCenter(outer.center());
        framed.moveLeft(std::max(room.left(), std::min(framed.left(), room.right() - framed.width() + 1)));
        framed.moveTop(std::max(room.top(), std::min(framed.top(), room.bottom() - framed.height() + 1)));
        // The window itself, not its frame, which window managers place in more than one way.
        window.setGeometry(framed - frame);
    }
    window.show();
}

} // namespace yp
