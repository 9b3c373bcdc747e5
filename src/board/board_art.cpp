/*
 * Puts asset names together from fixed words and the caller's values. A colour or orientation
 * enters as the text that fmt prints for it, so that text is part of the name and has to match the
 * asset. Numbers are padded to two digits where the format says {:02}. No function here checks
 * that a picture exists or that an index is in range; a wrong value simply yields another name.
 */
#include "board/board_art.h"

#include <fmt/format.h>

namespace wf::BoardArt {
namespace {

/// The frame's skins. A hard stage's wood is "H" here, though the bars above and below the board call it "VH".
std::string_view WallPrefix(Difficulty difficulty) {
    // Hard and SuperHard have prefixes of their own and any other difficulty takes the plain one,
    // so WallCorner(Hard, true, 2) gives "Wall_H_OutCorner_02".
    return difficulty == Difficulty::Hard ? "Wall_H_" : difficulty == Difficulty::SuperHard ? "Wall_VH_" : "Wall_";
}

} // namespace

std::string Box(ColorType color, std::string_view shape) {
    return fmt::format("Block_{}_{}", color, shape);
}

std::string SandBox(std::string_view shape) {
    return fmt::format("Sand_{}", shape);
}

std::string BoxStroke(std::string_view shape) {
    return fmt::format("Block_stroke_{}", shape);
}

std::string CountBadge(ColorType color) {
    return fmt::format("Count_{}", color);
}

std::string Layer(ColorType color, std::string_view shape) {
    return fmt::format("Tunnel_{}_{}", color, shape);
}

std::string CheeseCover(ColorType color, std::string_view shape) {
    return fmt::format("Cheesecover_{}_{}", color, shape);
}

std::string Ice(std::string_view shape) {
    return fmt::format("Ice_{}", shape);
}

std::string HiddenCover(std::string_view shape) {
    return fmt::format("Hidden_{}", shape);
}

std::string PermanentHoleFrame(std::string_view shape, bool isShut) {
    // For L3 an open hole gives "Permanent_Hole_Frame_L3"; a shut one shares its name with
    // PermanentHoleLight, "Permanent_Hole_L3".
    return isShut ? PermanentHoleLight(shape) : fmt::format("Permanent_Hole_Frame_{}", shape);
}

std::string PermanentHoleLight(std::string_view shape) {
    return fmt::format("Permanent_Hole_{}", shape);
}

std::string PermanentHoleInner(std::string_view shape) {
    return fmt::format("Permanent_Mask_{}", shape);
}

std::string KennelLock(ColorType color) {
    return fmt::format("Kennel_{}_Lock", color);
}

std::string KennelChain(ColorType color, Chain chain) {
    // Length has no test of its own: a value added to Chain would also come out as "Length" until
    // it gets a branch here.
    return fmt::format("Kennel_{}_{}", color,
                       chain == Chain::Cross   ? "Cross"
                       : chain == Chain::Width ? "Width"
                                               : "Length");
}

std::string Key(ColorType color) {
    return fmt::format("Kennel_{}_Key", color);
}

std::string Scissors(ColorType color) {
    return fmt::format("CatScissor_{}", color);
}

std::string Carrier(ColorType color) {
    return fmt::format("Carrier_{}", color);
}

std::string Clasp(Orientation orientation) {
    return fmt::format("Kesha_{}", orientation);
}

std::string ColorPath(ColorType color) {
    return fmt::format("ColorPath_{}", color);
}

std::string BarricadeBar(bool isEnd) {
    return isEnd ? "Barricade_End" : "Barricade_Start";
}

std::string RopeTile(int cell) {
    // Cells 0, 1 and 2 give tiles 0, 1 and 0. The number must not be negative, since -1 % 2 is -1
    // in C++ and would give "Rope_tile_-1".
    return fmt::format("Rope_tile_{}", cell % 2);
}

std::string RopeLine(ColorType color, bool isHorizontal) {
    // The colour leads the name here and the number tells the direction: Red gives "Red_line-1"
    // for a horizontal run and "Red_line-2" otherwise.
    return fmt::format("{}_line-{}", color, isHorizontal ? 1 : 2);
}

std::string RopeTurn(ColorType color) {
    return fmt::format("{}_curve", color);
}

std::string RopeKnot(ColorType color) {
    return fmt::format("{}_pillar-2", color);
}

std::string Tile(std::string_view kind, int viewIndex) {
    return fmt::format("{}_{:02}", kind, viewIndex);
}

std::string TileMask(std::string_view kind, int viewIndex) {
    // For the kind "Scratcher", view 3 gives "Scratcher_Mask_03", while the overload without an
    // index gives "Scratcher_Mask".
    return fmt::format("{}_Mask_{:02}", kind, viewIndex);
}

std::string TileMask(std::string_view kind) {
    return fmt::format("{}_Mask", kind);
}

std::string RocatBlock(ColorType color) {
    return fmt::format("Rocat_Block_{}", color);
}

std::string Rocat(ColorType color) {
    return fmt::format("Rocat_{}", color);
}

std::string WallCorner(Difficulty difficulty, bool isOuter, int quarter) {
    return fmt::format("{}{}_{:02}", WallPrefix(difficulty), isOuter ? "OutCorner" : "InCorner", quarter);
}

std::string WallEdge(Difficulty difficulty, bool isVertical, int quarter, bool meetsLift) {
    // A vertical rim in quarter 1 that meets a lift is "Wall_Vertical_01_Curve" on a normal stage.
    return fmt::format("{}{}_{:02}{}", WallPrefix(difficulty), isVertical ? "Vertical" : "Horizontal", quarter,
                       meetsLift ? "_Curve" : "");
}

std::string WallJoin(Difficulty difficulty, bool isBridge, int side) {
    // WallObject passes true here, and so gets "Bridge", when all four quarters of the wall touch
    // floor; its other joins are "Cap".
    return fmt::format("{}{}_{:02}", WallPrefix(difficulty), isBridge ? "Bridge" : "Cap", side);
}

std::string WallCore(Difficulty difficulty) {
    return fmt::format("{}Core", WallPrefix(difficulty));
}

std::string WallShadow(Difficulty difficulty, int index) {
    return fmt::format("{}Under_{:02}", WallPrefix(difficulty), index);
}

std::string LiftBack(Direction direction) {
    // Left and Right share "Box_Back_02". In front only Bottom differs, and the other directions
    // share "Box_Front_01".
    return direction == Direction::Bottom ? "Box_Back_00" : direction == Direction::Top ? "Box_Back_01" : "Box_Back_02";
}

std::string LiftFront(Direction direction) {
    return direction == Direction::Bottom ? "Box_Front_00" : "Box_Front_01";
}

std::string FurBall(ColorType color) {
    return fmt::format("Box_FurBall_{}", color);
}

std::string ClaspParticles(Orientation orientation) {
    return fmt::format("KeshaParticles_{}", orientation);
}

std::string KennelShatter(ColorType color) {
    return fmt::format("KennelShatterParticles_{}", color);
}

} // namespace wf::BoardArt
