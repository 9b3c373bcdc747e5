// Small operations shared by the board, the screens and the tools. (To find children, ask the Node.)
#pragma once

#include "core/stage/stage_enums.h"
#include "engine/base/math.h"

#include <span>
#include <string>

namespace wf {

class Node;

namespace Styles {
inline constexpr Color BUTTONCOLOR_DISABLED = Color::Hex(0x646464);
} // namespace Styles

namespace Utilities {

void DestroyAllChildren(const Node& node);

/// A coat's colour. The coat called Green is in fact slate grey.
Color GetColor(ColorType type);
Color GetColor(Difficulty difficulty);
Color GetTextColor(Difficulty difficulty);

/// "999", "1.23K", "12.3K", "123K", "1.50M": digits are cut off, never rounded up. Empty from a billion.
std::string GetFormattedCurrency(int value);

inline Vec2 SetX(Vec2 vector, float x) {
    return {x, vector.y};
}
inline Vec2 SetY(Vec2 vector, float y) {
    return {vector.x, y};
}
/// The centre of the points' bounding box; zero for none.
Vec2 GetCenter(std::span<const Vec2> points);
/// Shifts the cells so that their smallest x and smallest y are 0.
void Normalize(std::span<Vec2i> cells);

/// Which way a move goes, if it is more than a tenth of a cell: Top, Right, Bottom and Left are tried in that order.
Direction GetDirection(Vec2 from, Vec2 to);
/// One step on the grid, or the sum of two.
Vec2i GetIndex(Direction direction, Direction additionalDirection = Direction::None);
/// In degrees, from Bottom.
float GetRotation(Direction direction);
Direction GetOpposite(Direction direction);
Direction GetClockwise(Direction direction);
Direction GetCounterClockwise(Direction direction);
Orientation Flip(Orientation orientation);

/// Rotates the eight bits to the left.
uint8_t RotateShift(uint8_t value, int count);

} // namespace Utilities
} // namespace wf
