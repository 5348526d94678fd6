/*
 * Drives the program's windows as a user would and checks forms as they open. An event filter on
 * the application notes the forms shown and, for a modal one, posts runScriptFor(), which plays
 * the next expected script inside that form's own event loop. So expectWindow() has to come before
 * the action that opens the form, and in the order of opening. The helpers that click, type and
 * read look controls up among the open forms, and those that act let the event loop settle
 * afterwards.
 */
#include "support/window_test.h"

#include "screens/look/look.h"
#include "screens/shell/dialog_prompts.h"
#include "screens/widgets/option_group.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QFileInfo>
#include <QLayout>
#include <QMenuBar>
#include <QTimer>

#include <filesystem>
#include <ranges>

namespace yp::test {

/// Notes the windows that open, and starts the script of a modal one once its event loop runs.
class WindowTest::ModalWatcher : public QObject {
public:
    explicit ModalWatcher(WindowTest& test) : test_(test) { qApp->installEventFilter(this); }

    /// Those that are open, the latest last.
    std::vector<Form*> forms() const
    {
        std::vector<Form*> open;
        // A QPointer turns null when its form is deleted; forms that are merely hidden stay in the
        // list and are passed over.
        for (const QPointer<Form>& form : shown_) {
            if (form && form->isVisible())
                open.push_back(form);
        }
        return open;
    }

private:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Spontaneous show events come from the window system, as when a minimised window is
        // restored, and do not count as opening.
        auto* form = event->type() == QEvent::Show && !event->spontaneous() ? dynamic_cast<Form*>(watched) : nullptr;
        if (form) {
            // A form shown again moves to the end, so the list has no duplicates and runs in the
            // order of the latest showing.
            shown_.removeAll(form);
            shown_ << form;
            // The filter sees the event before the form does, so the check waits for the event
            // loop. It is posted ahead of the script, which is expected to close the form. With
            // the form as context, a call is dropped if the form is deleted first.
            QTimer::singleShot(0, form, [this, form] { test_.expectToFit(*form); });
            if (form->isModal())
                QTimer::singleShot(0, form, [this, form] { test_.runScriptFor(*form); });
        }
        return false;
    }

    WindowTest& test_;
    QList<QPointer<Form>> shown_;
};

WindowTest::WindowTest() : watcher_(std::make_unique<ModalWatcher>(*this))
{
    applyLook(*qApp);
}

namespace {

/// The shipped templates that the report folder holds but that differ from the ones the build made. A template the
/// test deleted is not among them.
QStringList changedShippedTemplates(const QString& reportFolder)
{
    const QString shipped = ProgramFolder(builtProgramFolder()).newdata();
    QStringList changed;
    for (const QString& name : listFiles(shipped, "*.fr?")) {
        const QString original = shipped + '/' + name;
        const QString inFolder = reportFolder + '/' + name;
        // With an error code, equivalent() gives false instead of throwing, and the contents are
        // then compared.
        std::error_code unreadable;
        if (!QFileInfo::exists(inFolder) ||
            std::filesystem::equivalent(original.toStdString(), inFolder.toStdString(), unreadable))
            continue; // still the link to it that the installation made
        if (readFile(inFolder) != readFile(original))
            changed << name;
    }
    return changed;
}

} // namespace

WindowTest::~WindowTest()
{
    // A failure added in a fixture's destructor still counts for its test, so a script that was
    // never played makes the test fail.
    for (const auto& [name, script] : expectedWindows_)
        ADD_FAILURE() << "The window " << name << " never opened.";
    if (!shippedTemplatesMayChange_) {
        for (const QString& name : changedShippedTemplates(folder.rpts()))
            ADD_FAILURE() << "The shipped template " << name << " was changed.";
    }
}

void WindowTest::start(Edition gversion, bool splash)
{
    startIn(*this, gversion, splash);
}

void WindowTest::startIn(const Installation& place, Edition gversion, bool splash)
{
    // The old program is destroyed before the state handed to it is reset and before the next one
    // is built. The splash setting has to follow the reset, which would wipe it.
    program.reset();
    state = {};
    state.window.show_strt = splash;
    program = std::make_unique<Program>(gversion, place.folder, place.home.path(), ports(), state);
    if (!program->start())
        throw Error("The program did not start.");
    program->mainWindow().showNormal();
    program->mainWindow().resize(1100, 760);
    program->mainWindow().activateWindow();
    settle();
}

