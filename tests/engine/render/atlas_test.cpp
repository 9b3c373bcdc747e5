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

    /// Whether PageOf can tell the pages apart: the three full pages, even of a dense screen, fit on one texture.
    bool PagesShareATexture() const { return device.MaxTextureSize() >= 3 * 4096; }

    /// Which page a picture is on: the full pages lie one above the other on one texture, and a spare has its own.
    static std::pair<TextureId, int> PageOf(const AtlasImage& image) {
        return {image.texture, static_cast<int>(image.uv.Center().y * 3)};
    }

    Offscreen offscreen; // for its GL context
    GlDevice device;
    Atlas atlas{device};
};

TEST_F(AtlasPages, WhatIsOnShowStaysPutWhileTheRestCyclesThroughFewPages) {
    if (!PagesShareATexture())
        GTEST_SKIP() << "the pages do not share a texture here";
    const std::vector<const Sprite*> sprites = LargeSprites();
    ASSERT_GT(sprites.size(), 150u) << "too few large sprites to fill several pages";
    const Sprite& kept = *sprites.back();
    std::optional<AtlasImage> keptImage;
    std::set<std::pair<TextureId, int>> pages;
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
        pages.insert(PageOf(shown));
    }
    EXPECT_EQ(pages.size(), 3u) << "pages were added where an unused one could be emptied";
}

TEST_F(AtlasPages, AFrameThatFindsEveryPageFullAndShownLendsASparePageUntilTheNextFrame) {
    if (!PagesShareATexture())
        GTEST_SKIP() << "the pages do not share a texture here";
    // One sprite on each page is shown in every frame, and a new one beside them, until a new one finds no room.
    std::vector<const Sprite*> shownOnEachPage;
    std::set<std::pair<TextureId, int>> pages;
    const Sprite* spared = nullptr;
    for (const Sprite* sprite : LargeSprites()) {
        atlas.BeginFrame();
        for (const Sprite* each : shownOnEachPage)
            atlas.ImageOf(*each, 1);
        const std::pair page = PageOf(atlas.ImageOf(*sprite, 1));
        if (pages.size() < 3 && pages.insert(page).second) {
            shownOnEachPage.push_back(sprite);
        } else if (!pages.contains(page)) {
            spared = sprite;
            break;
        }
    }
    ASSERT_TRUE(spared) << "too few large sprites to fill every page";
    atlas.BeginFrame();
    EXPECT_TRUE(pages.contains(PageOf(atlas.ImageOf(*spared, 1)))) << "left on the spare page";
    EXPECT_EQ(atlas.Loaded().pictures, 0u) << "unpacked again rather than moved";
}

TEST_F(AtlasPages, ASpriteIsSoughtAfreshByAnotherAtlasAndOnceItsPageIsEmptied) {
    const std::vector<const Sprite*> sprites = LargeSprites();
    const Sprite& first = *sprites.front();
    // Where it is drawn from, and how many pictures that frame loaded.
    const auto show = [&](Atlas& on, const Sprite& sprite) {
        on.BeginFrame();
        const Rect uv = on.ImageOf(sprite, 1).uv;
        return std::pair(uv, on.Loaded().pictures);
    };
    const Rect placed = show(atlas, first).first;
    EXPECT_EQ(show(atlas, first), std::pair(placed, size_t{0}));
    {
        Atlas other{device};
        EXPECT_EQ(show(other, first).second, 1u) << "found where the first atlas had put it";
    }
    EXPECT_EQ(show(atlas, first), std::pair(placed, size_t{0}));
    // Each page is filled and emptied again, the first one's as well.
    for (const Sprite* sprite : sprites)
        show(atlas, *sprite);
    EXPECT_EQ(show(atlas, first).second, 1u) << "drawn from a page that was emptied";
}

