/*
 * Draws a bar chart as shapes and texts added to a page. The constructor settles the value range,
 * the type size and the plot rectangle, and draw() then works from these, adding the marks from
 * back to front. Grid, labels and bars share one scale, with low_ at the bottom of the plot and
 * high_ at its top. The marker and the caption hang on the birthday bar, so all three are left out
 * when no valid bar is highlighted.
 */
#include "report/drawing/chart_drawing.h"

#include "report/text/text_block.h"

#include <QLocale>

#include <algorithm>

namespace yp {
namespace {

constexpr int axisSteps = 4;
constexpr double margin = 3;
constexpr double markerHeight = 5;
constexpr double overshoot = 4; ///< Of the birthday bar past the top of the axis.

// Lives for one drawing and holds references to the page, chart and typesetter, which must outlast
// it. The chart needs at least one bar, since the constructor takes a minimum and pitch() divides
// by the count.
class ChartDrawing {
public:
    ChartDrawing(Page& page, const Chart& chart, const QRectF& frame, const QString& font, int objectId,
                 Typesetter& typesetter)
        : page_(page), chart_(chart), frame_(frame), objectId_(objectId), typesetter_(typesetter)
    {
        const auto [least, greatest] = std::ranges::minmax(chart.bars, {}, &ChartBar::measure);
        // Equal measures leave no range: they stand on zero instead.
        const bool level = least.measure == greatest.measure;
        // Keeps high_ above low_, because drawBars() divides by their difference. Measures that
        // are all 5 give an axis from 0 to 5, and all 0 one from 0 to 1.
        low_ = level ? std::min(least.measure, 0.0) : least.measure;
        high_ = level && least.measure <= 0 ? low_ + 1 : greatest.measure;

        // The type grows with the frame up to 10: a frame of 320 by 180 just reaches that, and a
        // smaller one is held at smallestTypeSize.
        const double size = std::clamp(std::min(frame.width() / 32, frame.height() / 18), smallestTypeSize, 10.0);
        const bool darkGround = chart.colors.chartArea.lightness() < 110;
        labels_ = {.font = font, .size = size, .color = darkGround ? Qt::white : Qt::black};
        // Room for the caption's two lines, which are set one size larger than the labels. Size 10
        // gives 2.2 × 11 + 3.5 = 27.7.
        captionHeight_ = 2.2 * (size + 1) + 3.5;

        double axisWidth = 0;
        for (int step = 0; step <= axisSteps; ++step)
            axisWidth = std::max(axisWidth, naturalWidth(axisLabel(step), labels_, typesetter));
        // Measured in bold because the highlighted year is bold. "2000" stands in for the other
        // years, so the years are taken to have four digits.
        yearWidth_ = naturalWidth("2000", {.font = font, .size = size, .bold = true}, typesetter);
        // From the top of the frame down come the margin, the caption, the marker, the overshoot
        // and then the plot. The widest axis label sets the space on the left, the length of a
        // year the space below.
        plot_ = frame.adjusted(margin + axisWidth + 3, margin + captionHeight_ + markerHeight + overshoot, -margin,
                               -margin - yearWidth_ - 3);
    }

    void draw()
    {
        addShape(box(frame_), chart_.colors.chartArea);
        // Labels and margins can use up a small frame. Only the background is drawn then, as bar
        // widths and heights would come out zero or negative.
        if (plot_.isEmpty())
            return;
        addShape(box(plot_), chart_.colors.plotArea);
        drawValueAxis();
        // Comes before drawBars(), so that the ordinary bar of the same year stands in front of
        // the birthday bar.
        if (chart_.highlighted >= 0 && chart_.highlighted < barCount())
            drawBirthdayBar();
        drawBars();
        drawYears();
    }

private:
    int barCount() const { return static_cast<int>(chart_.bars.size()); }
    double pitch() const { return plot_.width() / barCount(); }
    double middleOf(int bar) const { return plot_.left() + (bar + 0.5) * pitch(); }

    QString axisLabel(int step) const
    {
        // Steps 0 to 4 run from low_ to high_. The sign is put before the dollar, so -1234.5 reads
        // -$1,234.50.
        const double value = low_ + (high_ - low_) * step / axisSteps;
        return QString(value < 0 ? "-" : "") + (chart_.dollarAxis ? "$" : "") +
               QLocale(QLocale::English).toString(qAbs(value), 'f', 2);
    }

    static QPainterPath box(const QRectF& rect)
    {
        QPainterPath path;
        path.addRect(rect);
        return path;
    }

