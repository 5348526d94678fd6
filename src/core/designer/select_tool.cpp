/*
 * Turns pointer presses, moves and releases into selections, moves and resizes of the objects on
 * the page. A press sets the state, leaving the pressed spot turns that into the matching drag,
 * and each further move rebuilds one pending edit from the whole distance since the press. The
 * document itself is changed only on release; until then the edit can be tried on a template
 * through sketch.
 */
#include "core/designer/select_tool.h"

#include "core/designer/edits.h"
#include "core/designer/handles.h"

namespace yp {
namespace {

// Gives no edges unless exactly one object is selected, since a resize works on a single frame.
// Where handles overlap, the first in the list wins.
Qt::Edges handleAt(const DesignDocument& document, const Pointer& pointer)
{
    if (document.selection().size() != 1)
        return {};
    for (const Handle& handle : handlesOf(document.selected().front(), pointer.pixel)) {
        if (!pointer.hasLeft(handle.at))
            return handle.edges;
    }
    return {};
}

/// The one in front, unless a selected one lies there too: what was picked from the list can then be dragged.
std::optional<int> objectAt(const DesignDocument& document, const Pointer& pointer, bool prefersSelected)
{
    std::optional<int> front;
    std::optional<int> selected;
    // There is no early exit: later objects overwrite earlier hits, so the last one hit counts as
    // the one in front.
    for (const PlacedObject& placed : document.shown()) {
        if (placed.isHit(pointer.at, pointer.reach())) {
            front = placed.object.id;
            if (prefersSelected && document.selection().contains(*front))
                selected = front;
        }
    }
    return selected ? selected : front;
}

} // namespace

void SelectTool::press(const Pointer& pointer)
{
    // Clears a drag that was never released; hover then finds the handle and object that the
    // branches below go by.
    cancel();
    hover(pointer);
    pressedAt_ = pointer.at;
    Selection selection = document_.selection();
    // An extending press ignores handles, so it can still toggle an object that lies under one.
    if (handle_ && !pointer.extends) {
        state_ = State::PressedOnHandle;
    } else if (!feedback_.hovered) {
        state_ = State::PressedOnPaper;
        if (!pointer.extends)
            document_.select({});
    } else if (pointer.extends) {
        // The state stays idle here, so moving on after a toggle drags nothing.
        if (!selection.remove(*feedback_.hovered))
            selection << *feedback_.hovered;
        document_.select(selection);
    } else {
        state_ = State::PressedOnObject;
        // Pressing a selected object keeps the whole selection, even when another lies in front,
        // so that all of it can be dragged. Released without a drag, the press selects the front
        // one alone.
        if (const std::optional<int> pressed = objectAt(document_, pointer, true);
            !pressed || !selection.contains(*pressed))
            document_.select({*feedback_.hovered});
    }
}

void SelectTool::move(const Pointer& pointer)
{
    // Going back to the pressed spot does not undo this: once begun, a drag lasts until release or
    // cancel.
    if (pointer.hasLeft(pressedAt_)) {
        if (state_ == State::PressedOnPaper)
            state_ = State::Banding;
        else if (state_ == State::PressedOnObject)
            state_ = State::Moving;
        else if (state_ == State::PressedOnHandle)
            state_ = State::Resizing;
    }

    // A press that has not yet become a drag matches no branch, which keeps the hovered object for
    // release to select.
    if (state_ == State::Idle)
        hover(pointer);
    else if (state_ == State::Banding)
        feedback_ = {.band = QRectF(pressedAt_, pointer.at).normalized()};
    else if (state_ == State::Moving)
        dragSelection(pointer);
    else if (state_ == State::Resizing && document_.selection().size() == 1)
        dragHandle(pointer);
}

void SelectTool::release()
{
    // Copied first, because cancel empties all three.
    const State state = state_;
    const Feedback feedback = feedback_;
    const DesignDocument::Edit edit = pending_;
    cancel();

    // Only a move or resize leaves a pending edit, so a plain click never changes the design.
    if (edit)
        document_.change(state == State::Moving ? "Move" : "Resize", edit);
    else if (state == State::Banding && feedback.band)
        document_.select(document_.selection() | objectsWithin(document_.design(), *feedback.band));
    else if (state == State::PressedOnObject && feedback.hovered)
        document_.select({*feedback.hovered});
}

bool SelectTool::cancel()
{
    feedback_ = {};
    pending_ = {};
    handle_ = {};
    return std::exchange(state_, State::Idle) != State::Idle;
}

void SelectTool::sketch(Template& design) const
{
    if (pending_)
        pending_(design);
}

Qt::CursorShape SelectTool::cursor() const
{
    const bool across = handle_.testAnyFlags(Qt::LeftEdge | Qt::RightEdge);
    const bool down = handle_.testAnyFlags(Qt::TopEdge | Qt::BottomEdge);
    // Top left has both flags and bottom right neither, so equal answers mean the falling
    // diagonal.
    if (across && down)
        return handle_.testFlag(Qt::LeftEdge) == handle_.testFlag(Qt::TopEdge) ? Qt::SizeFDiagCursor
                                                                               : Qt::SizeBDiagCursor;
    if (across || down)
        return across ? Qt::SizeHorCursor : Qt::SizeVerCursor;
    return feedback_.hovered || state_ == State::Moving ? Qt::SizeAllCursor : Qt::ArrowCursor;
}

void SelectTool::hover(const Pointer& pointer)
{
    handle_ = handleAt(document_, pointer);
    feedback_ = {.hovered = objectAt(document_, pointer, false)};
}

void SelectTool::dragSelection(const Pointer& pointer)
{
    const Selection ids = document_.selection();
    QPointF by = pointer.at - pressedAt_;
    feedback_ = {};
    if (pointer.snaps) {
        // A drag along a row or column stays in it, on the grid or not.
        const Snap snap = snapperFor(pointer, ids).snap(boundsOf(document_.selected()).translated(by));
        // With a reach of 3, a drag of 40 across and 1 down counts as across only: the vertical
        // shift becomes 0 and its guide is dropped.
        const bool across = std::abs(by.x()) > pointer.reach();
        const bool down = std::abs(by.y()) > pointer.reach();
        by = {across ? by.x() + snap.shift.x() : 0, down ? by.y() + snap.shift.y() : 0};
        feedback_.guides = {across ? snap.guides.x : std::nullopt, down ? snap.guides.y : std::nullopt};
    }
    pending_ = [ids, by](Template& design) { moveObjects(design, ids, by); };
}

void SelectTool::dragHandle(const Pointer& pointer)
{
    const PlacedObject placed = document_.selected().front();
    const int id = placed.object.id;
    feedback_ = {};
    // Moves the held corner by the pointer's distance instead of to the pointer, so grabbing a
    // handle off its centre causes no jump.
    QPointF to = settled(cornerAt(placed.frame, handle_) + pointer.at - pressedAt_, pointer, {id});
    if (isLine(placed.object))
        to = straightened(cornerAt(placed.frame, ~handle_), to, pointer.snaps ? gridStep : pointer.reach());
    // A side handle moves along one axis only, so a guide on the other would show an alignment
    // that does not happen.
    if (!handle_.testAnyFlags(Qt::LeftEdge | Qt::RightEdge))
        feedback_.guides.x.reset();
    if (!handle_.testAnyFlags(Qt::TopEdge | Qt::BottomEdge))
        feedback_.guides.y.reset();
    pending_ = [id, frame = resizedFrame(placed, handle_, to)](Template& design) { setFrame(design, id, frame); };
}

} // namespace yp
