/*
 * Keeps a platform, and the cat on it, with a box. PlacePlatform runs when the view is made and
 * after each edit: it sets down the cat held so far, moves the platform and hangs the cat of the
 * new cell under the view. ReleaseCat undoes that last step.
 */
#include "gimmicks/box_gimmicks/fittings/box_carrier.h"

#include "board/board.h"
#include "board/board_art.h"
#include "board/box/box.h"
#include "board/cell/cell.h"
#include "board/cell/cell_object.h"
#include "core/audio/audio_manager.h"
#include "core/utilities.h"
#include "gimmicks/cat/cat.h"
#include "gimmicks/cat/cat_object.h"

namespace wf {

void BoxCarrier::GenerateNewObject() {
    _gimmickObject = MakeView<BoxCarrierObject>(this);
    PlacePlatform();
}

BoxGimmickData BoxCarrier::GetData() const {
    // The colour is read from the box, because the constructor puts none into _data.
    return {.Type = Type(), .Color = Box()->Color(), .Carriers = MovedWithBox(_data.Carriers)};
}

void BoxCarrier::PlacePlatform() {
    // Only one cat is remembered, so the old one is set down before _cachedCat can be replaced.
    ReleaseCat();
    auto* view = View<BoxCarrierObject>();
    if (!view)
        return;
    // With an empty list the cell is null, and Refresh hides the platform.
    const Cell* cell = _data.Carriers.empty() ? nullptr : (*Box()->Board)[_data.Carriers.front().Cell];
    view->Refresh(cell, cell ? static_cast<Direction>(_data.Carriers.front().Value) : Direction::None);
    // A cat that has no view, comes with a spawner or already has a carrier is not picked up.
    if (Cat* cat = cell ? cell->Cat : nullptr; cat && cat->Object && !cat->Spawner && !cat->Carrier()) {
        cat->Object->PlaceUnder(view->GetNode());
        _cachedCat = cat;
    }
}

void BoxCarrier::ReleaseCat() {
    // Forgotten at once, so a second call finds null and returns.
    const Cat* cat = std::exchange(_cachedCat, nullptr);
    if (!cat || !cat->Object)
        return;
    const CellObject* floor = cat->Cell() ? cat->Cell()->Object.Get() : nullptr;
    // Without a cell or a floor view, the cat is left with no parent rather than under the
    // platform.
    cat->Object->GetNode().SetParent(floor ? &floor->GetNode() : nullptr, Space::World);
}

void BoxCarrier::OnRemoved() {
    Main::Audio().PlaySFX(SFX::Carrier);
    BoxGimmickBase::OnRemoved();
}

void BoxCarrier::SetData(Vec2i cell, Direction side) {
    _data.Carriers = {{cell, static_cast<int>(side)}};
    PlacePlatform();
}

void BoxCarrier::RemoveData() {
    _data.Carriers.clear();
    PlacePlatform();
}

void BoxCarrierObject::Refresh(const Cell* cell, Direction side) {
    SetSprite("Carrier", BoardArt::Carrier(Box()->Color())).SetActive(cell != nullptr);
    if (cell)
        GetNode().SetWorldPosition(cell->Position);
    // An offset of (1, 0) gives the vertical clasp at (0.5, 0), halfway towards the box. A zero
    // offset hides it.
    const Vec2 towardsBox = Utilities::GetIndex(side);
    Node& hitch =
        SetSprite("Hitch", BoardArt::Clasp(towardsBox.x == 0 ? Orientation::Horizontal : Orientation::Vertical));
    hitch.SetPosition(towardsBox / 2.0f);
    hitch.SetActive(towardsBox != Vec2(0));
}

// However the platform goes, it does not take the cat along into its pool.
void BoxCarrierObject::OnRelease() {
    BoxGimmickObject::OnRelease();
    Gimmick()->ReleaseCat();
}

} // namespace wf
