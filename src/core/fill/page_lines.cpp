#include "core/fill/page_lines.h"

#include "base/dates.h"

namespace yp {

QString screenDateLine(QDate date)
{
    return date.isValid() ? longDate(date) : "No Occasion Date";
}

void processDate(PageState& page, const Settings& settings)
{
    if (settings.pdob == 3)
        page.lttr_date.clear();
    else if (settings.pdob == 2 && page.the_date.isValid())
        page.lttr_date = monthName(page.the_date) + ',' + yearKey(page.the_date);
    else
        page.lttr_date = screenDateLine(page.the_date);

    if (settings.pstone == 0) {
        page.variables.txt015_1.clear();
        page.variables.txt015_2.clear();
    }
}

void get_what_brthday(PageState& page, const OccasionState& occasion, const Settings& settings)
{
    if (occasion.occ_radio == Occasion::OwnDate)
        return;

    const QString milestone = occasion.m_milestne.trimmed();
    QString pattern = milestone == occasionDate ? settings.canniv
                      : milestone == dayOfBirth ? settings.cdob
                                                : settings.cmilestone;
    if (pattern.contains("{d}"))
        page.lttr_date.clear();
    page.what_brthday = pattern.trimmed().replace("{n}", milestone).replace("{d}", formatDate(page.the_date));
}

} // namespace yp
