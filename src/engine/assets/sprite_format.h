// The files that tools/bake writes under sprites/ and that Sprite reads. They never leave the machine that built them,
// so they are plain records in its own byte order.
//
// The index is a Header, its SpriteRecords in the order of their names, and then the names. A pack is the images of
// one sheet, one after another, each a zstd frame of premultiplied RGBA rows from the top down.
#pragma once

#include <array>
#include <cstdint>

namespace wf::SpriteFormat {

inline constexpr const char* kIndexFile = "index";
inline constexpr uint32_t kSignature = 0x57465301; // the last byte is the version
inline constexpr std::array kDensities = {0.5f, 1.0f, 2.0f};

struct Header {
    uint32_t signature;
    uint32_t spriteCount;
};

/// A stretch of the names, or of a pack.
struct Span {
    uint32_t offset;
    uint32_t size;
};

struct ImageRecord {
    uint32_t width;
    uint32_t height;
    Span bytes;
};

/// In design pixels from the sprite's top left corner.
struct Box {
    float left;
    float top;
    float right;
    float bottom;
};

/// The part of a sprite that is drawn on, and an image of exactly that part for each of the first densities.
struct Artwork {
    Box trim;
    uint32_t imageCount;
    std::array<ImageRecord, kDensities.size()> images;
};

struct SpriteRecord {
    Span name;
    Span pack;
    float width;
    float height;
    float pivotX;
    float pivotY;
    Box border; // four thicknesses
    Artwork artwork;
};

} // namespace wf::SpriteFormat
