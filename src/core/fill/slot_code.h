#pragma once

#include <QString>

namespace yp {

/// What fills one block of a template. Stored as one text: "txt612_1" "17" "004".
struct SlotCode {
    QString variable; ///< the report variable
    QString db_num;   ///< the category's number
    QString item;     ///< number of a poem, greeting or description template; may be empty

    static SlotCode parse(const QString& code) { return {code.left(8), code.mid(8, 2), code.mid(10, 3).trimmed()}; }
    QString text() const { return variable + db_num + item; }
};

} // namespace yp
