/*
 * Works out how far to shift a dragged rectangle so that it lines up with a neighbour's edge, the
 * paper's middle or the grid. Each axis is settled on its own, so one may follow a guide while the
 * other falls back to the grid.
 */
#include "core/designer/snapper.h"

#include <cmath>

namespace yp {
namespace {

struct AxisSnap {
    double shift;
    std::optional<double> guide;
};

AxisSnap snapSpan(double from, double to, double middle, const std::vector<double>& edges, double reach)
{
    // The grid is the fallback at any distance: with a step of 9, an edge at 20 shifts by -2 to
    // 18.
    AxisSnap best{std::round(from / gridStep) * gridStep - from, {}};
    const auto consider = [&](double own, double guide) {
        // The first guide has only to be within reach, even if the grid is nearer. After that the
        // nearest wins, and on a tie the later one, so the middle beats an edge.
        if (std::abs(guide - own) <= (best.guide ? std::abs(best.shift) : reach))
            best = {guide - own, guide};
    };
    for (const double edge : edges) {
        consider(to, edge);
        consider(from, edge);
    }
    consider((from + to) / 2, middle);
    return best;
}

} // namespace

Snapper::Snapper(const QRectF& paper, const std::vector<PlacedObject>& neighbours, double reach)
    : middle_(paper.center()), reach_(reach)
{
    for (const PlacedObject& neighbour : neighbours) {
        xs_.insert(xs_.end(), {neighbour.frame.left(), neighbour.frame.right()});
        ys_.insert(ys_.end(), {neighbour.frame.top(), neighbour.frame.bottom()});
    }
}

Snap Snapper::snap(const QRectF& bounds) const
{
    const AxisSnap across = snapSpan(bounds.left(), bounds.right(), middle_.x(), xs_, reach_);
    const AxisSnap down = snapSpan(bounds.top(), bounds.bottom(), middle_.y(), ys_, reach_);
    return {{across.shift, down.shift}, {across.guide, down.guide}};
}

} // namespace yp
