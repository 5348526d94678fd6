#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>
#include <map>

namespace yp {

/// Tells a form's fields when they are entered and left.
///
/// It follows the control that has the focus within the form, so a menu, a dialog or another application leaves no
/// field. The handlers run once the event that moved the focus is over, where they may safely open a window or move
/// the focus again.
class FieldTracker : public QObject {
public:
    using Guard = std::function<void(const std::function<void()>&)>;

    FieldTracker(QWidget& form, Guard guard);

    void onLeave(QWidget* field, std::function<bool()> check) { leaveChecks_[field] = std::move(check); }
    void onEnter(QWidget* field, std::function<void()> entered) { enterHandlers_[field] = std::move(entered); }

    /// Runs the handlers that are due and the check of the field being edited. False when a field refuses.
    bool commit();

private:
    /// Catches up with the focus. False when the field that it left refused, and so has it again.
    bool settle();
    bool mayLeave(QWidget* field);

    QWidget& form_;
    Guard guard_;
    std::map<QWidget*, std::function<bool()>> leaveChecks_;
    std::map<QWidget*, std::function<void()>> enterHandlers_;
    QPointer<QWidget> current_;
    bool inHandler_ = false;
};

} // namespace yp
