#include "core/fill/page_lines.h"

#include "base/dates.h"

#include <QRegularExpression>

namespace yp {

QString dateLine(QDate date, const Settings& settings)
{
    if (settings.pdob == 3)
        return {};
    if (!date.isValid())
        return noOccasionDate;
    if (settings.pdob == 2)
        return monthName(date) + ',' + yearKey(date);
    return longDate(date);
}

void processDate(PageState& page, const Settings& settings)
{
    page.lttr_date = dateLine(page.the_date, settings);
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

/// Puts the date in the place of "{d}". Where there is no date to put, the word that leads up to it, the brackets
/// around it and the commas, colons or dashes that set it off go too, so that "Turning back the clock to {d}" and
/// "Happy Birthday ({d})" still read as whole lines.
QString withDate(QString title, const QString& date)
{
    if (!date.isEmpty() || !title.contains("{d}"))
        return title.replace("{d}", date);
    static const QRegularExpression bracketed(R"([(\[]\s*\{d\}\s*[)\]])");
    static const QRegularExpression placeholder(
        R"((?:(?:^|\s+)(?:to|on|of|from|since|in|at|for|until|till|by))?[\s,;:\-\x{2013}\x{2014}]*\{d\})"
        R"((?:\s*[,;:\-\x{2013}\x{2014}])*)",
        QRegularExpression::CaseInsensitiveOption);
    return title.replace(bracketed, "{d}").replace(placeholder, QString()).simplified();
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
    page.what_brthday = withDate(pattern.trimmed().replace("{n}", milestone), titleDate(page.the_date, settings.pdob));
}

} // namespace yp
