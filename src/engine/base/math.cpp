/*
 * Reads colours from hexadecimal text and inverts plane transforms.
 */
#include "engine/base/math.h"

#include <charconv>

namespace wf {

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#'))
        return std::nullopt;
    uint32_t bits = 0;
    const auto [end, error] = std::from_chars(text.begin() + 1, text.end(), bits, 16);
    // The digits must reach the end of the text: "#12G" stops at the G and is refused.
    if (error != std::errc() || end != text.end())
        return std::nullopt;
    switch (text.size() - 1) {
    case 3:
        // A single digit is a fraction of 15: "#F80" gives 1, 8/15 and 0.
        return Color{(bits >> 8) / 15.0f, (bits >> 4 & 15) / 15.0f, (bits & 15) / 15.0f, 1};
    case 6:
        return Hex(bits);
    case 8:
        return Hex(bits >> 8).WithAlpha((bits & 255) / 255.0f);
    default:
        return std::nullopt;
    }
}

Transform Transform::Inverse() const {
    const float determinant = x.x * y.y - x.y * y.x;
    if (std::abs(determinant) < 1e-20f)
        return {Vec2(0), Vec2(0), Vec2(0)};
    Transform inverse{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant};
    // The old origin must map to zero: a scale of 2 with origin (4, 0) gives an inverse origin of
    // (-2, 0).
    inverse.origin = -inverse.Vector(origin);
    return inverse;
}

} // namespace wf
