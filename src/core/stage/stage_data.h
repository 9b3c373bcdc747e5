// The stage record: everything that stands on the board when a stage begins, as plain data. A stage file is one
// StageData in JSON (see stage_json.h); the board is built from it, and every piece can give its record back.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/stage/stage_enums.h"
#include "engine/base/math.h"

namespace wf {

/// Which members a gimmick reads depends on its type; the others keep their defaults.
struct CatGimmickData {
    CatGimmickType Type = CatGimmickType::Key;
    ColorType Color = ColorType::White;
    int Count = 0;

    bool operator==(const CatGimmickData&) const = default;
};

struct CatData {
    ColorType Color = ColorType::White;
    std::vector<CatGimmickData> Gimmicks{};

    bool operator==(const CatData&) const = default;
};

struct BlockData {
    BlockType Type = BlockType::Wall;
    wf::Direction Direction = wf::Direction::Top; // the side a lift faces
    std::vector<CatData> Cats{};                  // the queue of a lift or tower, head first

    bool operator==(const BlockData&) const = default;
};

struct CellData {
    Vec2i Index{};
    std::optional<CatData> Cat{};
    std::optional<BlockData> Block{};
    ColorType ColorPath = ColorType::None;

    /// A record whose block is a wall only marks a position: no cell is built there.
    bool IsWallMarker() const { return Block && Block->Type == BlockType::Wall; }

    bool operator==(const CellData&) const = default;
};

/// One entry of a map keyed by grid position. Such maps are lists, because their order is kept.
struct CellValue {
    Vec2i Cell{};
    int Value = 0;

    bool operator==(const CellValue&) const = default;
};
using CellValues = std::vector<CellValue>;

struct BoxGimmickData {
    BoxGimmickType Type = BoxGimmickType::AxisLock;
    wf::Orientation Orientation = wf::Orientation::Vertical;
    ColorType Color = ColorType::White;
    int Count = 0;
    CellValues CatGates{}; // per box cell, its barred sides: bit n stands for Direction n
    CellValues Carriers{}; // the cell of the carried cat, and the side of that cell that faces the box

    bool operator==(const BoxGimmickData&) const = default;
};

struct BoxData {
    int Index = 0;
    ColorType Color = ColorType::White;
    std::vector<Vec2i> Cells{};
    int Count = 0; // the cats it still takes
    std::vector<BoxGimmickData> Gimmicks{};

    bool operator==(const BoxData&) const = default;
};

struct BoxGroupData {
    std::vector<int> Indexes{}; // of the clasped boxes

    bool operator==(const BoxGroupData&) const = default;
};

struct ScratcherData {
    std::vector<Vec2i> Cells{};
    int Count = 0;

    bool operator==(const ScratcherData&) const = default;
};

struct RopeData {
    /// They run side by side, and each is drawn.
    static constexpr int kMostStrands = 3;

    std::vector<Vec2i> Cells{}; // in the order the rope runs
    ColorType Color = ColorType::White;
    int Count = 0; // strands

    bool operator==(const RopeData&) const = default;
};

struct BarricadeData {
    /// Each cell of the bar is drawn.
    static constexpr int kLongestBar = 10;

    Vec2i CellPosition{}; // the post
    wf::Direction Direction = wf::Direction::Top;
    int Count = 0; // the bar's length

    bool operator==(const BarricadeData&) const = default;
};

/// An arrow craft's record. The missing "t" is the game's own spelling.
struct ArrowCrafData {
    std::vector<Vec2i> Cells{};
    wf::Orientation Orientation = wf::Orientation::Vertical;

    bool operator==(const ArrowCrafData&) const = default;
};

/// A landing block for rocket cats ("rocats").
struct RocatData {
    Vec2i Cell{};
    ColorType Color = ColorType::White;

    bool operator==(const RocatData&) const = default;
};

struct StageData {
    int Index = 0;
    wf::Difficulty Difficulty = wf::Difficulty::Normal;
    int TimeLimit = 0; // seconds
    std::vector<CellData> Cells{};
    std::vector<BoxData> Boxes{};
    std::vector<BoxGroupData> Groups{};
    std::vector<ScratcherData> Scratchers{};
    std::vector<RopeData> Ropes{};
    std::vector<BarricadeData> Barricades{};
    std::vector<ArrowCrafData> ArrowCrafts{};
    std::vector<RocatData> Rocats{};
    std::optional<std::string> Key{}; // a file may carry one; the game never reads it

    bool operator==(const StageData&) const = default;
};

/// Why the game cannot be played on this record, or nothing when it can. The floor lies within 1000 of the origin and
/// spans at most 100 cells each way, and no rope or barricade is larger than the editor makes them. Obstacles that lie
/// off the board are no fault: the board leaves them out.
std::optional<std::string> FindBuildFault(const StageData& stage);

} // namespace wf