void WindowTest::restart(Edition gversion)
{
    desktop().cleanup();
    program->shutDown();
    // The home and program folder stay the same, so what the earlier run stored is found again,
    // while the state starts anew.
    start(gversion);
}

void WindowTest::expectWindow(const QString& name, std::function<void()> script)
{
    expectedWindows_.emplace_back(name, std::move(script));
}

void WindowTest::runScriptFor(Form& form)
{
    if (!form.isVisible())
        return;
    // Only the front of the queue is compared. A window that opens out of turn fails the test and
    // leaves the queue as it was.
    if (expectedWindows_.empty() || expectedWindows_.front().first != form.objectName()) {
        ADD_FAILURE() << "Unexpected window " << form.objectName();
    } else {
        const std::function<void()> script = std::move(expectedWindows_.front().second);
        // Taken off before the script runs, since the script may open another modal form, whose
        // own script then has to be at the front.
        expectedWindows_.pop_front();
        // This is called from Qt's event loop, which exceptions must not pass through, so they
        // become test failures here.
        try {
            settle();
            script();
        } catch (const std::exception& failure) {
            ADD_FAILURE() << "In " << form.objectName() << ": " << failure.what();
        }
        EXPECT_FALSE(form.isVisible()) << form.objectName() << " was left open.";
    }
    form.release();
}

void WindowTest::expectToFit(const Form& form)
{
    if (!form.isVisible())
        return;
    const QRect room = form.screen()->availableGeometry();
    const auto size = [](QSize size) { return QString("%1 by %2").arg(size.width()).arg(size.height()); };
    if (form.isWindow()) {
        // The window system places it; what it must leave possible is a place where it is seen whole.
        const QRect place = form.frameGeometry();
        // On a 1280 by 720 screen, a frame of 1000 by 700 at 400, 100 passes although it hangs
        // over the edge, since it could be moved. At 400, -20 it fails, because its top left
        // corner lies outside.
        EXPECT_TRUE(place.width() <= room.width() && place.height() <= room.height() && room.contains(place.topLeft()))
            << form.objectName() << " takes " << size(place.size()) << " at " << place.x() << ", " << place.y()
            << " of " << size(room.size());
    } else {
        // A screen lies in the main window, which must be able to shrink to the screen.
        const QSize least = program->mainWindow().minimumSize();
        EXPECT_TRUE(least.width() <= room.width() && least.height() <= room.height())
            << form.objectName() << " needs a main window of " << size(least) << " on " << size(room.size());
    }
}

Form* WindowTest::window(const QString& name)
{
    const std::vector<Form*> forms = watcher_->forms();
    const auto found = std::ranges::find(forms, name, &QObject::objectName);
    return found == forms.end() ? nullptr : *found;
}

QWidget& WindowTest::findControl(const QString& name)
{
    const std::vector<Form*> forms = watcher_->forms();
    // The latest form is searched first. The search stops at a modal one, because a user cannot
    // reach the forms behind it.
    for (Form* form : forms | std::views::reverse) {
        if (auto* found = form->findChild<QWidget*>(name))
            return *found;
        if (form->isModal())
            break;
    }
    throw Error("There is no control " + name);
}

QWidget& WindowTest::frontWindow()
{
    const std::vector<Form*> forms = watcher_->forms();
    // A form that lies inside the main window gives the main window here.
    return forms.empty() ? program->mainWindow() : *forms.back()->window();
}

void WindowTest::clickOn(QWidget& widget)
{
    EXPECT_TRUE(widget.isVisible() && widget.isEnabled()) << widget.objectName() << " cannot be clicked.";
    widget.activateWindow();
    settle();

    // A check box or option takes clicks on its mark and text only; a text area takes them on its viewport.
    const auto* button = qobject_cast<QAbstractButton*>(&widget);
    const auto* area = qobject_cast<QAbstractScrollArea*>(&widget);
    // A null point makes QTest click the middle of the widget. A check box 20 pixels high is
    // clicked at 8, 10, on its mark.
    const QPoint place = button && button->isCheckable() ? QPoint(8, widget.height() / 2) : QPoint();
    QTest::mouseClick(area ? area->viewport() : &widget, Qt::LeftButton, {}, place);
    settle();
}

