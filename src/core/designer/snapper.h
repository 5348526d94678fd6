#pragma once

#include "core/designer/placed_objects.h"

#include <optional>

namespace yp {

inline constexpr double pointsPerInch = 72;
inline constexpr double gridStep = pointsPerInch / 8;

/// The lines with which something has been lined up.
struct Guides {
    std::optional<double> x;
    std::optional<double> y;
};

struct Snap {
    QPointF shift;
    Guides guides;
};

/// Draws what is dragged to a neighbour's edge or the middle of the paper when one is near, and otherwise to the grid.
class Snapper {
public:
    Snapper(const QRectF& paper, const std::vector<PlacedObject>& neighbours, double reach);

    Snap snap(const QRectF& bounds) const;
    Snap snap(QPointF point) const { return snap(QRectF(point, point)); }

private:
    QPointF middle_;
    std::vector<double> xs_;
    std::vector<double> ys_;
    double reach_;
};

} // namespace yp
