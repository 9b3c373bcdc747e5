// A picture in memory, ready to go to the graphics card.
#pragma once

#include "engine/base/math.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace wf {

/// Four bytes a pixel, red first, alpha premultiplied; the top row comes first.
struct Bitmap {
    static constexpr int kChannels = 4;

    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
    /// The graphics card knows pixels made at run time by their address and this, so pixels that are made anew where
    /// others were must bring a stamp that no others had.
    uint32_t stamp = 0;

    bool IsEmpty() const { return rgba.empty(); }
    bool IsOpaque() const;
    /// Half as wide and high, rounded up.
    Bitmap Halved() const;
    const uint8_t* At(int x, int y) const { return &rgba[(y * width + x) * kChannels]; }
};

/// One byte a pixel, for how much of it is covered; the top row comes first. What is white where it is covered, as a
/// glyph is, takes a quarter of the memory so, and is made a bitmap only to go to the graphics card.
struct Coverage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> alpha;
    /// As a bitmap's.
    uint32_t stamp = 0;

    bool IsEmpty() const { return alpha.empty(); }
    const uint8_t* Row(int y) const { return &alpha[y * width]; }
};

/// White wherever it is covered, from one byte a pixel.
Bitmap WhiteBitmap(int width, int height, std::span<const uint8_t> coverage);
Bitmap WhiteBitmap(const Coverage& coverage);

/// Coverage stretched over a rectangle and shaded from its top to its bottom, as the graphics card draws it.
struct CoverageLayer {
    const Coverage* coverage = nullptr;
    Rect rect;
    Color top;
    Color bottom;

    bool operator==(const CoverageLayer&) const = default;
};

struct FlatPicture {
    /// With a new stamp.
    Bitmap pixels;
    Rect rect;
};

/// The layers blended over one another in their order, as the graphics card would blend them onto a clear picture,
/// at `pixelsPerUnit` pixels to a unit of their rectangles. The picture covers all of them and a little more, up to
/// whole pixels.
FlatPicture Flatten(std::span<const CoverageLayer> layers, float pixelsPerUnit);

/// Writes an opaque picture. False when the file cannot be written.
bool SavePng(const Bitmap& bitmap, const std::string& path);

} // namespace wf
