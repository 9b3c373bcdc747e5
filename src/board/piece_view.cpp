/*
 * Gives the views their shared start: children looked up, sprites fetched by key, and a fresh
 * placement under a parent.
 */
#include "board/piece_view.h"

#include "board/board.h"
#include "board/board_manager.h"
#include "board/board_object.h"
#include "core/resources/resource_manager.h"
#include "core/scenes/scene_manager_ex.h"

namespace wf {

bool IsEditing() {
    return Main::Scene().IsEditorScene();
}

const Sprite* SpriteNamed(std::string_view key) {
    return Main::Resource().Get<Sprite>(key);
}

const Sprite* OptionalSprite(std::string_view key) {
    return Main::Resource().TryGet<Sprite>(key);
}

void PieceView::OnCreate() {
    if (Initialize())
        FindChildren();
}

void PieceView::PlaceAt(Node& parent, Vec2 position) {
    Node& node = GetNode();
    // Parent first and position last, so that neither the new parent nor the scale can shift the
    // place asked for.
    node.SetParent(&parent);
    node.SetRotation(0);
    node.SetScale(1);
    node.SetWorldPosition(position);
}

void PieceView::PlaceOnBoard(Vec2 position) {
    // There must be a current board that already has its view, since both are dereferenced here.
    PlaceAt(Main::Board().Current()->Object->GetNode(), position);
}

} // namespace wf
