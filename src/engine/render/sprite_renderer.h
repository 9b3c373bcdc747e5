// Shows a sprite in the world.
#pragma once

#include "engine/render/visual.h"

namespace wf {

/// Simple is the sprite at its own size, around its pivot. The others cover the node's rectangle; Stretched does so
/// even without a sprite, in plain colour.
enum class DrawMode { Simple, Stretched, Sliced, Tiled };
WF_ENUM_NAMES(DrawMode, Simple, Stretched, Sliced, Tiled);

/// Attributes: sprite, mode, flipX, flipY.
class SpriteRenderer final : public Visual {
public:
    const Sprite* GetSprite() const { return _sprite; }
    void SetSprite(const Sprite* sprite) { _sprite = sprite; }
    DrawMode GetDrawMode() const { return _mode; }
    void SetDrawMode(DrawMode mode) { _mode = mode; }
    bool FlipX() const { return _flipX; }
    void SetFlipX(bool flip) { _flipX = flip; }
    bool FlipY() const { return _flipY; }
    void SetFlipY(bool flip) { _flipY = flip; }

    void Paint(Painter& painter) const override;

private:
    void Configure(const Attributes& attributes) override;

    const Sprite* _sprite = nullptr;
    DrawMode _mode = DrawMode::Simple;
    bool _flipX = false;
    bool _flipY = false;
};

} // namespace wf
