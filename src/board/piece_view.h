// The base of the puzzle's views. Each is made from the template that bears its class's name, finds its children once,
// and is filled by its Set every time it comes out of the pool.
#pragma once

#include "board/board_fwd.h"
#include "core/main.h"
#include "core/objects/entity.h"
#include "core/objects/object_manager.h"
#include "engine/scene/node.h"

namespace wf {

class Canvas;
class Label;
class Sprite;
class SpriteMask;
class SpriteRenderer;

/// In the level editor nothing is won, nothing has an effect, and the pieces are there to be clicked on.
bool IsEditing();
/// A missing sprite is logged and gives null.
const Sprite* SpriteNamed(std::string_view key);
/// Null, in silence, when there is none.
const Sprite* OptionalSprite(std::string_view key);

class PieceView : public Entity {
public:
    /// Hangs it under a node, upright and at its natural size, at this world position.
    void PlaceAt(Node& parent, Vec2 position);
    void PlaceOnBoard(Vec2 position);
    /// The same, at the parent's origin.
    void PlaceUnder(Node& parent) { PlaceAt(parent, parent.WorldPosition()); }

protected:
    /// Once, when the template has been built.
    virtual void FindChildren() {}

    /// Gives every view of that class below this one back to its pool.
    template <class View>
    void ReleaseAll() {
        for (View* view : GetNode().FindAll<View>())
            Main::Object().Destroy(view);
    }

private:
    void OnCreate() final;
};

} // namespace wf
