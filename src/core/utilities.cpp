/*
 * Table lookups, small geometry and number formatting, with no state shared between calls.
 * Colours, grid steps and angles go through Lookup, which relies on the enumerators having the
 * same order as the table's entries. The turns all go through TurnClockwise, and GetDirection
 * measures a move against the steps that GetIndex gives.
 */
#include "core/utilities.h"

#include "engine/scene/node.h"

#include <bit>

namespace wf::Utilities {
namespace {

/// The entry for an enumerator that counts from 0.
template <class T, size_t N>
T Lookup(const std::array<T, N>& table, auto enumerator, T fallback) {
    // A negative enumerator becomes a huge index here, so it gets the fallback too.
    const auto index = static_cast<size_t>(enumerator);
    return index < N ? table[index] : fallback;
}

Direction TurnClockwise(Direction direction, int quarters) {
    const auto index = static_cast<size_t>(direction);
    return index < kDirections.size() ? kDirections[(index + quarters) % kDirections.size()] : Direction::None;
}

// Cuts before formatting, because the format alone would round: 999,999 comes in as 999.999 and
// gives "999K", not "1000K".
std::string ThreeDigits(double amount, char unit) {
    if (amount >= 100)
        return fmt::format("{:.0f}{}", std::floor(amount), unit);
    if (amount >= 10)
        return fmt::format("{:.1f}{}", std::floor(amount * 10) / 10, unit);
    return fmt::format("{:.2f}{}", std::floor(amount * 100) / 100, unit);
}

} // namespace

void DestroyAllChildren(const Node& node) {
    const auto& children = node.Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        (*child)->Destroy();
}

Color GetColor(ColorType type) {
    constexpr std::array kCoats{0xF9FEFE, 0xF66E75, 0xFCF046, 0x5354BA, 0xF79D37,
                                0xD78BFB, 0xF77EC7, 0x596969, 0x51A7E3, 0xBAED13};
    return Color::Hex(Lookup(kCoats, type, 0xFFFFFF));
}

Color GetColor(Difficulty difficulty) {
    constexpr std::array kBackgrounds{0xAEEEFF, 0xCFA7E3, 0xF1B0CB};
    return Color::Hex(Lookup(kBackgrounds, difficulty, kBackgrounds.front()));
}

Color GetTextColor(Difficulty difficulty) {
    constexpr std::array kTexts{0x1D5995, 0xBA6E79, 0xC6B179};
    return Color::Hex(Lookup(kTexts, difficulty, kTexts.front()));
}

std::string GetFormattedCurrency(int value) {
    // Negative amounts end here too, so they are written out in full.
    if (value < 1'000)
        return std::to_string(value);
    if (value < 1'000'000)
        return ThreeDigits(value / 1e3, 'K');
    return value < 1'000'000'000 ? ThreeDigits(value / 1e6, 'M') : "";
}

Vec2 GetCenter(std::span<const Vec2> points) {
    if (points.empty())
        return Vec2(0);
    // Starts from a real point, since an empty rectangle at zero would pull the origin into the
    // bounds.
    Rect bounds{points.front(), points.front()};
    for (const Vec2 point : points)
        bounds = bounds.Union({point, point});
    return bounds.Center();
}

void Normalize(std::span<Vec2i> cells) {
    // Taken per axis, so it need not be one of the cells: (2, 5) and (3, 4) give (2, 4), and
    // become (0, 1) and (1, 0).
    Vec2i lowest(std::numeric_limits<int>::max());
    for (const Vec2i cell : cells)
        lowest = glm::min(lowest, cell);
    for (Vec2i& cell : cells)
        cell -= lowest;
}

Direction GetDirection(Vec2 from, Vec2 to) {
    constexpr float kLeastMove = 0.1f;
    for (const Direction direction : kDirections) {
        // The first match wins, not the longest axis: a move of (3, 1) is Top, because its upward
        // part of 1 already passes.
        if (glm::dot(to - from, Vec2(GetIndex(direction))) > kLeastMove)
            return direction;
    }
    return Direction::None;
}

Vec2i GetIndex(Direction direction, Direction additionalDirection) {
    constexpr std::array kSteps{Vec2i(0, 1), Vec2i(1, 0), Vec2i(0, -1), Vec2i(-1, 0)};
    return Lookup(kSteps, direction, Vec2i(0)) + Lookup(kSteps, additionalDirection, Vec2i(0));
}

float GetRotation(Direction direction) {
    // The fallback equals Bottom's angle, so the result alone cannot tell the two apart.
    return Lookup(std::array{180.0f, 270.0f, 0.0f, 90.0f}, direction, 0.0f);
}

Direction GetOpposite(Direction direction) {
    return TurnClockwise(direction, 2);
}

Direction GetClockwise(Direction direction) {
    return TurnClockwise(direction, 1);
}

Direction GetCounterClockwise(Direction direction) {
    // Three quarters clockwise are one quarter back: from index 0, (0 + 3) % 4 is 3.
    return TurnClockwise(direction, 3);
}

Orientation Flip(Orientation orientation) {
    return Lookup(std::array{Orientation::Horizontal, Orientation::Vertical}, orientation, Orientation::None);
}

uint8_t RotateShift(uint8_t value, int count) {
    // Bits pushed out at the top come back in at the bottom: 10000001 by 1 gives 00000011. A
    // negative count rotates to the right.
    return std::rotl(value, count);
}

} // namespace wf::Utilities
