/*
 * Paints a sprite in the way its draw mode asks for, either at its own size or over the node's
 * rectangle.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/scene/attributes.h"

namespace wf {

void SpriteRenderer::Paint(Painter& painter) const {
    // Only Stretched hands the painter a pointer, which may be null; the other modes dereference
    // the sprite and must not get past here without one.
    if (!_sprite && _mode != DrawMode::Stretched)
        return;
    if (_flipX || _flipY)
        painter.Mirror(_flipX, _flipY);
    switch (_mode) {
    case DrawMode::Simple:
        return painter.Draw(*_sprite, Transform::Of(Vec2(0), 0, Vec2(painter.UnitsPerPixel())));
    case DrawMode::Stretched:
        return painter.Draw(_sprite, GetNode().LocalRect());
    case DrawMode::Sliced:
        return painter.DrawSliced(*_sprite, GetNode().LocalRect());
    case DrawMode::Tiled:
        return painter.DrawTiled(*_sprite, GetNode().LocalRect());
    }
}

void SpriteRenderer::Configure(const Attributes& attributes) {
    Visual::Configure(attributes);
    attributes.Read("sprite", _sprite);
    attributes.Read("mode", _mode);
    attributes.Read("flipX", _flipX);
    attributes.Read("flipY", _flipY);
}

} // namespace wf
