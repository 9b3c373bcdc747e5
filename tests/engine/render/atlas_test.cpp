// The atlas's pages, on the real GL device.

#include "engine/render/pipeline/atlas.h"
#include "engine/window/offscreen.h"
#include "engine/world_test.h"

#include <set>

namespace wf {
namespace {

class AtlasPages : public WorldTest {
protected:
    /// Sprites that fill a page in a few dozen.
    static std::vector<const Sprite*> LargeSprites() {
        std::vector<const Sprite*> large;
        for (const Sprite* sprite : Sprite::All()) {
            if (sprite->size.x >= 200 && std::max(sprite->size.x, sprite->size.y) <= 420 && sprite->maxDensity >= 1)
                large.push_back(sprite);
        }
        return large;
    }

    Offscreen offscreen; // for its GL context
    GlDevice device;
    Atlas atlas{device};
};

TEST_F(AtlasPages, WhatIsOnShowStaysPutWhileTheRestCyclesThroughFewPages) {
    const std::vector<const Sprite*> sprites = LargeSprites();
    ASSERT_GT(sprites.size(), 150u) << "too few large sprites to fill several pages";
    const Sprite& kept = *sprites.back();
    std::optional<AtlasImage> keptImage;
    std::set<TextureId> textures;
    // Each frame shows one new sprite; from the tenth on, the kept one too, which has to stay where it was put.
    for (size_t frame = 0; frame + 1 < sprites.size(); ++frame) {
        atlas.BeginFrame();
        if (frame >= 10) {
            const AtlasImage& image = atlas.ImageOf(kept, 1);
            if (!keptImage)
                keptImage = image;
            ASSERT_EQ(image.texture, keptImage->texture) << "at frame " << frame;
            ASSERT_EQ(image.uv, keptImage->uv) << "at frame " << frame;
        }
        const AtlasImage& shown = atlas.ImageOf(*sprites[frame], 1);
        ASSERT_NE(shown.texture, 0u);
        textures.insert(shown.texture);
    }
    EXPECT_LE(textures.size(), 3u) << "pages were added where an unused one could be emptied";
}

} // namespace
} // namespace wf
