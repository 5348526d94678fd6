/*
 * Carries a new object in a private clipping until the button is released, and only then adds it
 * to the document. Pointer events drive a small state machine, whose state decides whether a move
 * shifts the object or redraws its frame. Until then sketch() adds the same clipping to the design
 * it is given, so the preview and the final object agree.
 */
#include "core/designer/place_tool.h"

#include "core/designer/edits.h"
#include "core/designer/handles.h"

namespace yp {

PlaceTool::PlaceTool(DesignDocument& document, Clipping newObject)
    : CanvasTool(document), clipping_(std::move(newObject))
{
}

void PlaceTool::press(const Pointer& pointer)
{
    // Places the object even if no move came before the press, so that a bare click works.
    carry(pointer);
    pressedAt_ = pointer.at;
    state_ = State::Pressed;
}

void PlaceTool::move(const Pointer& pointer)
{
    if (state_ == State::Waiting)
        state_ = State::Carrying;
    else if (state_ == State::Pressed && pointer.hasLeft(pressedAt_))
        state_ = State::Drawing;

    if (state_ == State::Carrying)
        carry(pointer);
    else if (state_ == State::Drawing)
        draw(pointer);
}

void PlaceTool::release()
{
    if (state_ != State::Pressed && state_ != State::Drawing)
        return;
    // Finishes the tool first, since add() calls the document's observers, and sketch() must by
    // then no longer add the object a second time. The clipping survives this.
    cancel();
    document_.add("Add", [this](Template& design) { return addObjects(design, clipping_); });
}

bool PlaceTool::cancel()
{
    feedback_ = {};
    return std::exchange(state_, State::Finished) != State::Finished;
}

void PlaceTool::sketch(Template& design) const
{
    if (state_ != State::Waiting && state_ != State::Finished)
        addObjects(design, clipping_);
}

void PlaceTool::carry(const Pointer& pointer)
{
    // With the frame at the origin, the permitted move is also the new position: on paper 595
    // wide, an object of 144 gets an x from 0 to 451.
    const QRectF atCorner({}, object().frame.size());
    object().frame = atCorner.translated(keptOnPaper(document_.design(), atCorner, settled(pointer.at, pointer, {})));
    feedback_.band = object().frame;
}

void PlaceTool::draw(const Pointer& pointer)
{
    const QPointF from = settled(pressedAt_, pointer, {});
    const QPointF to = settled(pointer.at, pointer, {});
    QRectF& frame = object().frame;
    if (isLine(object())) {
        // A line without length is avoided by keeping the previous frame.
        if (from != to)
            frame = {from, straightened(from, to, pointer.snaps ? gridStep : pointer.reach())};
        feedback_.band.reset();
    } else {
        frame = QRectF(from, to).normalized();
        frame.setSize(frame.size().expandedTo({gridStep, gridStep}));
        feedback_.band = frame;
    }
}

} // namespace yp
