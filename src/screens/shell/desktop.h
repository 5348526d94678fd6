#pragma once

#include "base/error.h"
#include "screens/shell/form.h"

#include <memory>
#include <vector>

namespace yp {

class MainWindow;

/// The program's open windows: which there are, which is active, and how control passes from one to the next.
class Desktop : public QObject {
public:
    Desktop(const Session& session, MainWindow& mainWindow);
    ~Desktop() override;

    const Session& session() const { return session_; }

    /// Opens the window of a navigation name; a screen takes the place of the one that is open. An unknown name opens
    /// nothing, and neither does any once the program is closing.
    void runform(const QString& m_doit);

    /// Releases the screen that is open and shows the one that `make` then makes.
    void showScreen(const std::function<std::unique_ptr<Form>()>& make);

    /// Null between two screens.
    Form* screen() const { return screen_; }

    void runModal(Form& form);

    /// Opens a window that stays beside the screen, in place of an open one of the same name.
    void openBeside(std::unique_ptr<Form> form);

    void release(Form& form);

    /// The form that menu entries act on; null when there is none.
    Form* activeForm() const;

    /// Runs a button of the active form, if it has one of that name.
    void runButton(const QString& name);

    /// Replaces the main window's bar, unless that is the one installed.
    void installMenuBar(const MenuBar& bar);

    /// Runs what the user started. An error that ends it is reported, and the program goes on.
    void guard(const Form::Action& action);

    /// Asks every form to close and, when none refuses, ends the run.
    void cleanup();
    bool hasEnded() const { return ended_; }

    /// The event loop, which runs until cleanup() ends it.
    void runUntilEnded();

    /// An icon of the folder `bmpp`.
    QIcon windowIcon(const QString& file) const;

private:
    bool ReleaseForms();
    bool isOpen(const Form* form) const;
    void open(Form& form);
    void reactivate(Form* form);
    void discardReleased();
    bool eventFilter(QObject* watched, QEvent* event) override;

    const Session& session_;
    MainWindow& mainWindow_;
    Form* screen_ = nullptr;
    std::vector<Form*> open_;                  ///< in the order in which they opened
    std::vector<std::unique_ptr<Form>> owned_; ///< screens and windows beside them, until it is safe to delete them
    int runningActions_ = 0;
    bool closing_ = false;
    bool ended_ = false;
    bool inEventLoop_ = false;
};

/// Tells the user, in the edition's title, of a condition that is theirs to mend, and what they can do.
void showForTheUser(Prompts& prompts, const Error& error);

/// Reports an error that nothing else has handled: a condition of the user's plainly, anything else as unexpected.
void errorhandle(Prompts& prompts, Edition gversion, const std::exception& error);

} // namespace yp
