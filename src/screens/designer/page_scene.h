#pragma once

#include "core/designer/canvas_tool.h"
#include "report/page.h"
#include "report/typesetter.h"

namespace yp {

/// What the canvas shows: the page as the report writer lays it out, and the designer's marks over it.
/// It paints on a painter whose unit is the pixel; `view` leads there from points.
class PageScene {
public:
    explicit PageScene(const DesignDocument& document) : document_(document) {}

    /// Takes up the document with the tool's edit sketched in. Lays the page out again only if that differs.
    void update(const CanvasTool& tool);

    const Template& design() const { return design_; }

    void paintPage(QPainter& painter, const QTransform& view, bool withGrid) const;
    void paintMarks(QPainter& painter, const QTransform& view, const CanvasTool::Feedback& feedback) const;

private:
    void paintBlanks(QPainter& painter, const QTransform& view) const;

    const DesignDocument& document_;
    Typesetter typesetter_;
    Template design_;
    PageValues values_;
    Page page_;
};

} // namespace yp
