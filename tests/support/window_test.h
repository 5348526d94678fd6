#pragma once

#include "screens/shell/program.h"
#include "support/session_test.h"

#include <QTest>

#include <deque>

namespace yp::test {

/// Drives the real program, from its start-up on, by the names of its controls. A name is looked up in the window
/// whose script is running, else in the windows that are open, the latest first.
///
/// `store` is a second connection to the program's data, so it sees only what has really been written.
class WindowTest : public InstalledTest {
protected:
    WindowTest();
    ~WindowTest() override;

    /// Starts up, without the splash window unless asked. Start-up clears every recipient's marks.
    void start(Edition gversion = Edition::Professional, bool splash = false);

    /// Starts up in another installation, such as one that has not been started yet.
    void startIn(const Installation& place, Edition gversion = Edition::Professional, bool splash = false);

    /// Exits cleanly and starts again.
    void restart(Edition gversion = Edition::Professional);

    Desktop& desktop() { return program->desktop(); }
    const Session& session() { return desktop().session(); }

    /// The script runs when the next modal window, which must have this name, has opened, and must close it.
    /// Windows that open from within the script are expected from within it, or after it in their order.
    void expectWindow(const QString& name, std::function<void()> script);

    /// Null when no window of that name is open.
    Form* window(const QString& name);

    /// Throws when there is no such control.
    template <typename Widget = QWidget>
    Widget& control(const QString& name)
    {
        return dynamic_cast<Widget&>(findControl(name));
    }

    /// These fail the test when the control is hidden or disabled.
    void click(const QString& name);
    void choose(const QString& optionGroup, int value);

    /// Enters a box and types over what it holds. It keeps the focus, unless that passes on by itself.
    void type(const QString& name, const QString& text);

    /// Sends a key to the control that has the focus.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});

    /// Chooses an entry of the bar in front by its prompts, without their "&".
    void menu(const QStringList& prompts);

    /// What a box, label or button shows.
    QString text(const QString& name);

    /// The name of the control that has the focus.
    QString focus();

    /// Lets the windows catch up.
    void settle();

    /// Saves the front window as <name>.png in the folder that YESTERPRESS_SCREENSHOTS names, if it names one.
    void screenshot(const QString& name);

    /// Every window, as it opens, lies on the screen whole. Content for which the screen has no room scrolls.
    void expectToFit(const Form& form);

    /// Saves, in the same way, the last message box that the program showed, as the real one looks.
    void screenshotLastMessage(const QString& name);

    /// The title that a message box shows in this edition.
    QString titleOf(const Message& message);

    /// For a test that changes a shipped template on purpose. Every other test ends by checking that each shipped
    /// template still in the report folder is, byte for byte, the one that was shipped.
    void allowChangingShippedTemplates() { shippedTemplatesMayChange_ = true; }

    std::unique_ptr<Program> program;

private:
    class ModalWatcher;

    void runScriptFor(Form& form);
    QWidget& findControl(const QString& name);
    QWidget& frontWindow();
    void clickOn(QWidget& widget);

    std::deque<std::pair<QString, std::function<void()>>> expectedWindows_;
    std::unique_ptr<ModalWatcher> watcher_;
    bool shippedTemplatesMayChange_ = false;
};

} // namespace yp::test
