/*
 * Works out names, marker positions and tiles from nothing but a list of grid cells. Most anchors
 * rest on the bounding box, which runs between cell centres, or on the average of the cells. For
 * the tiles, GetDirectionInfo() packs a cell's neighbours into eight bits, and GetViewData() looks
 * for the pattern and turn that give the same bits. The functions keep no state, and the order of
 * the cells matters only for ties and for the order of the tiles.
 */
#include "board/nanno_katachi.h"

#include "board/box/box.h"
#include "board/cell/cell.h"
#include "core/data/data_manager.h"
#include "core/main.h"
#include "core/stage/box_katachi_data.h"

#include <bit>

namespace wf::NannoKatachi {
namespace {

/// By bit of a neighbour mask.
constexpr Vec2i kNeighbours[] = {{1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}, {0, 1}, {1, 1}};

/// By tile. Every mask is one of these, turned.
constexpr uint8_t kTilePatterns[] = {0x00, 0x01, 0x11, 0x07, 0x05, 0x1F, 0x1D, 0x17,
                                     0x15, 0xFF, 0xFD, 0x7D, 0xDD, 0xD5, 0x55};

bool Contains(const Indexes& cells, Vec2i cell) {
    return std::ranges::find(cells, cell) != cells.end();
}

Rect GetBounds(const Indexes& cells) {
    if (cells.empty())
        return {};
    // Starts at the first cell, so that the origin does not stretch the bounds of a piece that
    // lies elsewhere.
    Rect bounds{cells.front(), cells.front()};
    for (const Vec2 cell : cells)
        bounds = bounds.Union({cell, cell});
    return bounds;
}

// Needs at least one cell, as it divides by their number.
Vec2 GetAverage(const Indexes& cells) {
    return Vec2(std::accumulate(cells.begin(), cells.end(), Vec2i(0))) / static_cast<float>(cells.size());
}

/// The squared distance from the average of the cells, scaled to stay whole, so that ties are true ties.
int GetRemoteness(Vec2i cell, const Indexes& cells) {
    // For (0, 0), (1, 0) and (1, 1) the sum is (2, 1). Cell (1, 0) gives (3, 0) - (2, 1) = (1,
    // -1), so 2; the other two give 5.
    const Vec2i offset = cell * static_cast<int>(cells.size()) - std::accumulate(cells.begin(), cells.end(), Vec2i(0));
    return offset.x * offset.x + offset.y * offset.y;
}

} // namespace

Indexes GetIndexes(const std::vector<Cell*>& cells) {
    Indexes indexes;
    for (const Cell* cell : cells)
        indexes.push_back(cell->Index);
    return indexes;
}

std::string GetKatachiKey(const Indexes& cells) {
    const BoxKatachiData* shape = FindKatachi(Main::Data().GetAll<BoxKatachiData>(), cells);
    return shape ? shape->Key : "";
}

Vec2i GetExtent(const Indexes& cells) {
    // The bounds join cell centres, so columns 2 to 4 measure 2 and the 1 makes that three cells.
    return cells.empty() ? Vec2i(0) : Vec2i(GetBounds(cells).Size()) + 1;
}

Vec2 GetCenter(const Indexes& cells) {
    return GetBounds(cells).Center();
}

Vec2 GetArrowPosition(const Indexes& cells, Orientation orientation) {
    if (cells.empty())
        return Vec2(0);
    // The coordinate that tells the lines apart: y for rows when horizontal, x for columns
    // otherwise.
    const int across = orientation == Orientation::Horizontal ? 1 : 0;
    std::map<int, Indexes> lines;
    size_t longest = 0;
    for (const Vec2i cell : cells) {
        lines[cell[across]].push_back(cell);
        longest = std::max(longest, lines[cell[across]].size());
    }

    std::vector<int> fullest;
    Indexes fullestCells;
    for (const auto& [line, members] : lines) {
        if (members.size() == longest) {
            fullest.push_back(line);
            fullestCells.insert(fullestCells.end(), members.begin(), members.end());
        }
    }
    Vec2 position = GetAverage(fullestCells);
    // With a gap between the fullest lines, their average could fall on a shorter one. If rows 0
    // and 2 are fullest, the average is 1, so the marker goes to row 2, the last in the map's
    // ascending order.
    if (!IsRenzoku(fullest))
        position[across] = static_cast<float>(fullest.back());
    return position;
}

Vec2 GetObjectPosition(const Indexes& cells) {
    constexpr uint8_t kAllSides = 0x55;
    const auto isSurrounded = [&](Vec2i cell) { return (GetDirectionInfo(cell, cells) & kAllSides) == kAllSides; };
    const Vec2i extent = GetExtent(cells);
    // A filled rectangle has as many cells as its extent has room for. A plus shape passes the
    // second test: it is 3 by 3 and its middle cell has all four sides.
    if (extent.x * extent.y == std::ssize(cells) || (extent.x == extent.y && std::ranges::any_of(cells, isSurrounded)))
        return GetCenter(cells);
    // On a tie the first cell in the list wins.
    return std::ranges::min(cells, {}, [&](Vec2i cell) { return GetRemoteness(cell, cells); });
}

Vec2 GetDynamitePosition(const Indexes& cells) {
    if (GetKatachiKey(cells) != "r4")
        return GetObjectPosition(cells);
    // The farthest cell from the average; ties go to the higher y and then the higher x, so the
    // order of the cells does not matter.
    return std::ranges::max(cells, {},
                            [&](Vec2i cell) { return std::tuple(GetRemoteness(cell, cells), cell.y, cell.x); });
}

std::vector<Vec2> GetButterflyPositions(std::string_view katachiKey) {
    static const std::map<std::string_view, std::vector<Vec2>> kPositions = {
        {"r1", {{0, -0.5f}}},          {"r2", {{0, 0.5f}}},
        {"r3", {{0, 0.5f}}},           {"r4", {{0, -0.5f}}},
        {"T1", {{0, 0.5f}}},           {"T2", {{0.5f, 0}}},
        {"T3", {{0, -0.5f}}},          {"T4", {{-0.5f, 0}}},
        {"L1", {{0, -1}, {-0.5f, 0}}}, {"L2", {{0, 0.5f}, {-1, -0.5f}}},
        {"L3", {{0, 1}, {0.5f, 0}}},   {"L4", {{0, -0.5f}, {1, 0.5f}}},
        {"J1", {{0, -1}, {0.5f, 0}}},  {"J2", {{0, -0.5f}, {-1, 0.5f}}},
        {"J3", {{0, 1}, {-0.5f, 0}}},  {"J4", {{0, 0.5f}, {1, -0.5f}}},
    };
    const auto found = kPositions.find(katachiKey);
    // A shape that is not in the table gets one butterfly at its centre.
    return found == kPositions.end() ? std::vector{Vec2(0)} : found->second;
}

std::string GetFishboneKey(std::string_view prefix, const Indexes& cells, Orientation orientation) {
    const Vec2i extent = GetExtent(cells);
    const int length = orientation == Orientation::Horizontal ? extent.x : extent.y;
    return fmt::format("{}_{}_{:02}", prefix, orientation, std::min(length, 2));
}

uint8_t GetDirectionInfo(Vec2i cell, const Indexes& cells) {
    const auto has = [&](int bit) { return Contains(cells, cell + kNeighbours[bit % 8]); };
    uint8_t mask = 0;
    for (int bit = 0; bit < 8; ++bit) {
        const bool isSide = bit % 2 == 0;
        // Even bits are sides, odd bits corners. In a 2 by 2 block the cell at the lowest x and y
        // has sides 0 and 6 and the corner 7 between them, where bit 8 wraps to 0: mask 0xC1.
        if (has(bit) && (isSide || (has(bit - 1) && has(bit + 1))))
            mask |= 1 << bit;
    }
    return mask;
}

BoxViewData GetViewData(uint8_t neighbours) {
    for (int tile = 0; tile < std::ssize(kTilePatterns); ++tile) {
        for (int quarters = 0; quarters < 4; ++quarters) {
            // Two bits are a quarter turn. Mask 0xC1 is 0x07 rotated by six bits, so tile 3 with
            // three quarters. A symmetric pattern such as 0x11 matches at its smallest turn.
            if (std::rotl(kTilePatterns[tile], 2 * quarters) == neighbours)
                return {tile, quarters};
        }
    }
    // Reached only by masks with a corner bit that lacks one of its sides, which
    // GetDirectionInfo() does not produce.
    return {};
}

std::vector<BoxViewData> GetViewData(const Indexes& cells) {
    std::vector<BoxViewData> tiles;
    for (const Vec2i cell : cells)
        tiles.push_back(GetViewData(GetDirectionInfo(cell, cells)));
    return tiles;
}

// Takes a copy, since it sorts. {3, 1, 2} is a run; {1, 1, 2} is not, because a duplicate breaks
// the step of one. Empty and single lists count as runs.
bool IsRenzoku(std::vector<int> values) {
    std::ranges::sort(values);
    return std::ranges::adjacent_find(values, [](int a, int b) { return b != a + 1; }) == values.end();
}

Direction GetDirection(Vec2i from, Vec2i to) {
    const Vec2i step = to - from;
    // True when both are zero, the same cell, or when neither is, a diagonal offset.
    if ((step.x == 0) == (step.y == 0))
        return Direction::None;
    if (step.x == 0)
        return step.y > 0 ? Direction::Top : Direction::Bottom;
    return step.x > 0 ? Direction::Right : Direction::Left;
}

bool IsAdjacent(Vec2i a, Vec2i b) {
    return std::abs(a.x - b.x) + std::abs(a.y - b.y) == 1;
}

// One pair of neighbouring cells is enough; touching at a corner does not count.
bool IsAdjacentTo(const Box& a, const Box& b) {
    const Indexes ofA = a.GetIndexes();
    return std::ranges::find_first_of(ofA, b.GetIndexes(), IsAdjacent) != ofA.end();
}

} // namespace wf::NannoKatachi
