#pragma once

#include "core/designer/canvas_tool.h"
#include "core/designer/clipping.h"

namespace yp {

/// Adds one new object, which follows the pointer: a click sets it down at its own size, a drag draws its frame.
class PlaceTool : public CanvasTool {
public:
    PlaceTool(DesignDocument& document, Clipping newObject);

    void press(const Pointer& pointer) override;
    void move(const Pointer& pointer) override;
    void release() override;
    bool cancel() override;
    void sketch(Template& design) const override;
    Qt::CursorShape cursor() const override { return Qt::CrossCursor; }
    bool isFinished() const override { return state_ == State::Finished; }

private:
    enum class State { Waiting, Carrying, Pressed, Drawing, Finished };

    void carry(const Pointer& pointer);
    void draw(const Pointer& pointer);
    ReportObject& object() { return clipping_.objects.front(); }

    State state_ = State::Waiting;
    Clipping clipping_;
    QPointF pressedAt_;
};

} // namespace yp
