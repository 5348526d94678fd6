/*
 * Holds three number boxes for one end of a date range and gives their numbers as one RangeEnd.
 * Each is checked by itself against its own limits, so a day that its month lacks, such as 31 in
 * month 2, is not noticed here.
 */
#include "screens/search/range_boxes.h"

#include "base/dates.h"
#include "base/text.h"
#include "screens/widgets/labels.h"
#include "screens/widgets/layouts.h"

namespace yp {

RangeBoxes::RangeBoxes(Form& form, const QString& name, const QString& caption)
    : month(new RangeField(name + "_mo", 2, 1, 12)), day(new RangeField(name + "_day", 2, 1, 31)),
      year(new RangeField(name + "_yr", 4, firstYear, form.session().today().year()))
{
    const auto prepare = [&](RangeField* box, const QString& part, const QString& placeholder) {
        box->setDigitsOnly();
        box->setAccessibleName(caption + ' ' + part);
        box->setPlaceholderText(placeholder);
        // One digit more than fits, so 3 for month and day and 5 for the year.
        box->setWidthInDigits(box->maxLength() + 1);
        form.onLeave(box, [&form, box] {
            if (!box->check(form.prompts()))
                return false;
            // Runs only after the check has passed: "3" becomes "03", while an empty box stays
            // empty.
            if (box->text().size() == 1)
                box->setText(zeroPadded(box->number(), 2));
            return true;
        });
    };
    prepare(month, "month", "mm");
    prepare(day, "day", "dd");
    prepare(year, "year", "yyyy");
    setLayout(row({month, label("/"), day, label("/"), year, stretch}, controlSpacing / 2));
}

RangeEnd RangeBoxes::value() const
{
    return {month->number(), day->number(), year->number()};
}

void RangeBoxes::clear()
{
    for (RangeField* box : {month, day, year})
        box->clear();
}

} // namespace yp
