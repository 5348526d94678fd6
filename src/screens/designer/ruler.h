#pragma once

#include <QWidget>

namespace yp {

/// Inches along one side of the page, with the span of the selection marked.
class Ruler : public QWidget {
public:
    static constexpr int thickness = 22;

    struct Scale {
        double origin = 0; ///< where the paper begins, in pixels
        double pixelsPerPoint = 1;
        double length = 0; ///< of the paper, in points
        double markedFrom = 0;
        double markedTo = 0;

        bool operator==(const Scale&) const = default;
    };

    Ruler(Qt::Orientation orientation, QWidget* parent) : QWidget(parent), orientation_(orientation) {}

    void setScale(const Scale& scale);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Qt::Orientation orientation_;
    Scale scale_;
};

} // namespace yp
