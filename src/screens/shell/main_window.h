#pragma once

#include <QWidget>

#include <functional>

class QLabel;
class QMenuBar;
class QVBoxLayout;

namespace yp {

/// The program's one main window: a menu bar over a grey work area, with the current screen at its centre.
class MainWindow : public QWidget {
public:
    /// A request to close the window only runs the handler, which may hide it.
    MainWindow(const QString& caption, std::function<void()> closeHandler);

    /// The screen is shown under its caption, as large as the room and its own maximum size allow.
    void showScreen(QWidget& screen);

    /// The room that its screen has for a window of the program, inside the frame that the window system gives it.
    QSize roomForWindow() const;

    /// The room for a screen, once the main window fills its own screen.
    QSize roomForScreen() const;

    QMenuBar* menuBar() const;
    QString menuBarName() const;

    /// The bar that gives way is only hidden, since one of its entries may be running.
    void replaceMenuBar(QMenuBar* bar);
    void discardReplacedMenuBars();

protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent*) override;

private:
    QWidget* frame_;
    QLabel* screenCaption_;
    QVBoxLayout* screenPlace_;
    std::function<void()> closeHandler_;
};

} // namespace yp
