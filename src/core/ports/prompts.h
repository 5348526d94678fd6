#pragma once

#include <QColor>
#include <QString>

#include <chrono>
#include <optional>

namespace yp {

enum class Answer { Ok, Cancel, Yes, No, Abort, Retry, Ignore };

struct Message {
    enum class Icon { None, Information, Question, Exclamation, Stop };
    enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, AbortRetryIgnore };

    QString text;
    QString title; ///< empty for the edition's own, `gctitle`
    Icon icon = Icon::Information;
    Buttons buttons = Buttons::Ok; ///< where there is a No, it is the default
};

/// Notices, message boxes and the system's choosers: everything that asks or tells the user outside a window of ours.
class Prompts {
public:
    virtual ~Prompts() = default;

    virtual Answer show(const Message& message) = 0;

    /// Shows while the program goes on; goes at the next key or click, with the next notice, or by itself.
    virtual void notice(const QString& text) = 0;

    /// Holds the program until a key or click, or for at most the time given.
    virtual void noticeAndWait(const QString& text, std::optional<std::chrono::milliseconds> atMost = {}) = 0;

    virtual void clearNotice() = 0;
    virtual void beep() = 0;

    // These give an empty path, or no colour, when the user cancels. A filter reads "Text files (*.txt *.csv)".
    virtual QString openFile(const QString& prompt, const QString& filter, const QString& buttonCaption = {}) = 0;
    virtual QString saveFile(const QString& prompt, const QString& proposedPath, const QString& filter) = 0;
    virtual QString chooseFolder(const QString& prompt) = 0;
    virtual std::optional<QColor> chooseColor(const QColor& current) = 0;

    void inform(const QString& text, const QString& title = {}) { show({text, title}); }
    void alert(const QString& text, const QString& title = {}) { show({text, title, Message::Icon::Stop}); }

    bool confirm(const QString& text, const QString& title = {})
    {
        return show({text, title, Message::Icon::Question, Message::Buttons::YesNo}) == Answer::Yes;
    }
};

} // namespace yp
