#pragma once

#include "core/recipients/search.h"
#include "screens/shell/form.h"
#include "screens/widgets/text_boxes.h"

namespace yp {

/// Month, day and year of one end of a date range. Each is checked when it is left.
class RangeBoxes : public QWidget {
public:
    /// The boxes are called `name` with "_mo", "_day" and "_yr".
    RangeBoxes(Form& form, const QString& name, const QString& caption);

    RangeEnd value() const;
    void clear();

    RangeField* const month;
    RangeField* const day;
    RangeField* const year;
};

} // namespace yp
