/*
 * Turns a chart's colours into text and back, and picks the side its caption leans to. Both
 * conversions walk one table of members, so what one writes the other reads back in the same
 * order.
 */
#include "report/chart.h"

#include <QStringList>

#include <array>
#include <utility>

namespace yp {
namespace {

// A colour's place here is its place in the text: moving an entry would hand stored colours to the
// wrong members.
constexpr std::array storedOrder{&ChartColors::plotArea,          &ChartColors::chartArea, &ChartColors::birthdayBar,
                                 &ChartColors::birthdayBarBorder, &ChartColors::marker,    &ChartColors::captionText,
                                 &ChartColors::captionFill,       &ChartColors::bars,      &ChartColors::barBorder};

} // namespace

ChartColors ChartColors::fromText(const QString& ccolor)
{
    ChartColors colors;
    const QStringList numbers = ccolor.split('~');
    int slot = 0;
    for (const auto color : storedOrder) {
        bool isNumber = false;
        // Past the end of a short list value() gives an empty string, which is no number. 8454143
        // gives red 255, green 255, blue 128.
        const int number = numbers.value(slot++).toInt(&isNumber);
        if (isNumber)
            colors.*color = QColor(number & 255, (number >> 8) & 255, (number >> 16) & 255);
    }
    return colors;
}

QString ChartColors::toText() const
{
    QStringList numbers;
    for (const auto member : storedOrder) {
        const QColor& color = this->*member;
        numbers << QString::number(color.red() + 256 * color.green() + 65536 * color.blue());
    }
    return numbers.join('~');
}

Qt::Alignment Chart::captionAlignment() const
{
    // Also catches a chart without bars, before front() and back() are used.
    if (highlighted < 0 || std::cmp_greater_equal(highlighted, bars.size()))
        return Qt::AlignHCenter;
    const int first = bars.front().date.year();
    const int span = bars.back().date.year() - first;
    const int year = bars[highlighted].date.year();
    // With bars from 1930 to 1990, years up to 1950 give left, up to 1970 centre, later ones
    // right.
    if (year <= first + qRound(span / 3.0))
        return Qt::AlignLeft;
    return year <= first + qRound(2 * span / 3.0) ? Qt::AlignHCenter : Qt::AlignRight;
}

} // namespace yp
