/*
 * Two mouse cursors of the editor that edit box fittings: one sets cat gates on the sides of a
 * box's cells, the other ties a cat to a box with a carrier. The base class subscribes to the
 * input controller and owns the sprite handling. Each position event works out the target under
 * the mouse and stores it; the select and right clicks then act on that stored target without
 * looking at the mouse again. A cursor therefore does nothing until it has seen a position.
 */
#include "editor/markers/editor_cursors.h"

#include "board/board.h"
#include "board/board_manager.h"
#include "board/box/box.h"
#include "board/cell/cell.h"
#include "board/cell/cell_object.h"
#include "board/piece_view.h"
#include "editor/editor_art.h"
#include "editor/editor_input_controller.h"
#include "editor/editor_scene.h"
#include "engine/render/sprite_renderer.h"
#include "gimmicks/box_gimmicks/fittings/box_carrier.h"
#include "gimmicks/box_gimmicks/fittings/box_cat_gate.h"

namespace wf {
namespace {

// Null when there is no board or no cell at the position; both cursors test for it.
Cell* CellAt(Vec2 worldPosition) {
    const Board* board = Main::Board().Current();
    return board ? board->GetCellAtPosition(worldPosition) : nullptr;
}

// Rows count upwards, so Top is +1 in y. Any other value gives no step, which leads back to the
// same cell.
Vec2i Step(Direction side) {
    switch (side) {
    case Direction::Top:
        return {0, 1};
    case Direction::Right:
        return {1, 0};
    case Direction::Bottom:
        return {0, -1};
    case Direction::Left:
        return {-1, 0};
    default:
        return {0, 0};
    }
}

/// Where a gate's bar is drawn, from the cell's centre.
Vec2 GateOffset(Direction side) {
    switch (side) {
    case Direction::Top:
        return {0, 0.335f};
    case Direction::Right:
        return {0.4f, 0};
    case Direction::Bottom:
        return {0, -0.335f};
    case Direction::Left:
        return {-0.4f, 0};
    default:
        return {0, 0};
    }
}

} // namespace

bool EditorCursor::Initialize() {
    if (!Entity::Initialize())
        return false;
    _renderer = GetNode().Find<SpriteRenderer>();
    return true;
}

// Finds the renderer before using it, then hides the sprite until a position event finds a target.
// The handlers are added with this cursor as their key, and OnDisable removes them by the same
// key.
void EditorCursor::Set() {
    Initialize();
    if (_renderer)
        _renderer->SetColor(Color::White().WithAlpha(Opacity()));
    HideSprite();
    EditorScene* scene = EditorScene::Current();
    if (!scene || !scene->InputController())
        return;
    EditorInputController& input = *scene->InputController();
    input.OnActionSelectStarted.Add(this, [this] { OnSelectStarted(); });
    input.OnActionRightClickStarted.Add(this, [this] { OnRightClickStarted(); });
    input.OnActionPositionPerformed.Add(this, [this](Vec2 position) { OnPositionPerformed(position); });
}

void EditorCursor::OnDisable() {
    EditorScene* scene = EditorScene::Current();
    if (!scene || !scene->InputController())
        return;
    EditorInputController& input = *scene->InputController();
    input.OnActionSelectStarted.Remove(this);
    input.OnActionRightClickStarted.Remove(this);
    input.OnActionPositionPerformed.Remove(this);
}

void EditorCursor::ShowAt(const Cell& cell, Vec2 offset, std::string_view spriteKey) {
    Node& node = GetNode();
    // The parent is set before the world position, so the final place is the cell's position plus
    // the offset, whatever the parent's own transform. A cell without an object leaves the cursor
    // without a parent.
    node.SetParent(cell.Object ? &cell.Object->GetNode() : nullptr);
    node.SetWorldPosition(cell.Position + offset);
    if (_renderer) {
        _renderer->SetSprite(SpriteNamed(spriteKey));
        _renderer->SetEnabled(true);
    }
}

void EditorCursor::HideSprite() {
    if (_renderer)
        _renderer->SetEnabled(false);
}

// The larger part of the offset from the cell's position decides: (0.3, 0.1) is Right and (0.1,
// -0.3) is Bottom. A tie goes to the vertical, so (0.2, 0.2) is Top, and (0, 0) falls through to
// Bottom.
Direction EditorCatGateObject::SideAt(Vec2 d) {
    if (std::abs(d.x) > std::abs(d.y))
        return d.x > 0 ? Direction::Right : Direction::Left;
    return d.y > 0 ? Direction::Top : Direction::Bottom;
}

void EditorCatGateObject::OnPositionPerformed(Vec2 worldPosition) {
    _cell = CellAt(worldPosition);
    BoxCatGate* gate = _cell && _cell->Box ? _cell->Box->TryGet<BoxCatGate>() : nullptr;
    if (!gate) {
        HideSprite();
        // With no direction, a select click over a cell without a gate fitting adds nothing.
        _direction = Direction::None;
        return;
    }
    _gate = gate;
    _direction = SideAt(worldPosition - _cell->Position);
    SnapCell();
}

// Relies on _cell, _gate and _direction having just been set by the position handler. Top and
// Bottom share one form of the sprite, Left and Right the other.
void EditorCatGateObject::SnapCell() {
    const bool across = _direction == Direction::Top || _direction == Direction::Bottom;
    ShowAt(*_cell, GateOffset(_direction), EditorArt::CatGateCursor(_gate->Box()->Color(), across));
}

void EditorCatGateObject::OnSelectStarted() {
    if (_cell && _gate && _direction != Direction::None)
        _gate->DataAdd(_cell->Index, _direction);
}

void EditorCatGateObject::OnRightClickStarted() {
    if (_cell && _gate)
        _gate->RemoveData(_cell->Index);
}

// Stores the first neighbouring box that has a carrier, trying Top, Bottom, Left, then Right: with
// such boxes both above and to the left, the one above wins. The side stored points from the cat's
// cell to the box. Finding none clears both fields.
bool EditorCarrierObject::SearchAdjacentBox(const Cell& cell) {
    for (const Direction side : {Direction::Top, Direction::Bottom, Direction::Left, Direction::Right}) {
        const Cell* neighbour = (*cell.Board)[cell.Index + Step(side)];
        if (neighbour && neighbour->Box && neighbour->Box->Has(BoxGimmickType::Carrier)) {
            _targetBox = neighbour->Box;
            _directionToBox = side;
            return true;
        }
    }
    _targetBox = nullptr;
    _directionToBox = Direction::None;
    return false;
}

void EditorCarrierObject::OnPositionPerformed(Vec2 worldPosition) {
    Cell* cell = CellAt(worldPosition);
    // The cell must hold a cat and no box. The search comes last because it writes the target
    // fields, and the sprite below takes its colour from the box it found.
    if (!cell || cell->Box || !cell->Cat || !SearchAdjacentBox(*cell)) {
        Hide();
        return;
    }
    _targetCell = cell;
    ShowAt(*cell, {0, 0}, EditorArt::CarrierCursor(_targetBox->Color()));
}

// Clears the whole target along with the sprite, so neither click can act on a cat or box the
// mouse has left.
void EditorCarrierObject::Hide() {
    _targetCell = nullptr;
    _targetBox = nullptr;
    _directionToBox = Direction::None;
    HideSprite();
}

void EditorCarrierObject::OnSelectStarted() {
    // The cat is tested again because the cell was stored at the last mouse move, and its cat may
    // have gone since.
    if (!_targetCell || !_targetBox || !_targetCell->Cat)
        return;
    if (auto* carrier = _targetBox->TryGet<BoxCarrier>())
        carrier->SetData(_targetCell->Index, _directionToBox);
}

void EditorCarrierObject::OnRightClickStarted() {
    if (!_targetCell || !_targetBox)
        return;
    // RemoveData is given no cell, so the box alone decides what is removed: pointing at any cat
    // whose search picks this box makes the same call.
    if (auto* carrier = _targetBox->TryGet<BoxCarrier>())
        carrier->RemoveData();
}

} // namespace wf
