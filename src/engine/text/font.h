// The typeface: M PLUS 2 for Latin and Japanese, with NanumSquareRound filling in Korean, in every locale.
// Measuring and rasterising are plain CPU work, so text lays out the same with or without a window.
#pragma once

#include "engine/base/enum_names.h"
#include "engine/base/math.h"
#include "engine/render/bitmap.h"

namespace wf {

enum class FontWeight { Body, Title };
WF_ENUM_NAMES(FontWeight, Body, Title);

/// One character's drawing in one weight.
struct Glyph {
    int face = 0;
    unsigned index = 0;
    float advance = 0; // in ems
};

/// A glyph in white on transparent, to be tinted as it is drawn.
struct GlyphImage {
    Coverage pixels;
    Rect bounds; // where the pixels go, in ems from the pen on the baseline
};

/// A character that no font has is logged once and drawn as a hollow box.
Glyph FindGlyph(char32_t character, FontWeight weight);

/// The pixels per em at which to rasterise text that is `shown` pixels high on the screen. There are only a few
/// such steps, so text that grows or shrinks in a tween keeps reusing the same images.
int RasterSizeFor(float shown);

/// The glyph with its edge moved outwards by `grow` ems. Made once and kept.
const GlyphImage& RasterizeGlyph(const Glyph& glyph, int rasterSize, float grow);

} // namespace wf
