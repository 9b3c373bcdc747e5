/*
 * Draws a floor tile and reacts to the box above it. Set puts the tile into its resting state,
 * SetColorPath picks the sprite and adds or removes the barrier, and SetOnBox animates between
 * resting and lit.
 */
#include "board/cell/cell_object.h"

#include "board/block/block.h"
#include "board/board_art.h"
#include "board/box/box.h"
#include "board/cell/cell.h"
#include "core/utilities.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"

namespace wf {
namespace {

constexpr float kAimedScale = 0.75f;

} // namespace

void CellObject::FindChildren() {
    _spriter = &GetNode().Need<SpriteRenderer>("Floor_Sit");
    if (IsEditing())
        GetNode().Add<Collider>().SetTrigger(true);
}

void CellObject::Set(wf::Cell* cell) {
    _cell = cell;
    GetNode().SetName(fmt::format("Cell[{}, {}]", cell->Index.x, cell->Index.y));
    PlaceOnBoard(cell->Position);
    // Undoes what SetOnBox may have left behind, such as a tile stopped at scale 0.75 in a box's
    // colour.
    _spriter->SetColor(Color::White());
    _spriter->GetNode().SetScale(1);
    // A lift stands in the frame, where floor would peep out round its corners. The editor may yet take the lift away.
    const bool hasFloor = IsEditing() || !cell->Block || cell->Block->Type != BlockType::Lift;
    _spriter->SetEnabled(hasFloor);
    GetNode().Need("Floor_Base").SetActive(hasFloor);
    SetColorPath();
}

void CellObject::SetColorPath() {
    const ColorType color = _cell->ColorPathType();
    if (color == ColorType::None) {
        // Makes a chequerboard: (0, 0) sums to 0 and is plain, (1, 0) sums to 1 and is dark.
        const bool isDarkSquare = (_cell->Index.x + _cell->Index.y) % 2 != 0;
        _spriter->SetSprite(SpriteNamed(isDarkSquare ? BoardArt::kFloorAlt : BoardArt::kFloor));
        Main::Object().Destroy(_colorPathCollider);
        return;
    }
    if (!_colorPathCollider)
        _colorPathCollider = Main::Object().Instantiate<ColorPathCollider>();
    // Runs for an existing barrier too. Its Set forgets every piece let through, so after a change
    // of colour the path is closed until it is opened again.
    _colorPathCollider->Set(GetNode());
    _spriter->SetSprite(SpriteNamed(BoardArt::ColorPath(color)));
}

void CellObject::SetOnBox(const Box* box) {
    // The old tween must stop first, or two would pull the same scale and colour in different
    // directions. The new one starts from wherever the tile is now.
    _sequence.Kill();
    _sequence =
        Tween::Sequence(this)
            .Append(_spriter->GetNode().TweenScale(box ? kAimedScale : 1, kDuration))
            .Join(_spriter->TweenColor(box ? Utilities::GetColor(box->EffectiveColor()) : Color::White(), kDuration));
}

void CellObject::OnRelease() {
    _sequence.Kill();
    Main::Object().Destroy(_colorPathCollider);
}

} // namespace wf
