/*
 * Ties a view to the BoxController that drags it, and reads from its gimmicks the axis it may
 * slide along.
 */
#include "board/input/draggable_object.h"

#include "board/box/gimmick_info.h"
#include "board/input/box_controller.h"

namespace wf {

void DraggableObject::AddController() {
    _controller = &GetNode().GetOrAdd<BoxController>();
    _controller->Set(*this);
}

void DraggableObject::RemoveController() {
    // Clearing the pointer makes a second call harmless. The component is only disabled, so
    // AddController() can find it again.
    if (_controller)
        std::exchange(_controller, nullptr)->SetEnabled(false);
}

Orientation DraggableObject::Axis() const {
    for (const BoxGimmickType type : {BoxGimmickType::AxisLock, BoxGimmickType::CountAxisLock}) {
        if (const IBoxGimmick* lock = GimmickInfo()->TryGet(type))
            return lock->Orientation();
    }
    return Orientation::None;
}

} // namespace wf
