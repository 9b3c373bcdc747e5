#include "board/block/wall_object.h"

#include "board/block/block_manager.h"
#include "board/block/wall.h"
#include "board/board.h"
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
std::string_view SpritePrefix() {
    const Difficulty difficulty =
        StageState::CurrentStage && !IsEditing() ? StageState::CurrentStage->Difficulty : Difficulty::Normal;
    return difficulty == Difficulty::Hard ? "Wall_H_" : difficulty == Difficulty::SuperHard ? "Wall_VH_" : "Wall_";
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

void WallObject::BuildQuarter(Direction side) {
    const int quarter = static_cast<int>(side);
    const Vec2i ahead = Utilities::GetIndex(side);
    const Vec2i beside = Utilities::GetIndex(Utilities::GetClockwise(side));
    // A straight rim runs on towards the next block, and curls in where that is a lift.
    const auto buildEdge = [&](Vec2i along) {
        const bool isVertical = along.y != 0;
        const bool meetsLift = IsLiftAt(along);
        GenerateBorderObject(
            fmt::format("{}_{:02}{}", isVertical ? "Vertical" : "Horizontal", quarter, meetsLift ? "_Curve" : ""),
            kEdgeOrder);
        if (meetsLift)
            GenerateUnderFloorObject(side, isVertical ? kUnderFloorNarrowScale : 1);
    };

    if (IsExistNeighbourBlock(ahead) && IsExistNeighbourBlock(beside) && IsExistNeighbourCell(ahead + beside)) {
        GenerateBorderObject(fmt::format("OutCorner_{:02}", quarter), kCornerOrder);
    } else if (IsExistNeighbourCell(ahead) && IsExistNeighbourBlock(beside)) {
        buildEdge(beside);
    } else if (IsExistNeighbourBlock(ahead) && IsExistNeighbourCell(beside)) {
        buildEdge(ahead);
    } else if (IsExistNeighbourCell(ahead) && IsExistNeighbourCell(beside)) {
        GenerateBorderObject(fmt::format("InCorner_{:02}", quarter), kCornerOrder);
        GenerateUnderFloorObject(side, 1);
    }
}

bool WallObject::HasRim(Direction side) const {
    const Vec2i ahead = Utilities::GetIndex(side);
    const Vec2i beside = Utilities::GetIndex(Utilities::GetClockwise(side));
    return IsExistNeighbourCell(ahead) || IsExistNeighbourCell(beside) || IsExistNeighbourCell(ahead + beside);
}

void WallObject::BuildJoins() {
    const bool isSolid = std::ranges::all_of(kDirections, [this](Direction side) { return HasRim(side); });
    for (const Direction side : kDirections) {
        const Vec2i ahead = Utilities::GetIndex(side);
        const bool meetsWall = !IsExistNeighbourCell(ahead) && !IsLiftAt(ahead);
        if (meetsWall && HasRim(side) && HasRim(Utilities::GetCounterClockwise(side)))
            GenerateBorderObject(fmt::format("{}_{:02}", isSolid ? "Bridge" : "Cap", static_cast<int>(side)),
                                 kJoinOrder);
    }
    if (isSolid)
        GenerateBorderObject("Core", kJoinOrder + 1);
}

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

void WallObject::GenerateBorderObject(std::string_view key, int order) {
    SpriteRenderer& piece = GeneratePiece("WallBorderObject");
    piece.SetSprite(SpriteNamed(fmt::format("{}{}", SpritePrefix(), key)));
    piece.SetSortingOrder(order);
}

void WallObject::GenerateUnderFloorObject(Direction side, float scaleX) {
    const Vec2 corner = Utilities::GetIndex(side, Utilities::GetClockwise(side));
    GeneratePiece("WallUnderFloorObject", corner * kUnderFloorReach).GetNode().SetScale({scaleX, 1});
}

void WallObject::GenerateUnderWallObject(int index) {
    GeneratePiece("WallUnderObject").SetSprite(SpriteNamed(fmt::format("{}Under_{:02}", SpritePrefix(), index)));
}

} // namespace wf
