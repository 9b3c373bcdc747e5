// The trigger on a cell that a lift or tower serves. On every physics step it hands the cat on offer to a box that
// stands there and takes it, whether the player still holds that box or has parked it.
#pragma once

#include "board/board_fwd.h"
#include "core/stage/stage_enums.h"
#include "engine/scene/component.h"

namespace wf {

class SpawnerCollider final : public Component {
public:
    /// Moves to the neighbour on that side, or switches itself off when there is none.
    void Set(CatSpawner* spawner, Direction side);

private:
    void OnFixedUpdate() override;

    Handle<CatSpawner> _spawner;
    const Cell* _servedCell = nullptr;
    /// The side of a box part there that faces the spawner.
    Direction _entrySide = Direction::None;
    const Collider* _trigger = nullptr;
};

} // namespace wf
