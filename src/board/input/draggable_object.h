// The base of the views that the player can drag: boxes, groups and arrow crafts.
#pragma once

#include "board/input/box_handler.h"
#include "board/piece_view.h"

namespace wf {

class DraggableObject : public PieceView, public IBoxHandler {
public:
    /// Null while the piece cannot be dragged by itself.
    BoxController* Controller() const { return _controller; }
    void AddController();
    void RemoveController();

    /// The axis of its first axis lock, or failing that of its first counted one.
    Orientation Axis() const override;
    void OnRelease() override { RemoveController(); }

private:
    BoxController* _controller = nullptr;
};

} // namespace wf
