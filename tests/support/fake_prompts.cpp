/*
 * Matches incoming prompts against a queue that the test filled beforehand. The expect methods
 * append to it, and the overrides take from its front and return the answer stored there.
 */
#include "support/fake_prompts.h"

#include "support/testing.h"

namespace yp::test {

FakePrompts::~FakePrompts()
{
    // Whatever is still queued at the end of the test was never asked for.
    for (const Expected& missing : expected_)
        ADD_FAILURE() << "No " << missing.kind << " came that holds: " << missing.text;
}

void FakePrompts::expectMessage(const QString& text, Answer answer, std::function<void()> meanwhile)
{
    expected_.push_back({.kind = "message", .text = text, .answer = answer, .meanwhile = std::move(meanwhile)});
}

void FakePrompts::expectNotice(const QString& text)
{
    expected_.push_back({"passing notice", text});
}

void FakePrompts::expectWaitingNotice(const QString& text)
{
    expected_.push_back({"waiting notice", text});
}

void FakePrompts::expectChooser(const QString& prompt, const QString& path)
{
    expected_.push_back({.kind = "chooser", .text = prompt, .path = path});
}

void FakePrompts::expectColorChooser(std::optional<QColor> color)
{
    expected_.push_back({.kind = "colour chooser", .color = color});
}

Answer FakePrompts::show(const Message& message)
{
    messages.push_back(message);
    // The expectation has left the queue before meanwhile runs, so prompts that come up in there
    // meet the next one.
    const Expected expected = take("message", message.text);
    if (expected.meanwhile)
        expected.meanwhile();
    return expected.answer;
}

void FakePrompts::notice(const QString& text)
{
    notices << text;
    // An allowed notice leaves the queue alone, even if the expectation at its front would match.
    if (std::ranges::none_of(allowedNotices_, [&](const QString& allowed) { return text.contains(allowed); }))
        take("passing notice", text);
}

void FakePrompts::noticeAndWait(const QString& text, std::optional<std::chrono::milliseconds>)
{
    notices << text;
    take("waiting notice", text);
}

QString FakePrompts::chooseFolder(const QString& prompt)
{
    return take("chooser", prompt).path;
}

std::optional<QColor> FakePrompts::chooseColor(const QColor&)
{
    return take("colour chooser", {}).color;
}

FakePrompts::Expected FakePrompts::take(const QString& kind, const QString& text)
{
    // Only the front is compared, so a prompt that comes too early fails although it is expected
    // later. The queue then stays as it was, and the caller gets the defaults: Answer::Ignore, an
    // empty path, no colour.
    if (expected_.empty() || expected_.front().kind != kind || !text.contains(expected_.front().text)) {
        ADD_FAILURE() << "Unexpected " << kind << ": " << text;
        return {};
    }
    Expected next = std::move(expected_.front());
    expected_.pop_front();
    return next;
}

} // namespace yp::test
