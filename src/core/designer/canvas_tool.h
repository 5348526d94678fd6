#pragma once

#include "core/designer/design_document.h"
#include "core/designer/snapper.h"

#include <QLineF>

namespace yp {

/// The mouse over the page.
struct Pointer {
    QPointF at;           ///< in points, from the paper's corner
    double pixel = 1;     ///< the size of one on the screen, in points
    bool extends = false; ///< it adds to the selection
    bool snaps = false;

    /// How near counts as on, and how far a press may slip and still be a click.
    double reach() const { return 5 * pixel; }
    bool hasLeft(QPointF pressedAt) const { return QLineF(pressedAt, at).length() > reach(); }
};

/// What the mouse does on the page. Nothing changes in the design until the button is released: until then a tool
/// only sketches its edit, so a drag is one step of the history and cancelling it has nothing to undo.
class CanvasTool {
public:
    explicit CanvasTool(DesignDocument& document) : document_(document) {}
    virtual ~CanvasTool() = default;

    virtual void press(const Pointer& pointer) = 0;

    /// With the button down or up.
    virtual void move(const Pointer& pointer) = 0;
    virtual void release() = 0;

    /// Abandons what is under way. False when nothing was.
    virtual bool cancel() = 0;

    /// Makes the edit that is under way in a copy of the design.
    virtual void sketch(Template& design) const = 0;

    virtual Qt::CursorShape cursor() const = 0;

    /// It has done its one job, and selecting takes over.
    virtual bool isFinished() const { return false; }

    /// What to draw over the page.
    struct Feedback {
        std::optional<QRectF> band;
        std::optional<int> hovered;
        Guides guides;
    };
    const Feedback& feedback() const { return feedback_; }

protected:
    /// To the objects that are shown, other than these.
    Snapper snapperFor(const Pointer& pointer, const Selection& dragged) const;

    /// The nearest point on the paper, snapped if the pointer snaps. Sets the guides.
    QPointF settled(QPointF point, const Pointer& pointer, const Selection& dragged);

    DesignDocument& document_;
    Feedback feedback_;
};

} // namespace yp