void WindowTest::click(const QString& name)
{
    clickOn(control(name));
}

void WindowTest::choose(const QString& optionGroup, int value)
{
    clickOn(*control<OptionGroup>(optionGroup).option(value));
}

void WindowTest::type(const QString& name, const QString& text)
{
    QWidget& box = control(name);
    clickOn(box);
    // This leaves type() alone: nothing is typed into the wrong box, but the calling test goes on.
    ASSERT_EQ(box.window()->focusWidget(), &box) << name << " did not get the focus.";

    // Clears the earlier text first, so typing an empty text just empties the box.
    QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&box, Qt::Key_Backspace);
    for (const QChar c : text) {
        // Qt's key codes for letters are their capitals' Unicode values: "a" is sent as Key_A,
        // while the text sent along keeps the small letter.
        const Qt::Key key = c == '\n' ? Qt::Key_Return : Qt::Key(c.toUpper().unicode());
        QTest::sendKeyEvent(QTest::Click, &box, key, QString(c), Qt::NoModifier);
    }
    settle();
}

void WindowTest::press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QWidget& front = frontWindow();
    // When nothing in the window has the focus, the window itself gets the key.
    QTest::keyClick(front.focusWidget() ? front.focusWidget() : &front, key, modifiers);
    settle();
}

void WindowTest::menu(const QStringList& prompts)
{
    // A modal window is served by the menu bar in its own layout, if it has one; otherwise the
    // main window's bar is used.
    auto* carried = frontWindow().isModal() ? qobject_cast<QMenuBar*>(frontWindow().layout()->menuBar()) : nullptr;
    QWidget* owner = carried ? carried : program->mainWindow().menuBar();
    if (!carried)
        program->mainWindow().activateWindow();
    settle();

    QAction* entry = nullptr;
    // Each prompt is looked up one level deeper: the first in the bar, the second in the menu that
    // the first opens. An entry without a menu leaves no owner, so a further prompt finds nothing
    // and throws. The list must hold at least one prompt.
    for (const QString& prompt : prompts) {
        const QList<QAction*> entries = owner ? owner->actions() : QList<QAction*>();
        const auto found = std::ranges::find(entries, prompt, [](QAction* each) { return each->text().remove('&'); });
        if (found == entries.end())
            throw Error("There is no menu entry " + prompt);
        entry = *found;
        owner = QMenu::menuInAction(entry);
    }
    entry->trigger();
    settle();
}

QString WindowTest::text(const QString& name)
{
    const QWidget& widget = control(name);
    // Multi-line editors have a plainText property. On other widgets it is invalid, and text is
    // read instead.
    const QVariant lines = widget.property("plainText");
    return (lines.isValid() ? lines : widget.property("text")).toString();
}

QString WindowTest::focus()
{
    const QWidget* focused = frontWindow().focusWidget();
    return focused ? focused->objectName() : QString();
}

void WindowTest::settle()
{
    // Handling events can post new ones, which a later round picks up.
    for (int round = 0; round < 3; ++round)
        QCoreApplication::processEvents();
}

void WindowTest::screenshot(const QString& name)
{
    // Pictures are taken only when this variable names a folder, so ordinary runs write none.
    const QString folder = qEnvironmentVariable("YESTERPRESS_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    settle();
    makeFolder(folder);
    frontWindow().grab().save(pathIn(folder, name + ".png"));
}

void WindowTest::screenshotLastMessage(const QString& name)
{
    const QString folder = qEnvironmentVariable("YESTERPRESS_SCREENSHOTS");
    if (folder.isEmpty() || prompts.messages.empty())
        return;
    makeFolder(folder);
    // Posted before the box is shown, so that it runs while the box is open, takes the picture and
    // closes the box again.
    QTimer::singleShot(0, qApp, [&] {
        QWidget* box = QApplication::activeModalWidget();
        box->grab().save(pathIn(folder, name + ".png"));
        box->close();
    });
    DialogPrompts(gctitle(session().gversion)).show(prompts.messages.back());
}

QString WindowTest::titleOf(const Message& message)
{
    return DialogPrompts(gctitle(session().gversion)).titleOf(message);
}

} // namespace yp::test
