/*
 * Shows an arrow craft and turns a drag into a move of the model. Set binds the view to its craft
 * and lays out the tiles and the marker. SnapToCells turns the view's position into target cells,
 * lets the model decide whether they will do, and then takes the view's place from the model
 * again.
 */
#include "board/obstacles/arrow_craft_object.h"

#include "board/board_art.h"
#include "board/obstacles/arrow_craft.h"
#include "board/obstacles/tile_part_object.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"

namespace wf {

void ArrowCraftObject::Set(wf::ArrowCraft* craft) {
    _craft = craft;
    _targetCells.clear();
    PlaceOnBoard(NannoKatachi::GetCenter(craft->GetIndexes()));
    TilePartObject::Tile(BoardArt::kArrowCraft, craft->GetIndexes(), GetNode().Need("View"));
    SetAxisLock();
    AddController();
}

void ArrowCraftObject::SetAxisLock() {
    const std::vector<Vec2i> cells = _craft->GetIndexes();
    auto& marker = GetNode().Need<SpriteRenderer>("AxisLock");
    marker.GetNode().SetWorldPosition(NannoKatachi::GetArrowPosition(cells, Axis()));
    // Without cells there is no shape to pick a fishbone for, so the marker goes blank.
    marker.SetSprite(cells.empty() ? nullptr
                                   : SpriteNamed(NannoKatachi::GetFishboneKey(BoardArt::kFishbone, cells, Axis())));
}

Orientation ArrowCraftObject::Axis() const {
    return _craft->Orientation;
}

std::vector<Collider*> ArrowCraftObject::GetColliders() const {
    return GetNode().FindAll<Collider>();
}

void ArrowCraftObject::SnapToCells() {
    UpdateTargetCells();
    UpdateCurrentCells();
    _targetCells.clear();
    // Read back from the model, so a refused move returns the view to the old cells and an
    // accepted one centres it on the new.
    GetNode().SetWorldPosition(NannoKatachi::GetCenter(_craft->GetIndexes()));
}

void ArrowCraftObject::UpdateTargetCells() {
    _targetCells = _craft->GetTargetCells(GetNode().WorldPosition());
}

void ArrowCraftObject::UpdateCurrentCells() {
    if (_craft->CanPlace(_targetCells))
        _craft->UpdateCells(_targetCells);
}

void ArrowCraftObject::OnRelease() {
    DraggableObject::OnRelease();
    ReleaseAll<TilePartObject>();
}

} // namespace wf
