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

namespace {

/// The date as the title prints it: as much of it as the date line would show.
QString titleDate(QDate date, int pdob)
{
    if (pdob == 3)
        return {};
    if (pdob == 2)
        return date.isValid() ? monthKey(date) + '/' + yearKey(date) : QString();
    return formatDate(date);
}

} // namespace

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
    page.what_brthday =
        pattern.trimmed().replace("{n}", milestone).replace("{d}", titleDate(page.the_date, settings.pdob));
}

} // namespace yp
