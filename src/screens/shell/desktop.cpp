/*
 * Keeps track of the open forms and moves control between them. A form enters `open_` through
 * open() and leaves it through release(), which closes it but doesn't delete it. Screens and
 * windows beside them are held in `owned_` until discardReleased() deletes them, which waits until
 * no action is running; modal forms belong to their callers. guard() wraps the actions, reports
 * what they throw and schedules that deletion. cleanup() asks the forms to close and ends the
 * event loop when none is left.
 */
#include "screens/shell/desktop.h"

#include "screens/menus/menu_bar.h"
#include "screens/shell/front_window.h"
#include "screens/shell/main_window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScopedValueRollback>
#include <QTimer>

#include <ranges>

namespace yp {

Desktop::Desktop(const Session& session, MainWindow& mainWindow) : session_(session), mainWindow_(mainWindow)
{
    qApp->installEventFilter(this);
}

Desktop::~Desktop() = default;

void Desktop::showScreen(const std::function<std::unique_ptr<Form>()>& make)
{
    if (closing_)
        return;
    if (screen_)
        release(*screen_);

    // `screen_` must be set before open(), which compares the form with it to choose the room it
    // gets.
    Form& form = *owned_.emplace_back(make());
    screen_ = &form;
    mainWindow_.showScreen(form);
    open(form);
}

void Desktop::runModal(Form& form)
{
    if (ended_)
        return;
    QWidget* beneath = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : &mainWindow_;
    Form* returnTo = activeForm();

    form.setParent(beneath, form.windowFlags());
    form.setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    connect(&form, &QDialog::finished, &loop, &QEventLoop::quit);
    open(form);
    // opened() may already have released the form. Its finished signal has then come and gone, and
    // a loop started now would wait for it in vain.
    if (isOpen(&form))
        loop.exec(QEventLoop::DialogExec);
    release(form); // still open if the application itself was told to quit

    // A window beside the screen gets the activation back itself, not the main window beneath the
    // dialog. isOpen() comes first because it only compares pointers, and `returnTo` may be null
    // or released by now.
    const bool fromBeside = isOpen(returnTo) && returnTo != screen_ && !returnTo->isModal();
    (fromBeside ? returnTo : beneath)->activateWindow();
    reactivate(returnTo);
}

void Desktop::openBeside(std::unique_ptr<Form> form)
{
    // Goes through a copy, since release() erases from `open_`.
    for (Form* other : std::vector(open_)) {
        if (other->objectName() == form->objectName())
            release(*other);
    }
    form->setParent(&mainWindow_, form->windowFlags());
    open(*owned_.emplace_back(std::move(form)));
}

void Desktop::open(Form& form)
{
    // Listed before opened() runs, so that opened() can release the form again; reactivate() then
    // finds it closed and does nothing.
    open_.push_back(&form);
    form.fitInto(&form == screen_ ? mainWindow_.roomForScreen() : mainWindow_.roomForWindow());
    showPlaced(form);
    form.activateWindow();
    guard([&] { form.opened(); });
    reactivate(&form);
}

void Desktop::release(Form& form)
{
    // Erasing first makes a second call harmless, including one made from released() or during
    // done().
    if (std::erase(open_, &form) == 0)
        return;
    // Has to be worked out before `screen_` is cleared, or a screen would pass for a window beside
    // it. For modal forms runModal() restores the activation.
    const bool wasBeside = &form != screen_ && !form.isModal();
    if (&form == screen_)
        screen_ = nullptr;

    guard([&] { form.released(); });
    form.done(QDialog::Accepted);
    if (wasBeside) {
        mainWindow_.activateWindow();
        reactivate(screen_);
    }
}

void Desktop::reactivate(Form* form)
{
    if (isOpen(form) && !closing_)
        guard([&] { form->activate(); });
}

bool Desktop::isOpen(const Form* form) const
{
    return std::ranges::find(open_, form) != open_.end();
}

Form* Desktop::activeForm() const
{
    // The newest modal form wins. A window beside the screen counts only while it is the active
    // window; otherwise the screen is meant, which may be null.
    for (Form* form : open_ | std::views::reverse) {
        if (form->isModal() || (form->isWindow() && form == QApplication::activeWindow()))
            return form;
    }
    return screen_;
}

void Desktop::runButton(const QString& name)
{
    if (Form* form = activeForm())
        form->runButton(name);
}

void Desktop::installMenuBar(const MenuBar& bar)
{
    if (mainWindow_.menuBarName() != bar.name)
        mainWindow_.replaceMenuBar(buildMenuBar(bar, [this](const Form::Action& action) { guard(action); }));
}

void Desktop::guard(const Form::Action& action)
{
    const QScopedValueRollback running(runningActions_, runningActions_ + 1);
    try {
        action();
    } catch (const std::exception& error) {
        errorhandle(session_.prompts(), session_.gversion, error);
    }
    // The count is still raised here, so 1 means the outermost action. If a button in a dialog
    // runs an action while the one that opened the dialog waits, the count goes from 1 to 2, and
    // only the end of the outer action schedules the deletion.
    if (runningActions_ == 1)
        QTimer::singleShot(0, this, [this] { discardReleased(); });
}

void Desktop::discardReleased()
{
    // While an action runs, the window or menu that started it may still be on the stack.
    if (runningActions_ > 0)
        return;
    std::erase_if(owned_, [this](const std::unique_ptr<Form>& form) { return !isOpen(form.get()); });
    mainWindow_.discardReplacedMenuBars();
}

bool Desktop::ReleaseForms()
{
    // queryUnload() may open or release forms, so this goes through a copy, newest first, and asks
    // isOpen() again each time.
    const std::vector<Form*> forms = open_;
    for (Form* form : forms | std::views::reverse) {
        if (isOpen(form) && form->queryUnload())
            release(*form);
        else if (isOpen(form) && form->isModal())
            break; // the windows beneath it are waiting for its answer
    }
    return open_.empty();
}

void Desktop::cleanup()
{
    if (closing_)
        return;
    closing_ = true;
    guard([this] { ended_ = ReleaseForms(); });
    // A refusal clears `closing_`, so that screens can be opened again and a later cleanup() can
    // ask anew.
    closing_ = ended_;
    if (!ended_)
        return;
    mainWindow_.hide();
    if (inEventLoop_)
        QCoreApplication::exit();
}

void Desktop::runUntilEnded()
{
    const QScopedValueRollback running(inEventLoop_, true);
    // cleanup() may have run before the loop started, when there was nothing to exit.
    if (!ended_)
        QApplication::exec();
}

QIcon Desktop::windowIcon(const QString& file) const
{
    return QIcon(pathIn(session_.folder.bmpp(), file));
}

bool Desktop::eventFilter(QObject* watched, QEvent* event)
{
    if ((event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride) || !watched->isWidgetType())
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() != Qt::ControlModifier || (key->key() != Qt::Key_E && key->key() != Qt::Key_Q))
        return false;
    if (event->type() == QEvent::ShortcutOverride)
        return true; // no box may claim these keys: a menu entry that has one takes it, and it never becomes Esc
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // The Esc sent here passes through this filter too, but has no Ctrl modifier and so goes on to
    // the widget.
    QApplication::sendEvent(watched, &escape);
    return true;
}

void showForTheUser(Prompts& prompts, const Error& error)
{
    prompts.clearNotice();
    prompts.show({error.forTheUser(), {}, Message::Icon::Exclamation});
}

void errorhandle(Prompts& prompts, Edition gversion, const std::exception& error)
{
    if (const auto* known = dynamic_cast<const Error*>(&error); known && known->isForTheUser())
        return showForTheUser(prompts, *known);
    const QString introduction = gversion == Edition::Card
                                     ? ""
                                     : "Some unexpected error has occured in the application. \n"
                                       "Please note the below error and contact Quillory and report the same\n\n";
    prompts.clearNotice();
    prompts.alert(introduction + QString::fromUtf8(error.what()), "Error");
}

} // namespace yp
