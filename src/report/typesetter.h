#pragma once

#include "report/text/typeface.h"

#include <QByteArray>
#include <QImage>

#include <map>
#include <tuple>

namespace yp {

/// Remembers, within bounds, the words it has shaped and the pictures it has decoded. Keep one for a whole job or
/// window: the next page then costs little more than drawing it. It belongs to one thread.
class Typesetter {
public:
    Typesetter() = default;
    Q_DISABLE_COPY_MOVE(Typesetter)

    /// It and its words stay valid until the next trim().
    Typeface& typeface(const QString& family, bool bold, bool italic, double tracking);

    /// Null when the contents are no picture.
    QImage picture(const QByteArray& contents);

    /// Forgets everything once there is too much.
    void trim();

private:
    std::map<std::tuple<QString, bool, bool, double>, Typeface> typefaces_;
    std::map<QByteArray, QImage> pictures_;
};

} // namespace yp