TEST_F(AtlasPages, AnotherDensityStandsInUntilTheRightOneHasBeenUnpackedAside) {
    const Sprite& sprite = *Sprite::Get("Kit_Close");
    ASSERT_GE(sprite.maxDensity, 1);
    // At densities of 1, 0.5 and 0.25 a sprite is loaded at its full size, a half and a quarter of it.
    const struct {
        float shown, asked;
        bool standsIn;
    } cases[] = {
        {1, 0.25f, true},  // a finer picture, drawn smaller
        {0.5f, 1, true},   // one a step coarser, soft for a frame or two
        {0.25f, 1, false}, // two steps would be blurred
    };
    for (const auto& [shown, asked, standsIn] : cases) {
        SCOPED_TRACE(testing::Message() << shown << " then " << asked);
        Atlas atlas{device};
        atlas.BeginFrame();
        const AtlasImage first = atlas.ImageOf(sprite, shown);
        atlas.BeginFrame();
        const AtlasImage meanwhile = atlas.ImageOf(sprite, asked);
        EXPECT_EQ(meanwhile.uv == first.uv, standsIn);
        EXPECT_EQ(atlas.Loaded().pictures, standsIn ? 0u : 1u);

        EXPECT_EQ(atlas.Settle(), standsIn);
        atlas.BeginFrame();
        const AtlasImage right = atlas.ImageOf(sprite, asked);
        EXPECT_EQ(atlas.Loaded().pictures, 0u);
        EXPECT_NE(right.uv, first.uv);
        EXPECT_NEAR(right.uv.Size().x / first.uv.Size().x, asked / shown, 0.02f);
    }
}

TEST_F(AtlasPages, ALargeSpriteFirstShownTinyIsUnpackedAsideSinceItsLeastBakedPictureIsUnpackedAndHalved) {
    // A panel that pops in shows its backdrop at a small fraction of its size in the first frame.
    const Sprite& backdrop = *Sprite::Get("Loader_Background");
    ASSERT_GE(backdrop.trim.Size().x * backdrop.trim.Size().y / 4, 256 * 256) << "too small to be unpacked aside";
    atlas.BeginFrame();
    atlas.BeginNoting();
    atlas.ImageOf(backdrop, 1.0f / 16);
    EXPECT_EQ(atlas.Loaded().pictures, 0u) << "unpacked on the main thread, while noting";
    EXPECT_TRUE(atlas.LoadNoted());
    EXPECT_EQ(atlas.Loaded().pictures, 1u);
}

TEST_F(AtlasPages, APictureLoadedAheadIsThereWhenFirstShownUnlessItNeededAPage) {
    const Sprite& sprite = *Sprite::Get("Kit_Close");
    // No page is made before the first frame's pictures, and streaming never makes one.
    atlas.LoadAhead(sprite, 1);
    EXPECT_TRUE(atlas.Settle());
    atlas.BeginFrame();
    atlas.ImageOf(sprite, 1);
    EXPECT_EQ(atlas.Loaded().pictures, 1u);

    // Now there is a page with room.
    atlas.LoadAhead(sprite, 0.5f);
    atlas.LoadAhead(sprite, 0.5f);
    atlas.LoadAhead(sprite, 1); // already there
    EXPECT_TRUE(atlas.Settle());
    EXPECT_FALSE(atlas.Settle());
    atlas.BeginFrame();
    const AtlasImage half = atlas.ImageOf(sprite, 0.5f);
    EXPECT_EQ(atlas.Loaded().pictures, 0u);
    EXPECT_NE(half.uv, atlas.ImageOf(sprite, 1).uv);
}

TEST_F(AtlasPages, ManyPicturesLoadedAheadAreAllThereAfterSettlingThoughTheUnpackerHoldsOnlyAFew) {
    const std::vector<const Sprite*> sprites = LargeSprites();
    ASSERT_GE(sprites.size(), 30u);
    // The pages are made one a frame after the first picture.
    for (int frame = 0; frame < 4; ++frame) {
        atlas.BeginFrame();
        atlas.ImageOf(*sprites[0], 1);
    }
    // Some megabytes of pixels, far more than the unpacker keeps waiting to be taken.
    const std::span asked = std::span(sprites).subspan(1, 29);
    for (const Sprite* sprite : asked)
        atlas.LoadAhead(*sprite, 1);
    EXPECT_TRUE(atlas.Settle());
    atlas.BeginFrame();
    for (const Sprite* sprite : asked)
        atlas.ImageOf(*sprite, 1);
    EXPECT_EQ(atlas.Loaded().pictures, 0u);
}

} // namespace
} // namespace wf
