/*
 * Set fixes the served cell and the entry side once, and each physics step then checks the current
 * cat and the box part afresh before it passes that part to SayonaraCat.
 */
#include "board/block/spawner_collider.h"

#include "board/block/cat_spawner.h"
#include "board/box/box.h"
#include "board/box/box_part.h"
#include "board/cell/cell.h"
#include "board/nanno_katachi.h"
#include "engine/physics/collider.h"
#include "engine/scene/node.h"
#include "gimmicks/cat/cat.h"

namespace wf {

void SpawnerCollider::Set(CatSpawner* spawner, Direction side) {
    _spawner = spawner;
    _servedCell = spawner->GetTargetCell(side);
    _trigger = &GetNode().Need<Collider>();
    // The physics step reads _servedCell without a null check, so it relies on this switch where
    // the side has no cell.
    GetNode().SetActive(_servedCell != nullptr);
    if (_servedCell) {
        GetNode().SetWorldPosition(_servedCell->Position);
        _entrySide = NannoKatachi::GetDirection(_servedCell->Index, spawner->Index);
    }
}

void SpawnerCollider::OnFixedUpdate() {
    if (!_spawner || _spawner->IsSpawning())
        return;
    const Cat* cat = _spawner->CurrentCat();
    BoxPart* part = _servedCell->TargetedBoxPart();
    if (!cat || cat->IsChurued || !part || !part->Collider() || !_trigger->Overlaps(*part->Collider()))
        return;
    if (part->Box->Takes(*cat) && !part->IsBarred(_entrySide))
        _spawner->SayonaraCat(part);
}

} // namespace wf
