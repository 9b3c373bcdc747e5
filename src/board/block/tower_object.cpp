#include "board/block/tower_object.h"

#include "board/block/spawner_collider.h"
#include "board/block/tower.h"
#include "core/stage/stage_state.h"
#include "engine/widgets/label.h"

namespace wf {

void TowerObject::Set(Tower* tower) {
    _tower = tower;
    Bind(tower);
    for (const Direction side : kDirections)
        GetNode().Need<SpawnerCollider>(NameOf(side)).Set(tower, side);
    tower->OnCountChanged.Add(this, &TowerObject::OnBoxCountChanged);
    GetNode().Need("Canvas").SetActive(true);
    OnBoxCountChanged(tower->Count());
}

void TowerObject::OnBoxCountChanged(int count) {
    // The count goes once the last cat has been taken in play; before that an empty tower says so.
    if (count == 0 && StageState::IsPlaying())
        GetNode().Need("Canvas").SetActive(false);
    GetNode().Need<Label>("txtCount").SetText(std::to_string(count));
}

void TowerObject::OnRelease() {
    if (_tower)
        _tower->OnCountChanged.Remove(this);
}

} // namespace wf
