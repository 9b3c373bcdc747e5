// A picture in memory, ready to go to the graphics card.
#pragma once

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

    bool IsEmpty() const { return rgba.empty(); }
    bool IsOpaque() const;
    /// Half as wide and high, rounded up.
    Bitmap Halved() const;
    const uint8_t* At(int x, int y) const { return &rgba[(y * width + x) * kChannels]; }
};

/// White wherever it is covered, from one byte a pixel.
Bitmap WhiteBitmap(int width, int height, std::span<const uint8_t> coverage);

/// Writes an opaque picture. False when the file cannot be written.
bool SavePng(const Bitmap& bitmap, const std::string& path);

} // namespace wf
