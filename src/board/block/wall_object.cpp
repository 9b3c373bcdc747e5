/*
 * Builds the picture of one wall position from sprites chosen by what lies around it. Set runs
 * three passes that add pieces under the Borders node: the four quarters of the rim, the joins for
 * thin walls, and the shadow below. The tests read the board's cells and the block manager at the
 * time of the call, so the neighbouring cells and blocks must exist by then. In these tests a lift
 * counts as a block and not as floor.
 */
#include "board/block/wall_object.h"

#include "board/block/block_manager.h"
#include "board/block/wall.h"
#include "board/board.h"
#include "board/board_art.h"
#include "core/stage/stage_state.h"
#include "core/utilities.h"
#include "engine/render/sprite_renderer.h"

namespace wf {
namespace {

constexpr int kEdgeOrder = 20;
constexpr int kCornerOrder = 30;
constexpr int kJoinOrder = 40;
constexpr float kUnderFloorReach = 0.345f;
constexpr float kUnderFloorNarrowScale = 0.93f;

/// The frame's wood shows how hard the stage is.
Difficulty Skin() {
    return StageState::CurrentStage && !IsEditing() ? StageState::CurrentStage->Difficulty : Difficulty::Normal;
}

} // namespace

void WallObject::FindChildren() {
    _borderParent = &GetNode().Need("Borders");
}

void WallObject::Set(Wall* wall) {
    Bind(wall);
    GetNode().SetName(fmt::format("Wall[{}, {}]", wall->Index.x, wall->Index.y));
    for (const Direction side : kDirections)
        BuildQuarter(side);
    BuildJoins();
    BuildUnderWall();
}

// For side Top, ahead is {0, 1} and beside is {1, 0}, so this is quarter 0, the top right one.
// Blocks on both sides with floor at {1, 1} take the outer corner; floor above and a block to the
// right take a horizontal edge; floor on both sides takes the inner corner. A quarter that fits no
// case, such as one with no floor near it, gets no piece.
void WallObject::BuildQuarter(Direction side) {
    const int quarter = static_cast<int>(side);
    const Vec2i ahead = Utilities::GetIndex(side);
    const Vec2i beside = Utilities::GetIndex(Utilities::GetClockwise(side));
    // A straight rim runs on towards the next block, and curls in where that is a lift.
    const auto buildEdge = [&](Vec2i along) {
        const bool isVertical = along.y != 0;
        const bool meetsLift = IsLiftAt(along);
        GenerateBorderObject(BoardArt::WallEdge(Skin(), isVertical, quarter, meetsLift), kEdgeOrder);
        if (meetsLift)
            GenerateUnderFloorObject(side, isVertical ? kUnderFloorNarrowScale : 1);
    };

    if (IsExistNeighbourBlock(ahead) && IsExistNeighbourBlock(beside) && IsExistNeighbourCell(ahead + beside)) {
        GenerateBorderObject(BoardArt::WallCorner(Skin(), true, quarter), kCornerOrder);
    } else if (IsExistNeighbourCell(ahead) && IsExistNeighbourBlock(beside)) {
        buildEdge(beside);
    } else if (IsExistNeighbourBlock(ahead) && IsExistNeighbourCell(beside)) {
        buildEdge(ahead);
    } else if (IsExistNeighbourCell(ahead) && IsExistNeighbourCell(beside)) {
        GenerateBorderObject(BoardArt::WallCorner(Skin(), false, quarter), kCornerOrder);
        GenerateUnderFloorObject(side, 1);
    }
}

bool WallObject::HasRim(Direction side) const {
    const Vec2i ahead = Utilities::GetIndex(side);
    const Vec2i beside = Utilities::GetIndex(Utilities::GetClockwise(side));
    return IsExistNeighbourCell(ahead) || IsExistNeighbourCell(beside) || IsExistNeighbourCell(ahead + beside);
}

// When all four quarters touch floor, the wall counts as solid. With floor to the left and right
// and walls above and below, Top and Bottom each get a bridge join, the floor sides get none, and
// the core goes over them at order 41.
void WallObject::BuildJoins() {
    const bool isSolid = std::ranges::all_of(kDirections, [this](Direction side) { return HasRim(side); });
    for (const Direction side : kDirections) {
        const Vec2i ahead = Utilities::GetIndex(side);
        const bool meetsWall = !IsExistNeighbourCell(ahead) && !IsLiftAt(ahead);
        // The two quarters that meet at this side are its own and the one counterclockwise from
        // it: for Top, quarters 0 and 3.
        if (meetsWall && HasRim(side) && HasRim(Utilities::GetCounterClockwise(side)))
            GenerateBorderObject(BoardArt::WallJoin(Skin(), isSolid, static_cast<int>(side)), kJoinOrder);
    }
    if (isSolid)
        GenerateBorderObject(BoardArt::WallCore(Skin()), kJoinOrder + 1);
}

// Floor straight above settles it with shadow 0. With a block above instead, the two diagonals are
// tested apart, so one wall can get both 1 and 2.
void WallObject::BuildUnderWall() {
    if (IsExistNeighbourCell({0, 1})) {
        GenerateUnderWallObject(0);
    } else if (IsExistNeighbourBlock({0, 1})) {
        if (IsExistNeighbourBlock({1, 0}) && IsExistNeighbourCell({1, 1}))
            GenerateUnderWallObject(1);
        if (IsExistNeighbourBlock({-1, 0}) && IsExistNeighbourCell({-1, 1}))
            GenerateUnderWallObject(2);
    }
}

bool WallObject::IsExistNeighbourBlock(Vec2i offset) const {
    return Main::Block().IsExist(Block()->Index + offset);
}

bool WallObject::IsExistNeighbourCell(Vec2i offset) const {
    return (*Block()->Board)[Block()->Index + offset] && !IsLiftAt(offset);
}

bool WallObject::IsLiftAt(Vec2i offset) const {
    const wf::Block* block = Main::Block()[Block()->Index + offset];
    return block && block->Type == BlockType::Lift;
}

SpriteRenderer& WallObject::GeneratePiece(std::string_view templateName, Vec2 offset) {
    WallPieceObject* piece = Main::Object().Instantiate<WallPieceObject>(templateName);
    piece->PlaceAt(*_borderParent, Block()->Position + offset);
    return piece->GetNode().Need<SpriteRenderer>();
}

void WallObject::GenerateBorderObject(const std::string& sprite, int order) {
    SpriteRenderer& piece = GeneratePiece("WallBorderObject");
    piece.SetSprite(SpriteNamed(sprite));
    piece.SetSortingOrder(order);
}

void WallObject::GenerateUnderFloorObject(Direction side, float scaleX) {
    const Vec2 corner = Utilities::GetIndex(side, Utilities::GetClockwise(side));
    GeneratePiece("WallUnderFloorObject", corner * kUnderFloorReach).GetNode().SetScale({scaleX, 1});
}

void WallObject::GenerateUnderWallObject(int index) {
    GeneratePiece("WallUnderObject").SetSprite(SpriteNamed(BoardArt::WallShadow(Skin(), index)));
}

} // namespace wf
