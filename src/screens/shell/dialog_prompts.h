/*
 * Declares the prompts that appear as windows on the screen. Notices share one NoticeWindow, which
 * the methods show, wait on or dismiss, while each question gets a dialog of its own.
 */
#pragma once

#include "core/ports/prompts.h"
#include "screens/shell/notice_window.h"

namespace yp {

/// Prompts as real windows.
class DialogPrompts : public Prompts {
public:
    explicit DialogPrompts(QString gctitle) : gctitle_(std::move(gctitle)) {}

    Answer show(const Message& message) override;

    /// The edition's own, unless the message names another.
    QString titleOf(const Message& message) const { return message.title.isEmpty() ? gctitle_ : message.title; }
    void notice(const QString& text) override { notice_.showPassing(text); }
    void noticeAndWait(const QString& text, std::optional<std::chrono::milliseconds> atMost) override;
    void clearNotice() override { notice_.dismiss(); }
    void beep() override;

    QString openFile(const QString& prompt, const QString& filter, const QString& buttonCaption) override;
    QString saveFile(const QString& prompt, const QString& proposedPath, const QString& filter) override;
    QString chooseFolder(const QString& prompt) override;
    std::optional<QColor> chooseColor(const QColor& current) override;

private:
    // Title of the message boxes whose message brings none.
    QString gctitle_;
    // One window for all notices. show() dismisses it before opening a box, so a notice doesn't
    // outlast the next question.
    NoticeWindow notice_;
};

} // namespace yp
