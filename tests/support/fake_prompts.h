#pragma once

#include "core/ports/prompts.h"

#include <QStringList>

#include <deque>
#include <functional>
#include <vector>

namespace yp::test {

/// Answers the prompts that a test expects, in their order. Any other prompt fails the test, and so does one that
/// never comes. An expectation names a part of the prompt's text.
class FakePrompts : public Prompts {
public:
    ~FakePrompts() override;

    /// `meanwhile` runs while the message is shown, before it is answered.
    void expectMessage(const QString& text, Answer answer = Answer::Ok, std::function<void()> meanwhile = {});
    void expectNotice(const QString& text);
    void expectWaitingNotice(const QString& text);

    /// A file or folder chooser; an empty path cancels it.
    void expectChooser(const QString& prompt, const QString& path);
    void expectColorChooser(std::optional<QColor> color);

    /// Lets passing notices that hold this text come at any time, as progress does.
    void allowNotices(const QString& text) { allowedNotices_ << text; }

    std::vector<Message> messages; ///< all that were shown
    QStringList notices;           ///< all that were shown, waiting or not
    int beeps = 0;

    Answer show(const Message& message) override;
    void notice(const QString& text) override;
    void noticeAndWait(const QString& text, std::optional<std::chrono::milliseconds> atMost) override;
    void clearNotice() override {}
    void beep() override { ++beeps; }
    QString openFile(const QString& prompt, const QString&, const QString&) override { return chooseFolder(prompt); }
    QString saveFile(const QString& prompt, const QString&, const QString&) override { return chooseFolder(prompt); }
    QString chooseFolder(const QString& prompt) override;
    std::optional<QColor> chooseColor(const QColor& current) override;

private:
    struct Expected {
        QString kind;
        QString text;
        Answer answer = Answer::Ignore;
        QString path;
        std::optional<QColor> color;
        std::function<void()> meanwhile;
    };

    Expected take(const QString& kind, const QString& text);

    std::deque<Expected> expected_;
    QStringList allowedNotices_;
};

} // namespace yp::test
