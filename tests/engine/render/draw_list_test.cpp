// How a frame's polygons are gathered into batches.

#include "engine/render/pipeline/draw_list.h"

#include <gtest/gtest.h>

namespace wf {
namespace {

/// A square of window pixels, its corners coloured with a tag so that each can be found again.
std::array<DrawVertex, 4> Square(Vec2 corner, float side, uint8_t tag) {
    const auto at = [&](float x, float y) { return DrawVertex{corner + Vec2(x, y), Vec2(0), {tag, 0, 0, 255}}; };
    return {at(0, 0), at(side, 0), at(side, side), at(0, side)};
}

DrawState OnTexture(TextureId texture) {
    return {.texture = texture, .scissor = {Vec2(0), Vec2(540, 960)}};
}

/// The tags of each batch's polygons, in the order in which the batch draws them, and its texture.
std::vector<std::pair<TextureId, std::vector<int>>> Drawn(const DrawList& list) {
    std::vector<std::pair<TextureId, std::vector<int>>> drawn;
    for (const DrawBatch& batch : list.Batches()) {
        auto& [texture, tags] = drawn.emplace_back(batch.state.texture, std::vector<int>{});
        // Each square is two triangles of a fan from its first corner.
        for (size_t i = 0; i < batch.indexCount; i += 6) {
            const size_t first = batch.firstVertex + list.Indices()[batch.firstIndex + i];
            tags.push_back(list.Vertices()[first].color[0]);
        }
    }
    return drawn;
}

using Batches = std::vector<std::pair<TextureId, std::vector<int>>>;

TEST(DrawList, PiecesThatOverlapNothingBetweenJoinTheirBatchAndTheRestKeepTheirOrder) {
    DrawList list;
    // A row of cells, each a tile from one page with a cat from another on it.
    for (uint8_t cell = 0; cell < 3; ++cell) {
        list.Add(OnTexture(1), Square(Vec2(100 * cell, 0), 60, 10 + cell));
        list.Add(OnTexture(2), Square(Vec2(100 * cell + 10, 10), 40, 20 + cell));
    }
    EXPECT_EQ(Drawn(list), (Batches{{1, {10, 11, 12}}, {2, {20, 21, 22}}}));

    // A badge over the first cat must come after it, and a tile over the badge after that.
    list.Add(OnTexture(1), Square(Vec2(20, 20), 20, 13));
    list.Add(OnTexture(2), Square(Vec2(25, 25), 10, 23));
    EXPECT_EQ(Drawn(list), (Batches{{1, {10, 11, 12}}, {2, {20, 21, 22}}, {1, {13}}, {2, {23}}}));

    // Edges that touch count as overlapping.
    list.Clear();
    list.Add(OnTexture(1), Square(Vec2(0, 0), 50, 1));
    list.Add(OnTexture(2), Square(Vec2(50, 0), 50, 2));
    list.Add(OnTexture(1), Square(Vec2(100, 0), 50, 3));
    EXPECT_EQ(Drawn(list), (Batches{{1, {1}}, {2, {2}}, {1, {3}}}));
}

TEST(DrawList, NothingPassesAMaskNorGoesBeforeTheBatchBeforeIt) {
    DrawState writing = OnTexture(1);
    writing.stencil = StencilUse::Write;
    writing.stencilValue = 1;
    DrawState inside = OnTexture(1);
    inside.stencil = StencilUse::Inside;
    inside.stencilValue = 1;

    DrawList list;
    list.Add(OnTexture(1), Square(Vec2(0, 0), 50, 1));
    list.Add(writing, Square(Vec2(200, 0), 50, 2));
    list.Add(inside, Square(Vec2(200, 0), 50, 3));
    // Far from the mask, and still after it.
    list.Add(OnTexture(1), Square(Vec2(400, 400), 50, 4));
    // A masked piece joins only the batch just before it.
    list.Add(OnTexture(2), Square(Vec2(0, 600), 50, 5));
    list.Add(inside, Square(Vec2(300, 800), 50, 6));
    EXPECT_EQ(Drawn(list), (Batches{{1, {1}}, {1, {2}}, {1, {3}}, {1, {4}}, {2, {5}}, {1, {6}}}));
}

TEST(DrawList, ABatchHoldsNoMoreVerticesThanItsIndicesCanCount) {
    DrawList list;
    constexpr size_t kSquares = 65536 / 4 + 1;
    for (size_t i = 0; i < kSquares; ++i)
        list.Add(OnTexture(1), Square(Vec2(0), 10, static_cast<uint8_t>(i)));
    ASSERT_EQ(list.Batches().size(), 2u);
    EXPECT_EQ(list.Batches()[0].indexCount, (kSquares - 1) * 6);
    EXPECT_EQ(list.Batches()[1].firstVertex, 65536u);
    EXPECT_EQ(list.Indices().back(), 3);
    EXPECT_EQ(list.Vertices().size(), kSquares * 4);
}

} // namespace
} // namespace wf
