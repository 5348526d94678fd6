#pragma once

#include <QTimer>
#include <QWidget>

#include <chrono>
#include <optional>

class QEventLoop;
class QLabel;

namespace yp {

/// A short text that floats over the top of the front window without taking the focus, and clear of the panel that the
/// user is working in, whose boxes it is most likely about.
class NoticeWindow : public QWidget {
public:
    NoticeWindow();

    /// Goes at the next key or click, which still does its work, or after a few seconds.
    void showPassing(const QString& text);

    /// Returns at the next key or click, which does nothing else.
    void showAndWait(const QString& text, std::optional<std::chrono::milliseconds> atMost);

    void dismiss();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void present(const QString& text, bool withHint);
    void place();

    QLabel* text_;
    QLabel* hint_;
    QTimer timeout_;
    QEventLoop* waiting_ = nullptr;
    bool current_ = false; ///< a notice has been given and has not gone yet
};

} // namespace yp
