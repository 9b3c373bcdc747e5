/*
 * Builds a shape out of square tiles, one part for each cell, with the sprite and turn chosen from
 * the whole shape.
 */
#include "board/obstacles/tile_part_object.h"

#include "board/board_art.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"

namespace wf {

void TilePartObject::Tile(std::string_view kind, const std::vector<Vec2i>& cells, Node& parent) {
    // tiles[i] belongs to cells[i]; the loop relies on both lists having the same order and
    // length.
    const std::vector<BoxViewData> tiles = NannoKatachi::GetViewData(cells);
    for (size_t i = 0; i < cells.size(); ++i) {
        auto* part = Main::Object().Instantiate<TilePartObject>(fmt::format("{}PartObject", kind));
        part->PlaceAt(parent, cells[i]);
        part->Set(kind, tiles[i]);
    }
}

void TilePartObject::Set(std::string_view kind, BoxViewData tile) {
    auto& sprite = GetNode().Need<SpriteRenderer>("Tile");
    sprite.SetSprite(SpriteNamed(BoardArt::Tile(kind, tile.ViewIndex)));
    // Rotation counts quarter turns: 1 gives -90 degrees, 2 gives -180.
    sprite.GetNode().SetRotation(-90.0f * static_cast<float>(tile.Rotation));
    // The grain inside stays upright, cut to the shape of the turned tile.
    const Sprite* mask = OptionalSprite(BoardArt::TileMask(kind, tile.ViewIndex));
    // A tile without a mask of its own falls back to the one for its kind.
    GetNode().Need<SpriteMask>("Mask").SetSprite(mask ? mask : SpriteNamed(BoardArt::TileMask(kind)));
    Collider().SetTrigger(IsEditing());
    // A part from the pool may have been hidden in its last use.
    Show(true);
}

Collider& TilePartObject::Collider() const {
    // The wf:: is needed because this method's name hides the type's.
    return *GetNode().Get<wf::Collider>();
}

void TilePartObject::Show(bool show) {
    GetNode().Need("View").SetActive(show);
}

} // namespace wf
