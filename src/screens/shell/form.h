#pragma once

#include "core/session.h"
#include "screens/shell/field_tracker.h"

#include <QDialog>
#include <QPushButton>

#include <map>

namespace yp {

class Desktop;
class FittedArea;
class LinkLabel;
class PictureButton;
struct MenuBar;

/// A window of the program: a screen in the main window, a modal dialog, or one that stays open beside the screen.
///
/// Whatever the user starts goes through act(), so that the field being edited is checked first and an error is
/// reported. Enter presses the button that has the focus, else the default button, else moves on; Esc presses the
/// cancel button.
class Form : public QDialog {
public:
    using Action = std::function<void()>;
    enum class CloseBox { No, Yes };

    Form(Desktop& desktop, const QString& name, const QString& caption, CloseBox closeBox = CloseBox::No);

    /// Shows it and returns once it has been released.
    void runModal();

    /// Closes it without asking.
    void release();

    /// Runs a button's action by name, even while the button is disabled. False when there is no such button.
    bool runButton(const QString& name);

    /// Leaves the field being edited and, unless that refuses, runs the action as guard() does.
    void act(const Action& action);

    /// Runs an action, reporting an error that ends it. For what a field does while it is being edited.
    void guard(const Action& action);

    /// Once, when it has appeared and before its first activation. It may release the form.
    virtual void opened() {}

    /// When it has opened, and whenever another of the program's windows closes over it.
    virtual void activate() {}

    /// Whether the program may close it.
    virtual bool queryUnload() { return true; }

    /// Once, when it closes, whatever the way.
    virtual void released() {}

    Desktop& desktop() const { return desktop_; }
    const Session& session() const;
    State& state() const { return session().state; }
    Store& store() const { return session().store; }
    Prompts& prompts() const { return session().prompts(); }

    // What a form is built from. Each button gets its name and acts through act().

    /// Sets the layout, with the margins that every window has. Content for which the screen has no room scrolls.
    void setContent(QLayout* content);

    /// Keeps the window, without its frame, within the room.
    void fitInto(const QSize& room);

    /// A bar of its own, for a modal window: that of the main window cannot be reached from there.
    void carryMenuBar(const MenuBar& bar);

    QPushButton* button(const QString& name, const QString& caption, Action action, const QString& toolTip = {});
    PictureButton* pictureButton(const QString& name, const QString& iconName, const QString& caption, Action action,
                                 const QString& toolTip = {});

    /// Opens a page of the maker's site. Shows the site's address unless it is given a text.
    LinkLabel* link(const QString& name, const QString& page, const QString& text = {});

    /// For a button made elsewhere, which must have its name already.
    void onClick(QAbstractButton* button, Action action);

    /// The action of a button that only closes the window.
    Action closer();

    /// The action of a Help button. Without a text, "Help not found" waits for a key if `waits`.
    Action helpRequest(const QString& screen, bool waits = true);

    void setCancelButton(QAbstractButton* button) { cancelButton_ = button; }

    /// The check runs when the field is left, and before any action while it has the focus, so it must do no harm
    /// when run twice. While it gives false the field keeps the focus and nothing else acts.
    void onLeave(QWidget* field, std::function<bool()> check) { fields_.onLeave(field, std::move(check)); }
    void onEnter(QWidget* field, Action entered) { fields_.onEnter(field, std::move(entered)); }

protected:
    void keyPressEvent(QKeyEvent* event) override;

    /// Esc and the close box come here.
    void reject() override;

private:
    Desktop& desktop_;
    CloseBox closeBox_;
    FieldTracker fields_;
    QAbstractButton* cancelButton_ = nullptr;
    FittedArea* content_ = nullptr;
    std::map<QString, Action> actions_;
};

} // namespace yp
