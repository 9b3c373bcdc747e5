/*
 * Stands the editor's markers and the placeholder block on their cells. The markers with a sprite
 * pass their key and colour to Place, which remembers the cell and resets the node for it. The
 * barricade marker fills a record instead, and the placeholder block creates its own view, which
 * then binds itself to the block.
 */
#include "editor/markers/editor_markers.h"

#include "board/board.h"
#include "board/cell/cell.h"
#include "board/cell/cell_object.h"
#include "board/piece_view.h"
#include "core/main.h"
#include "core/objects/object_manager.h"
#include "editor/editor_art.h"
#include "engine/render/sprite_renderer.h"

namespace wf {

bool EditorPartObject::Initialize() {
    if (!Entity::Initialize())
        return false;
    _renderer = GetNode().Find<SpriteRenderer>();
    return true;
}

void EditorPartObject::Place(Cell* cell, ColorType color, std::string_view spriteKey) {
    // Initialize looks up the renderer, so it has to run before the sprite is set below. With no
    // renderer the marker is still placed, only without a new sprite.
    Initialize();
    _cell = cell;
    Color = color;
    Node& node = GetNode();
    node.SetParent(cell->Object ? &cell->Object->GetNode() : nullptr);
    node.SetRotation(0);
    node.SetScale(1);
    node.SetWorldPosition(cell->Position);
    if (_renderer)
        _renderer->SetSprite(SpriteNamed(spriteKey));
}

void EditorBoxPartObject::Set(Cell* cell, ColorType color) {
    Place(cell, color, EditorArt::BoxMarker(color));
}

void EditorScratchPartObject::Set(Cell* cell) {
    Place(cell, ColorType::None, EditorArt::kScratcherMarker);
}

void EditorArrowCraftPartObject::Set(Cell* cell) {
    Place(cell, ColorType::None, EditorArt::kArrowCraftMarker);
}

void EditorRopePartObject::Set(Cell* cell, ColorType color) {
    Place(cell, color, EditorArt::RopeMarker(color));
}

void EditorRocatObject::Set(Cell* cell, ColorType color) {
    Place(cell, color, EditorArt::RocatMarker(color));
}

void EditorBarricadeObject::Set(Cell* cell) {
    Initialize();
    BarricadeData = {.CellPosition = cell->Index, .Direction = Direction::Right, .Count = 1};
    GetNode().SetWorldPosition(cell->Position);
}

void EditorBlock::GenerateObject() {
    if (auto* view = Main::Object().Instantiate<EditorBlockObject>())
        view->Set(this);
}

EditorBlockObject* EditorBlock::Object() const {
    // The cast is unchecked and rests on GenerateObject making an EditorBlockObject as this
    // block's view.
    return static_cast<EditorBlockObject*>(BlockObject.Get());
}

void EditorBlockObject::Set(EditorBlock* block) {
    Initialize();
    Bind(block);
    GetNode().SetWorldPosition(block->Position);
}

} // namespace wf
