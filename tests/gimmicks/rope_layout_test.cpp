/*
 * Checks the two steps that turn a rope's cells into something to draw. RopePath puts the cells in
 * order, reduces them to ends and turns, and names their shape; LayOutRope then makes each strand
 * a run of anchors, lines and corner pieces. The later tests read strands by element index, so
 * they depend on the element order that the one-strand test spells out.
 */
#include "gimmicks/rope/rope_layout.h"

#include "gimmicks/rope/rope_path.h"

#include <gtest/gtest.h>

namespace wf {
namespace {

using namespace RopePath;
using enum RopeElement::ElementType;

// Computed positions such as 1.89 or a third are not exact in floating point, so points match
// within 1e-4.
void ExpectNear(Vec2 actual, Vec2 expected) {
    EXPECT_LT(glm::distance(actual, expected), 1e-4f) << actual.x << ", " << actual.y;
}

TEST(RopePath, PutsCellsInOrderAndFindsTheTurns) {
    // Cells come in any order; points are the expected ends and turns, with y growing upwards. A
    // single cell has no points, the cell before a gap stays a point though the line is straight,
    // and a ring does not repeat its start. Where the arms differ in length, the path begins at
    // the end of the longer one.
    const struct {
        const char* what;
        Path cells;
        Path points;
        PathShape shape;
    } cases[] = {
        {"one cell", {{4, 4}}, {}, PathShape::Linear},
        {"two cells", {{0, 1}, {0, 0}}, {{0, 0}, {0, 1}}, PathShape::Linear},
        {"a shuffled row", {{3, 0}, {1, 0}, {2, 0}, {0, 0}}, {{0, 0}, {3, 0}}, PathShape::Complex},
        {"a row with a gap", {{0, 0}, {1, 0}, {3, 0}}, {{0, 0}, {1, 0}, {3, 0}}, PathShape::Complex},
        {"long arm lying", {{2, 1}, {0, 0}, {2, 0}, {1, 0}}, {{0, 0}, {2, 0}, {2, 1}}, PathShape::ReverseLShape},
        {"long arm upright", {{0, 0}, {0, 1}, {0, 2}, {1, 0}}, {{0, 2}, {0, 0}, {1, 0}}, PathShape::LShape},
        {"equal arms", {{0, 0}, {0, 1}, {1, 1}}, {{1, 1}, {0, 1}, {0, 0}}, PathShape::ReverseBaseShape},
        {"right, then down", {{1, 0}, {0, 1}, {1, 1}}, {{0, 1}, {1, 1}, {1, 0}}, PathShape::BaseShape},
        {"a ring",
         {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}},
         {{0, 0}, {2, 0}, {2, 2}, {0, 2}},
         PathShape::Complex},
        {"a zigzag", {{2, 1}, {1, 1}, {0, 0}, {1, 0}}, {{0, 0}, {1, 0}, {1, 1}, {2, 1}}, PathShape::Complex},
    };
    for (const auto& [what, cells, points, shape] : cases) {
        EXPECT_EQ(AnalyzeRopePattern(GetOptimalPath(cells)), points) << what;
        // Takes the cells unsorted, unlike the call above, which needs them ordered first.
        EXPECT_EQ(AnalyzePathShape(cells), shape) << what;
    }
}

TEST(RopeLayout, OneStrandTakesTheMiddleAndGoesRoundAPeg) {
    // The corner is at (2, 0), and the peg sits 0.11 left of it and 0.11 up, inside the bend. The
    // straight cell (1, 0) adds no element, and a line's span is the vector from its position to
    // its end.
    const std::vector<RopeStrand> strands = LayOutRope({{0, 0}, {1, 0}, {2, 0}, {2, 1}}, 1);
    const RopeStrand expected{{StartAnchor, {0, 0}},
                              {RopeLine, {0, 0}, 0, {2, 0}},
                              {CornerRotate, {1.89f, 0.11f}, -90},
                              {CornerRotateCurver, {1.89f, 0.11f}, -90},
                              {RopeLine, {2, 0}, 0, {0, 1}},
                              {EndAnchor, {2, 1}}};
    // Both sizes must hold before the loop indexes the strand, so a mismatch ends the test here.
    ASSERT_EQ(strands.size(), 1u);
    ASSERT_EQ(strands[0].size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(strands[0][i].Type, expected[i].Type);
        EXPECT_EQ(strands[0][i].Angle, expected[i].Angle);
        ExpectNear(strands[0][i].Position, expected[i].Position);
        ExpectNear(strands[0][i].Span, expected[i].Span);
    }
}

// Both cases put the first strand a third of a cell to the right of the direction of travel: below
// when going right, at larger x when going up.
TEST(RopeLayout, TheFirstStrandRunsBelowOrToTheRightOfAStraightRope) {
    ExpectNear(LayOutRope({{0, 0}, {1, 0}}, 3).front().front().Position, {0, -1 / 3.0f});
    ExpectNear(LayOutRope({{0, 0}, {0, 1}, {0, 2}}, 2).front().back().Position, {1 / 3.0f, 2});
    EXPECT_TRUE(LayOutRope({{0, 0}}, 2).empty());
}

TEST(RopeLayout, StrandsKeepTheirSidesThroughEveryKindOfTurn) {
    const std::pair<Vec2i, Vec2i> turns[] = {{kRight, kUp}, {kRight, kDown}, {kLeft, kUp},   {kLeft, kDown},
                                             {kUp, kLeft},  {kUp, kRight},   {kDown, kLeft}, {kDown, kRight}};
    for (const auto& [in, out] : turns) {
        // Two cells lead in and one leads out, so the longer arm fixes which end the path starts
        // from.
        const std::vector<RopeStrand> strands = LayOutRope({-2 * in, -in, {0, 0}, out}, 3);
        ASSERT_EQ(strands.size(), 3u);
        for (const RopeStrand& strand : strands) {
            // Elements 1 and 4 are the lines before and after the bend. Only their directions are
            // compared, because strands inside and outside the bend differ in length.
            ExpectNear(Normalized(strand[1].Span), in);
            ExpectNear(Normalized(strand[4].Span), out);
            // The peg is inside the bend.
            ExpectNear(strand[2].Position - strand[4].Position, Vec2(out - in) * 0.11f);
        }
    }
}

} // namespace
} // namespace wf
