#pragma once

#include <QColor>
#include <QDate>
#include <QString>

#include <vector>

namespace yp {

/// The nine colours of a chart, in the order in which they are stored.
struct ChartColors {
    QColor plotArea{255, 255, 255};
    QColor chartArea{255, 255, 128};
    QColor birthdayBar{0, 128, 128};
    QColor birthdayBarBorder{128, 64, 64};
    QColor marker{0, 255, 0};
    QColor captionText{255, 255, 255};
    QColor captionFill{255, 128, 64};
    QColor bars{128, 255, 255};
    QColor barBorder{128, 128, 128};

    /// Reads numbers (red + 256 × green + 65536 × blue) joined by "~". What is missing keeps its default.
    static ChartColors fromText(const QString& ccolor);
    QString toText() const;

    bool operator==(const ChartColors&) const = default;
};

struct ChartBar {
    QDate date;
    double measure = 0;

    bool operator==(const ChartBar&) const = default;
};

/// One measure by decade. Its value axis runs from the least to the greatest measure.
struct Chart {
    std::vector<ChartBar> bars; ///< In date order.
    int highlighted = 0;        ///< The bar of the occasion, behind which the birthday bar rises past the axis.
    QString caption;            ///< "Average Milk price in 1969:"
    QString valueLabel;         ///< The caption's second line.
    bool dollarAxis = true;     ///< The axis reads $1,234.50 rather than 1,234.50.
    ChartColors colors;

    /// Toward the third of the years in which the highlighted bar lies: left, horizontal centre or right.
    Qt::Alignment captionAlignment() const;

    bool operator==(const Chart&) const = default;
};

} // namespace yp
