// Sets a string in lines inside a box. Two tags are understood:
//
//     Only <color=#F04E4E>3</color> left!     a colour code, or "red"; they nest
//     Play on <sprite=Coin> 900               a picture as tall as the line
//
// Square brackets do as well, which suits XML. Anything else in brackets is ordinary text.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/font.h"

namespace wf {

/// The share of the spare room that goes before the text: (0, 1) is the top left corner, (0.5, 0.5) the centre.
using TextAlignment = Vec2;

struct TextFormat {
    float size = 40; // the height of an em
    FontWeight weight = FontWeight::Body;
    TextAlignment alignment{0.5f, 0.5f};
    float lineHeight = 1.3f; // in ems
    float letterSpacing = 0; // in ems
    bool wrap = true;
    bool shrinkToFit = true;
    float minSize = 0; // the smallest that shrinking may make it; 0 is half of Size
    bool tags = true;

    bool operator==(const TextFormat&) const = default;
};

struct PlacedCharacter {
    char32_t code = 0;
    Glyph shape;
    std::string sprite;        // the picture that stands here in place of a glyph, if any
    std::optional<Color> tint; // from a colour tag
    Vec2 pen{};                // on the baseline, from the box's bottom left corner
    float advance = 0;
    int line = 0;

    bool IsVisible() const;
};

struct TextLayout {
    std::vector<PlacedCharacter> characters; // all but the tags, blanks and line ends included
    float size = 0;                          // after shrinking
    int lineCount = 0;
    Vec2 extent{}; // the widest line, and the height of all lines
    bool overflows = false;
};

/// From the baseline up to the middle of a line, in ems: half the height of a capital.
inline constexpr float kLineMiddle = 0.365f;

/// A side of `box` that is 0 sets no limit; the text is then aligned around that edge.
TextLayout LayOutText(std::string_view text, const TextFormat& format, Vec2 box);

} // namespace wf
