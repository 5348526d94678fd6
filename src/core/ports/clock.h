/*
 * Tells the time; overriding now() also changes today(), which derives from it.
 */
#pragma once

#include <QDateTime>

namespace yp {

class Clock {
public:
    virtual ~Clock() = default;

    virtual QDateTime now() const { return QDateTime::currentDateTime(); }
    QDate today() const { return now().date(); }
};

} // namespace yp
