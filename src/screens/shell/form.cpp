/*
 * Gives the program's windows their common behaviour: buttons, keys, size and closing. onClick()
 * stores a button's action under its object name, so a click and runButton() take the same path
 * through act(), which first commits the field being edited and then runs the action under the
 * desktop's guard. Opening and releasing are left to Desktop.
 */
#include "screens/shell/form.h"

#include "core/shell/maker.h"
#include "screens/menus/menu_bar.h"
#include "screens/shell/desktop.h"
#include "screens/shell/help_window.h"
#include "screens/widgets/buttons.h"
#include "screens/widgets/fitted_area.h"
#include "screens/widgets/labels.h"
#include "screens/widgets/layouts.h"

#include <QKeyEvent>
#include <QMenuBar>

namespace yp {

Form::Form(Desktop& desktop, const QString& name, const QString& caption, CloseBox closeBox)
    : desktop_(desktop), closeBox_(closeBox), fields_(*this, [this](const Action& action) { guard(action); })
{
    setObjectName(name);
    setWindowTitle(caption.isEmpty() ? " " : caption); // Qt would put the program's name in place of no title
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowFlag(Qt::WindowCloseButtonHint, closeBox == CloseBox::Yes);
    setWindowIcon(desktop.windowIcon("quil10.ico"));
}

void Form::runModal()
{
    desktop_.runModal(*this);
}

void Form::release()
{
    desktop_.release(*this);
}

bool Form::runButton(const QString& name)
{
    const auto found = actions_.find(name);
    if (found != actions_.end())
        act(found->second);
    // Tells whether there is such a button, not whether its action ran; a field that refuses may
    // have held it back.
    return found != actions_.end();
}

void Form::act(const Action& action)
{
    guard([&] {
        // The commit is inside the guard because leave checks can throw as well. When a field
        // refuses, the action is dropped and not tried again later.
        if (fields_.commit())
            action();
    });
}

void Form::guard(const Action& action)
{
    desktop_.guard(action);
}

const Session& Form::session() const
{
    return desktop_.session();
}

void Form::setContent(QLayout* content)
{
    content_ = new FittedArea(content);
    QLayout* frame = column({content_}, 0);
    frame->setContentsMargins(windowMargin, windowMargin, windowMargin, windowMargin);
    setLayout(frame);
}

void Form::fitInto(const QSize& room)
{
    if (content_) {
        // What the window has beside its content: margins, and a bar of its own.
        const QMargins margins = layout()->contentsMargins();
        QSize around(margins.left() + margins.right(), margins.top() + margins.bottom());
        if (const QWidget* bar = layout()->menuBar())
            around.rheight() += bar->sizeHint().height();
        // With room for 800 by 600, margins of 9 on each side and a bar 20 high, the content gets
        // 782 by 562.
        content_->setRoom(room - around);
        layout()->activate();
    }
    // Cuts down only the direction that is too large: 900 by 500 in a room of 800 by 600 becomes
    // 800 by 500. A form embedded in another widget isn't resized here.
    if (isWindow() && (width() > room.width() || height() > room.height()))
        resize(size().boundedTo(room));
}

void Form::carryMenuBar(const MenuBar& bar)
{
    layout()->setMenuBar(buildMenuBar(bar, [this](const Action& action) { guard(action); }));
}

QPushButton* Form::button(const QString& name, const QString& caption, Action action, const QString& toolTip)
{
    auto* result = named(name, new QPushButton(caption));
    // In a dialog Qt makes push buttons candidates for the default button. Turning that off leaves
    // Enter to the one that is explicitly made default.
    result->setAutoDefault(false);
    result->setToolTip(toolTip);
    onClick(result, std::move(action));
    return result;
}

PictureButton* Form::pictureButton(const QString& name, const QString& iconName, const QString& caption, Action action,
                                   const QString& toolTip)
{
    auto* result = named(name, new PictureButton(iconName, caption, toolTip));
    onClick(result, std::move(action));
    return result;
}

LinkLabel* Form::link(const QString& name, const QString& page, const QString& text)
{
    auto* result = named(name, new LinkLabel(text.isEmpty() ? webAddress : text));
    onClick(result, [this, page] { openurl(session().ports.opener, page); });
    return result;
}

void Form::onClick(QAbstractButton* button, Action action)
{
    // The button must have its object name by now. A second button of the same name would take
    // over the entry for runButton(), while clicks on the first would still run its own action.
    actions_[button->objectName()] = action;
    connect(button, &QAbstractButton::clicked, this, [this, action = std::move(action)] { act(action); });
}

Form::Action Form::closer()
{
    // Releases without asking queryUnload(), unlike the close box in reject().
    return [this] { release(); };
}

Form::Action Form::helpRequest(const QString& screen, bool waits)
{
    return [this, screen, waits] { requestHelp(desktop_, screen, waits); };
}

void Form::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key == Qt::Key_Escape) {
        reject();
    } else if (key == Qt::Key_W && event->modifiers() == Qt::ControlModifier) {
        act([] {}); // the field being edited is all that is not yet on disk
    } else if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        auto* pressed = qobject_cast<QAbstractButton*>(focusWidget());
        // Enter presses a focused push button, but doesn't toggle a check box or an option; from
        // there it goes to the default button.
        if (!pressed || pressed->isCheckable()) {
            const QList<QPushButton*> buttons = findChildren<QPushButton*>();
            const auto isDefault = [this](QPushButton* each) {
                // findChildren() also reaches into dialogs that have this form as their parent,
                // and their default buttons must not be pressed from here.
                return each->isDefault() && each->window() == window();
            };
            const auto found = std::ranges::find_if(buttons, isDefault);
            pressed = found == buttons.end() ? nullptr : *found;
        }
        if (pressed)
            pressed->click();
        else
            focusNextChild();
    } else {
        event->ignore();
    }
}

void Form::reject()
{
    // Esc and the title bar's close box both arrive here. The cancel button goes first, and its
    // click runs through act() like any other. A form with neither a cancel button nor a close box
    // stays open.
    if (cancelButton_)
        cancelButton_->click();
    else if (closeBox_ == CloseBox::Yes)
        act([this] {
            if (queryUnload())
                release();
        });
}

} // namespace yp
