/*
 * Checks how groups of cells are matched to the shapes of the data table and how pictures are
 * placed on them. The table is loaded from the game's own data file, so the tests cover the shapes
 * there as well as the code. TakePiece splits what is left of a broken shape into connected
 * pieces, each of which must again be a known shape. The other tests compare positions and tile
 * choices with values worked out by hand.
 */
#include "board/nanno_katachi.h"

#include "core/stage/box_katachi_data.h"
#include "engine/base/asset_files.h"
#include "engine/base/json.h"

#include <gtest/gtest.h>

namespace wf::NannoKatachi {
namespace {

// Three cells in a row with a fourth on the middle one.
const Indexes kT = {{0, 0}, {1, 0}, {2, 0}, {1, 1}};

std::vector<BoxKatachiData> ShapeTable() {
    return LoadJsonFile(AssetPath("data/BoxKatachiData.json")).value();
}

/// Takes out of `cells` the first one and all that are joined to it.
Indexes TakePiece(Indexes& cells) {
    // Starts from the last cell, which can be popped without moving the others.
    Indexes piece{cells.back()};
    cells.pop_back();
    // The piece grows while the loop runs, so neighbours of neighbours are reached too. It goes by
    // index because the insert may move the elements.
    for (size_t i = 0; i < piece.size(); ++i) {
        const auto joined = std::ranges::partition(cells, [&](Vec2i cell) { return !IsAdjacent(cell, piece[i]); });
        piece.insert(piece.end(), joined.begin(), joined.end());
        // Must follow the insert, since `joined` points into `cells`.
        cells.erase(joined.begin(), joined.end());
    }
    return piece;
}

TEST(BoardShapes, AShapeIsFoundWhereverItLies) {
    const auto table = ShapeTable();
    // This is kT moved by (5, 7) and listed in another order; neither may matter.
    EXPECT_EQ(FindKatachi(table, Indexes{{6, 8}, {5, 7}, {6, 7}, {7, 7}})->Key, "T3");
    EXPECT_EQ(FindKatachi(table, Indexes{{0, 0}, {2, 0}}), nullptr);
}

TEST(BoardShapes, WhateverARocketLeavesOfAShapeIsAShape) {
    const auto table = ShapeTable();
    for (const BoxKatachiData& shape : table) {
        for (const Vec2i hit : shape.Parts) {
            Indexes rest = shape.Parts;
            std::erase(rest, hit);
            // One hit can leave several pieces: a T without its middle falls into three single
            // cells.
            while (!rest.empty())
                EXPECT_NE(FindKatachi(table, TakePiece(rest)), nullptr) << shape.Key;
        }
    }
}

TEST(BoardShapes, ButterfliesSitOnTheirBoxes) {
    for (const BoxKatachiData& shape : ShapeTable()) {
        for (const Vec2 offset : GetButterflyPositions(shape.Key)) {
            const Vec2 spot = GetCenter(shape.Parts) + offset;
            // A spot between two cells rounds to both of them, and both must belong to the shape.
            for (const Vec2i cell : {Vec2i(glm::floor(spot)), Vec2i(glm::ceil(spot))})
                EXPECT_EQ(std::ranges::count(shape.Parts, cell), 1) << shape.Key;
        }
    }
}

TEST(BoardShapes, MarkersSitOnTheBulkOfAPiece) {
    const Indexes ring = {{0, 0}, {2, 1}, {1, 0}, {2, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}};
    EXPECT_EQ(GetArrowPosition(kT, Orientation::Horizontal), Vec2(1, 0));
    // The column at x = 1 holds y = 0 and y = 1, so its middle is 0.5.
    EXPECT_EQ(GetArrowPosition(kT, Orientation::Vertical), Vec2(1, 0.5f));
    EXPECT_EQ(GetArrowPosition({{0, 0}, {1, 0}, {0, 1}, {1, 1}}, Orientation::Vertical), Vec2(0.5f));
    // The rows at y = 0 and y = 2 are equally long; the one at y = 2 wins.
    EXPECT_EQ(GetArrowPosition(ring, Orientation::Horizontal), Vec2(1, 2));
    EXPECT_EQ(GetObjectPosition({{3, 3}, {4, 3}}), Vec2(3.5f, 3));
    EXPECT_EQ(GetObjectPosition(kT), Vec2(1, 0));
    EXPECT_EQ(GetObjectPosition(ring), Vec2(2, 1));
    EXPECT_EQ(GetObjectPosition({}), Vec2(0));
}

TEST(BoardShapes, EachCellGetsTheTileThatJoinsItsNeighbours) {
    using Tiles = std::vector<BoxViewData>;
    EXPECT_EQ(GetViewData(Indexes{{0, 0}, {1, 0}, {2, 0}}), (Tiles{{1, 0}, {2, 0}, {1, 2}}));
    // The tiles come back in the order of the cells given.
    EXPECT_EQ(GetViewData(Indexes{{0, 1}, {1, 1}, {1, 0}, {0, 0}}), (Tiles{{3, 0}, {3, 1}, {3, 2}, {3, 3}}));
    EXPECT_EQ(GetViewData(Indexes{{0, 0}, {1, 0}, {0, 1}})[0], (BoxViewData{4, 3}));
    EXPECT_EQ(GetViewData(uint8_t{0x77}), (BoxViewData{12, 1}));
}

} // namespace
} // namespace wf::NannoKatachi
