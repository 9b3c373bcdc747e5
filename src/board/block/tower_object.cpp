#include "board/block/tower_object.h"

#include "board/block/spawner_collider.h"
#include "board/block/tower.h"
#include "engine/widgets/label.h"

namespace wf {

void TowerObject::Set(Tower* tower) {
    _tower = tower;
    Bind(tower);
    for (const Direction side : kDirections)
        GetNode().Need<SpawnerCollider>(NameOf(side)).Set(tower, side);
    tower->OnCountChanged.Add(this, &TowerObject::OnBoxCountChanged);
    OnBoxCountChanged(tower->Count());
}

void TowerObject::OnBoxCountChanged(int count) {
    GetNode().Need("Canvas").SetActive(count > 0 || IsEditing());
    GetNode().Need<Label>("txtCount").SetText(std::to_string(count));
}

void TowerObject::OnRelease() {
    if (_tower)
        _tower->OnCountChanged.Remove(this);
}

} // namespace wf
