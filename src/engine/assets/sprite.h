// Sprites: the baked drawings of assets/art, by name. A sprite lives as long as the game, so a plain pointer to one is
// safe, and null means "no picture". Its pixels are read only when it is first drawn.
#pragma once

#include "engine/base/math.h"
#include "engine/render/bitmap.h"
#include "engine/render/pipeline/atlas_image.h"

#include <string_view>
#include <vector>

namespace wf {

/// Lengths are design pixels.
struct Sprite {
    std::string_view name;
    Vec2 size{0};
    /// As fractions of the size, from the lower left.
    Vec2 pivot{0.5f};
    /// What keeps its size when the sprite is drawn sliced.
    Insets border;
    /// The part that is drawn on, from the lower left. The pixels cover exactly this.
    Rect trim;
    /// The most pixels to a design pixel that it was baked with: 1 or 2, or 0.5 for a blur.
    float maxDensity = 1;
    /// The atlas's alone to read and write. Beside what painting reads of the sprite, so that it costs no extra miss.
    mutable AtlasNote atlasNote;

    /// Null when there is none.
    static const Sprite* Find(std::string_view name);
    /// The same, but a missing one is logged.
    static const Sprite* Get(std::string_view name);
    static std::vector<const Sprite*> All();

    /// The whole sprite, placed around its pivot.
    Rect Bounds() const { return {-size * pivot, size * (1.0f - pivot)}; }
    /// At a density of 0.5, 1 or 2, up to maxDensity.
    Bitmap LoadPixels(float density) const;
};

/// In templates a sprite is given by its name; an empty one is none.
bool ParseValue(std::string_view text, const Sprite*& sprite);

} // namespace wf
