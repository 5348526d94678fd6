#pragma once

#include "core/designer/canvas_tool.h"

namespace yp {

/// Selects by click and rubber band, moves the selection, and resizes a single object by its handles.
class SelectTool : public CanvasTool {
public:
    using CanvasTool::CanvasTool;

    void press(const Pointer& pointer) override;
    void move(const Pointer& pointer) override;
    void release() override;
    bool cancel() override;
    void sketch(Template& design) const override;
    Qt::CursorShape cursor() const override;

private:
    /// A press becomes a drag only once the pointer has left the spot, so a click never moves anything.
    enum class State { Idle, PressedOnPaper, PressedOnObject, PressedOnHandle, Banding, Moving, Resizing };

    void hover(const Pointer& pointer);
    void dragSelection(const Pointer& pointer);
    void dragHandle(const Pointer& pointer);

    State state_ = State::Idle;
    QPointF pressedAt_;
    Qt::Edges handle_; ///< under the pointer, or held
    DesignDocument::Edit pending_;
};

} // namespace yp
