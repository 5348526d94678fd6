#pragma once

#include "report/page.h"
#include "report/page_values.h"
#include "report/template.h"
#include "report/text/typeface.h"

#include <QByteArray>
#include <QImage>

#include <functional>
#include <map>
#include <tuple>

namespace yp {

/// Remembers, within bounds, the words it has shaped, the objects it has set and the pictures it has decoded. Keep one
/// for a whole job or window: the next page then costs little more than drawing it. It belongs to one thread.
class Typesetter {
public:
    Typesetter() = default;
    Q_DISABLE_COPY_MOVE(Typesetter)

    /// It and its words stay valid until the next trim().
    Typeface& typeface(const QString& family, bool bold, bool italic, double tracking);

    /// Null when the contents are no picture.
    QImage picture(const QByteArray& contents);

    /// Adds the ink of an object that depends on named texts and flags only. `draw` makes it, unless the same object
    /// was drawn from the same corner with the same values before.
    void stamp(Page& page, const ReportObject& object, QPointF corner, const PageValues& values,
               const std::function<void(Page&)>& draw);

    /// Forgets everything once there is too much.
    void trim();

private:
    struct Stamps {
        ReportObject object;
        QPointF corner;
        QStringList names;
        QStringList conditions;
        QHash<QString, Page> byContent;
    };

    std::map<int, Stamps> stamps_; ///< By object id.
    qsizetype stampedLetters_ = 0;
    std::map<std::tuple<QString, bool, bool, double>, Typeface> typefaces_;
    std::map<QByteArray, QImage> pictures_;
};

} // namespace yp