    void addShape(const QPainterPath& path, const QBrush& fill, const QColor& border = {}, double width = 0.4)
    {
        const QPen pen(border, width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
        // An invalid colour, the default, means no border at all.
        page_.add(ShapeMark{path, border.isValid() ? pen : QPen(Qt::NoPen), fill});
    }

    void drawValueAxis()
    {
        TextStyle style = labels_;
        style.align = Align::Right;
        QPainterPath grid;
        for (int step = 0; step <= axisSteps; ++step) {
            const double y = plot_.bottom() - plot_.height() * step / axisSteps;
            grid.moveTo(plot_.left(), y);
            grid.lineTo(plot_.right(), y);
            // The row is centred on its grid line and ends 3 short of the plot, where the
            // right-aligned label stops.
            const QRectF place(frame_.left(), y - style.size / 2, plot_.left() - frame_.left() - 3, style.size);
            setText(page_, {{{axisLabel(step)}}, style, place, objectId_}, typesetter_);
        }
        addShape(grid, {}, QColor(185, 185, 185), 0.3);
    }

    void drawBirthdayBar()
    {
        const ChartColors& colors = chart_.colors;
        const double x = middleOf(chart_.highlighted);
        const double top = plot_.top() - overshoot;
        // Takes 96% of the pitch where an ordinary bar takes 60%, so it shows on both sides of the
        // bar in front.
        addShape(box({QPointF(x - pitch() * 0.48, top), QPointF(x + pitch() * 0.48, plot_.bottom())}),
                 colors.birthdayBar, colors.birthdayBarBorder, 0.7);

        // A triangle pointing down at the bar. Its upper edge reaches half a unit into the
        // caption's box, which is added afterwards, so no gap shows between them.
        QPainterPath marker({x, top - 1});
        marker.lineTo(x - 3.5, top - markerHeight - 0.5);
        marker.lineTo(x + 3.5, top - markerHeight - 0.5);
        marker.closeSubpath();
        addShape(marker, colors.marker);
        drawCaption(x);
    }

    /// Above the marker, reaching away from it toward the middle of the chart.
    void drawCaption(double markerX)
    {
        const Qt::Alignment side = chart_.captionAlignment();
        const Align align = side == Qt::AlignLeft ? Align::Left : side == Qt::AlignRight ? Align::Right : Align::Center;
        const TextStyle style{.font = labels_.font,
                              .size = labels_.size + 1,
                              .bold = true,
                              .color = chart_.colors.captionText,
                              .align = align,
                              .verticalAlign = VerticalAlign::Middle};
        const double textWidth = std::max(naturalWidth(chart_.caption, style, typesetter_),
                                          naturalWidth(chart_.valueLabel, style, typesetter_));
        // The text is inset by 5 on either side, and 1 is to spare. A long caption is held to the
        // frame less its margins.
        const double width = std::min(textWidth + 11, frame_.width() - 2 * margin);
        // Counts on Left, Center and Right being 0, 1 and 2. With the marker at 200 and a width of
        // 120, the box starts at 190, 140 or 90, which puts the marker 10 from its left end, at
        // its middle or 10 from its right end.
        const double wanted = markerX - 10 - (width - 20) * static_cast<int>(align) / 2;
        // Pushes the box back inside the margins, the left one having the last word.
        const double left = std::max(std::min(wanted, frame_.right() - margin - width), frame_.left() + margin);
        const QRectF place(left, frame_.top() + margin, width, captionHeight_);
        addShape(box(place), chart_.colors.captionFill);
        setText(page_, {{{chart_.caption}, {chart_.valueLabel}}, style, place.adjusted(5, 1, -5, -1), objectId_},
                typesetter_);
    }

    void drawBars()
    {
        QPainterPath bars;
        for (int bar = 0; bar < barCount(); ++bar) {
            // The least measure would have no height, so 0.6 keeps its bar visible. On a plot 90
            // high, measures 10, 20 and 40 give heights 0.6, 30 and 90.
            const double height = std::max(plot_.height() * (chart_.bars[bar].measure - low_) / (high_ - low_), 0.6);
            bars.addRect(middleOf(bar) - pitch() * 0.3, plot_.bottom() - height, pitch() * 0.6, height);
        }
        addShape(bars, chart_.colors.bars, chart_.colors.barBorder);

        // Added after the bars, so that the base line runs unbroken across their feet.
        QPainterPath base(plot_.bottomLeft());
        base.lineTo(plot_.bottomRight());
        addShape(base, {}, labels_.color, 0.5);
    }

    /// They read upward.
    void drawYears()
    {
        for (int bar = 0; bar < barCount(); ++bar) {
            TextStyle style = labels_;
            style.bold = bar == chart_.highlighted;
            style.align = Align::Right;
            // The text starts 2 above the bottom of the frame. The rectangle is given as if
            // unturned: its width is the length of the year, its height the type size.
            const QPointF corner(middleOf(bar) - style.size * 0.45, plot_.bottom() + 4 + yearWidth_);
            setUpwardText(page_,
                          {{{QString::number(chart_.bars[bar].date.year())}},
                           style,
                           QRectF(corner, QSizeF(yearWidth_ + 1, style.size)),
                           objectId_},
                          typesetter_);
        }
    }

    Page& page_;
    const Chart& chart_;
    QRectF frame_;
    int objectId_;
    Typesetter& typesetter_;

    double low_ = 0;
    double high_ = 0;
    TextStyle labels_;
    double captionHeight_ = 0;
    double yearWidth_ = 0;
    QRectF plot_;
};

} // namespace

void drawChart(Page& page, const Chart& chart, const QRectF& frame, const QString& font, int objectId,
               Typesetter& typesetter)
{
    // Without bars nothing is drawn, not even the background.
    if (!chart.bars.empty())
        ChartDrawing(page, chart, frame, font, objectId, typesetter).draw();
}

} // namespace yp
