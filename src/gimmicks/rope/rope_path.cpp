/*
 * Turns a rope's unordered cells into a running order and then into the few points where it bends.
 * GetOptimalPath tries the strictest shapes first: a straight row, an L with one corner, a
 * rectangle whose four corners are present, and last a walk to the nearest cell.
 * AnalyzeRopePattern and AnalyzePathShape both go through it, so points and shape follow the same
 * order. The functions keep no state between calls.
 */
#include "gimmicks/rope/rope_path.h"

#include <algorithm>

namespace wf::RopePath {
namespace {

constexpr int kX = 0;
constexpr int kY = 1;

bool Contains(const Path& cells, Vec2i cell) {
    return std::ranges::find(cells, cell) != cells.end();
}

int Manhattan(Vec2i a, Vec2i b) {
    return std::abs(a.x - b.x) + std::abs(a.y - b.y);
}

bool AreLevel(const Path& cells, int axis) {
    return std::ranges::all_of(cells, [&](Vec2i cell) { return cell[axis] == cells.front()[axis]; });
}

/// Gaps are allowed.
bool IsLinearShape(const Path& cells) {
    // Fewer than three cells count as straight even when they lie diagonally.
    return cells.size() < 3 || AreLevel(cells, kX) || AreLevel(cells, kY);
}

Path SortLinearPath(Path cells) {
    // Cells in one column are sorted by y, others by x, so a diagonal pair runs from left to
    // right.
    std::ranges::stable_sort(cells, {}, [axis = AreLevel(cells, kX) ? kY : kX](Vec2i cell) { return cell[axis]; });
    return cells;
}

/// The cells that have both a neighbour above or below and one beside them.
Path FindPotentialCorners(const Path& cells) {
    Path corners = cells;
    // Neighbours are looked up in the full list, because erase_if moves the elements of corners
    // while it runs.
    std::erase_if(corners, [&](Vec2i cell) {
        const auto hasNeighbour = [&](Vec2i step) {
            return Contains(cells, cell + step) || Contains(cells, cell - step);
        };
        return !hasNeighbour(kUp) || !hasNeighbour(kRight);
    });
    return corners;
}

/// The cells that lie in line with the corner along that axis.
Path ArmOf(Path cells, Vec2i corner, int axis) {
    std::erase_if(cells, [&](Vec2i cell) { return cell == corner || cell[1 - axis] != corner[1 - axis]; });
    return cells;
}

/// From the far end of the longer arm to the corner, and out along the other arm.
Path SortLShapePath(const Path& cells, Vec2i corner) {
    const auto reach = [corner](Vec2i cell) { return Manhattan(cell, corner); };
    // The maximum of an empty arm is undefined. The corner comes from FindPotentialCorners, which
    // guarantees a neighbour on both axes.
    const auto farEnd = [&](int axis) { return std::ranges::max(ArmOf(cells, corner, axis), {}, reach); };
    // With arms of equal reach the horizontal one comes first.
    const int axis = reach(farEnd(kX)) >= reach(farEnd(kY)) ? kX : kY;

    Path path = ArmOf(cells, corner, axis);
    // The sign makes the sort run towards the corner. With the corner at x 3, an arm at 0, 1, 2
    // keeps that order, while one at 4, 5 gets the keys -4, -5 and runs 5, 4.
    const int inwards = farEnd(axis)[axis] < corner[axis] ? 1 : -1;
    std::ranges::stable_sort(path, {}, [&](Vec2i cell) { return cell[axis] * inwards; });
    path.push_back(corner);

    Path otherArm = ArmOf(cells, corner, 1 - axis);
    std::ranges::stable_sort(otherArm, {}, reach);
    path.insert(path.end(), otherArm.begin(), otherArm.end());
    return path;
}

/// Anticlockwise from the lower left.
Path BoundingCorners(const Path& cells) {
    Vec2i low = cells.front();
    Vec2i high = low;
    for (const Vec2i cell : cells) {
        low = glm::min(low, cell);
        high = glm::max(high, cell);
    }
    return {low, {high.x, low.y}, high, {low.x, high.y}};
}

/// From the leftmost cell on, always to the nearest of the rest.
Path SortByConnectedPath(Path remaining) {
    // Among the leftmost cells the lowest is the start.
    Path path{std::ranges::min(remaining, {}, [](Vec2i cell) { return std::pair(cell.x, cell.y); })};
    std::erase(remaining, path.front());
    while (!remaining.empty()) {
        const auto next =
            std::ranges::min_element(remaining, {}, [&](Vec2i cell) { return Manhattan(cell, path.back()); });
        // The cell is copied into the path before erase invalidates the iterator.
        path.push_back(*next);
        remaining.erase(next);
    }
    return path;
}

Path Distinct(const Path& cells) {
    Path distinct;
    for (const Vec2i cell : cells) {
        if (!Contains(distinct, cell))
            distinct.push_back(cell);
    }
    return distinct;
}

/// Nothing unless the two make a quarter turn.
std::optional<CornerType> FindTurn(Vec2i incoming, Vec2i outgoing) {
    // In the order of CornerType.
    static constexpr std::pair<Vec2i, Vec2i> kTurns[] = {{kRight, kDown}, {kDown, kLeft}, {kLeft, kUp},
                                                         {kUp, kRight},   {kRight, kUp},  {kUp, kLeft},
                                                         {kLeft, kDown},  {kDown, kRight}};
    // The position in the table is the enum's value: left then up is the third pair, index 2,
    // which is LeftUp.
    const auto found = std::ranges::find(kTurns, std::pair(incoming, outgoing));
    if (found == std::end(kTurns))
        return std::nullopt;
    return static_cast<CornerType>(found - std::begin(kTurns));
}

} // namespace

Vec2i NormalizeDirection(Vec2i step) {
    // Keeps one axis and its sign: (3, -2) gives (1, 0), and (0, -2) gives (0, -1). A zero step
    // stays zero.
    return glm::sign(step.x != 0 ? Vec2i(step.x, 0) : step);
}

Path GetOptimalPath(const Path& cells) {
    // Rows must be caught first: the bounding corners of a row are its own ends, so it would pass
    // as a rectangle with repeated corners.
    if (IsLinearShape(cells))
        return SortLinearPath(cells);
    if (const Path corners = FindPotentialCorners(cells); corners.size() == 1)
        return SortLShapePath(cells, corners.front());
    const Path rectangle = BoundingCorners(cells);
    if (std::ranges::all_of(rectangle, [&](Vec2i corner) { return Contains(cells, corner); }))
        return rectangle;
    return SortByConnectedPath(cells);
}

Path AnalyzeRopePattern(const Path& sortedPath) {
    if (sortedPath.size() < 2)
        return {};
    // A repeated cell would make a step of zero, which the loop below would take for a bend.
    const Path path = GetOptimalPath(Distinct(sortedPath));
    Path points{path.front()};
    for (size_t i = 1; i + 1 < path.size(); ++i) {
        // Whole steps are compared, lengths included. In a row with x at 0, 1 and 3 the steps are
        // 1 and 2, so the middle cell is kept although the direction stays the same.
        if (path[i] - path[i - 1] != path[i + 1] - path[i])
            points.push_back(path[i]);
    }
    // If the list held one cell repeated, the end is also the start, and a single point is
    // returned.
    if (!Contains(points, path.back()))
        points.push_back(path.back());
    return points;
}

PathShape AnalyzePathShape(const Path& cells) {
    using enum PathShape;
    // In the order of CornerType.
    static constexpr PathShape kShapes[] = {BaseShape,     ReverseLShape, LShape,           ReverseBaseShape,
                                            ReverseLShape, BaseShape,     ReverseBaseShape, LShape};
    const Path path = GetOptimalPath(cells);
    if (path.size() < 3)
        return Linear;
    // Cells (0, 0), (1, 0), (1, 1) start rightwards and end upwards: RightUp, index 4,
    // ReverseLShape. A rectangle starts right and ends left, no quarter turn, so it is Complex.
    const auto turn =
        FindTurn(NormalizeDirection(path[1] - path[0]), NormalizeDirection(path.back() - path[path.size() - 2]));
    return turn ? kShapes[static_cast<int>(*turn)] : Complex;
}

CornerType GetCornerType(Vec2i incoming, Vec2i outgoing) {
    return FindTurn(incoming, outgoing).value_or(CornerType::RightDown);
}

} // namespace wf::RopePath
