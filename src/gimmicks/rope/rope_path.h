// A rope's record lists its cells in any order. This puts them in the order in which the rope runs, and finds where it
// turns. Wherever two cells tie, the one listed first wins.
#pragma once

#include "engine/base/math.h"

#include <vector>

namespace wf::RopePath {

using Path = std::vector<Vec2i>;

inline constexpr Vec2i kUp{0, 1};
inline constexpr Vec2i kDown{0, -1};
inline constexpr Vec2i kLeft{-1, 0};
inline constexpr Vec2i kRight{1, 0};

/// Told by the first step and the last. The four with one turn are the letters ┐ ┌ └ ┘. Only a rope of two cells or
/// fewer is Linear; a longer straight one is Complex.
enum class PathShape { Linear, BaseShape, ReverseBaseShape, LShape, ReverseLShape, Complex };
/// The way in, then the way out.
enum class CornerType { RightDown, DownLeft, LeftUp, UpRight, RightUp, UpLeft, LeftDown, DownRight };

/// One cell's step that way. Of a diagonal, the sideways part.
Vec2i NormalizeDirection(Vec2i step);
/// The cells in the rope's order. Of a rectangle or a ring, only the four corners.
Path GetOptimalPath(const Path& cells);
/// The connection points: where a rope along this path starts, turns and ends. None for fewer than two cells.
Path AnalyzeRopePattern(const Path& sortedPath);
PathShape AnalyzePathShape(const Path& cells);
/// Of two normalised directions. Any pair that is no quarter turn gives RightDown.
CornerType GetCornerType(Vec2i incoming, Vec2i outgoing);

} // namespace wf::RopePath
