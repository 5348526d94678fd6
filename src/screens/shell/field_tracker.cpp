/*
 * Runs leave checks and enter handlers as the focus moves within a form. A focus change schedules
 * settle(), and commit() calls it at once, so that an action doesn't overtake a check that is
 * still due.
 */
#include "screens/shell/field_tracker.h"

#include <QApplication>
#include <QScopedValueRollback>
#include <QTimer>

namespace yp {

FieldTracker::FieldTracker(QWidget& form, Guard guard) : form_(form), guard_(std::move(guard))
{
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (form_.isAncestorOf(now))
            QTimer::singleShot(0, this, [this] { guard_([this] { settle(); }); });
    });
}

bool FieldTracker::commit()
{
    // An action started from within a handler is let through, as the check would otherwise run
    // inside itself.
    return inHandler_ || (settle() && mayLeave(current_));
}

bool FieldTracker::settle()
{
    // A handler may pass the focus on, so go on until it rests.
    while (!inHandler_ && form_.isVisible() && current_ != form_.focusWidget()) {
        const QPointer<QWidget> left = std::exchange(current_, nullptr); // a check that throws must not trap the user
        if (!mayLeave(left)) {
            current_ = left;
            left->setFocus();
            return false;
        }
        current_ = form_.focusWidget();
        if (const auto handler = enterHandlers_.find(current_); handler != enterHandlers_.end()) {
            const QScopedValueRollback running(inHandler_, true);
            handler->second();
        }
    }
    return true;
}

bool FieldTracker::mayLeave(QWidget* field)
{
    const auto check = leaveChecks_.find(field);
    // A hidden field isn't checked, since the user couldn't go back to correct it. At the first
    // entry `field` is null and has no check.
    if (check == leaveChecks_.end() || !field->isVisibleTo(&form_))
        return true;
    const QScopedValueRollback running(inHandler_, true);
    return check->second();
}

} // namespace yp
