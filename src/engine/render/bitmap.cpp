/*
 * Makes pictures in memory, halves them and saves them. Coverage becomes either a premultiplied
 * white bitmap or, in Flatten, one layer of a blended picture. Flatten finds the rectangle around
 * its layers, then for each layer picks the pixels whose centres it covers, samples between source
 * pixels and blends the shaded result into a float buffer, which turns to bytes only at the end.
 * Only the stamp counter outlives a call.
 */
#include "engine/render/bitmap.h"

#include <SDL_image.h>

#include <array>
#include <atomic>
#include <memory>

namespace wf {
namespace {

using Rgba = std::array<float, Bitmap::kChannels>;

/// Premultiplied, and kept within what a vertex colour can hold.
Rgba Premultiplied(Color color) {
    // Alpha is clamped before it scales the colours, so no channel ends up above alpha: red 2 at
    // alpha 0.5 gives 0.5, not 1.
    const float alpha = Clamp01(color.a);
    return {Clamp01(color.r) * alpha, Clamp01(color.g) * alpha, Clamp01(color.b) * alpha, alpha};
}

/// Where a point falls between the pixels of one row or column, which are filtered as a texture's are: between the two
/// nearest, the outermost repeating beyond the edge.
struct Tap {
    int near = 0;
    int far = 0;
    float towardsFar = 0;

    /// `at` is in pixels from the first one's centre.
    static Tap At(float at, int count) {
        // Clamping first makes the cast below a floor and keeps both indices in range, given a
        // count of at least one. Among four pixels, 2.25 gives 2 and 3, a quarter of the way; 3
        // gives pixel 3 twice.
        at = std::clamp(at, 0.0f, static_cast<float>(count - 1));
        const int near = static_cast<int>(at);
        return {near, std::min(near + 1, count - 1), at - static_cast<float>(near)};
    }
};

/// The pixels, counted from `from`, whose centres lie from `low` up to short of `high`.
std::pair<int, int> CentresWithin(float low, float high, float from, float pixelsPerUnit, int count) {
    // Pixel i has its centre at i + 0.5, hence the half taken off. At 4 pixels a unit, the span
    // from 1 to 2 gives ceil(3.5) = 4 up to ceil(7.5) = 8, so pixels 4 to 7. With the end left
    // out, layers that share an edge do not both claim a pixel centred on it.
    const auto first = static_cast<int>(std::ceil((low - from) * pixelsPerUnit - 0.5f));
    const auto end = static_cast<int>(std::ceil((high - from) * pixelsPerUnit - 0.5f));
    return {std::max(first, 0), std::min(end, count)};
}

} // namespace

// A bitmap without pixels counts as opaque.
bool Bitmap::IsOpaque() const {
    for (size_t alpha = kChannels - 1; alpha < rgba.size(); alpha += kChannels) {
        if (rgba[alpha] != 255)
            return false;
    }
    return true;
}

Bitmap Bitmap::Halved() const {
    Bitmap half{(width + 1) / 2, (height + 1) / 2};
    half.rgba.resize(size_t{static_cast<size_t>(half.width)} * half.height * kChannels);
    uint8_t* out = half.rgba.data();
    for (int y = 0; y < half.height; ++y) {
        const uint8_t* top = At(0, 2 * y);
        const uint8_t* bottom = At(0, std::min(2 * y + 1, height - 1));
        for (int x = 0; x < half.width; ++x) {
            const int left = 2 * x * kChannels;
            // The last column of an odd width has no right neighbour and is paired with itself: 5
            // pixels become 3, the third made from column 4 alone. Rows do the same.
            const int right = std::min(2 * x + 1, width - 1) * kChannels;
            for (int c = 0; c < kChannels; ++c) {
                const int sum = top[left + c] + top[right + c] + bottom[left + c] + bottom[right + c];
                *out++ = static_cast<uint8_t>((sum + 2) / 4);
            }
        }
    }
    return half;
}

Bitmap WhiteBitmap(int width, int height, std::span<const uint8_t> coverage) {
    Bitmap bitmap{width, height, std::vector<uint8_t>(coverage.size() * Bitmap::kChannels)};
    // The same byte in all four channels is premultiplied white.
    for (size_t i = 0; i < bitmap.rgba.size(); ++i)
        bitmap.rgba[i] = coverage[i / Bitmap::kChannels];
    return bitmap;
}

Bitmap WhiteBitmap(const Coverage& coverage) {
    return WhiteBitmap(coverage.width, coverage.height, coverage.alpha);
}

FlatPicture Flatten(std::span<const CoverageLayer> layers, float pixelsPerUnit) {
    std::optional<Rect> covered;
    for (const CoverageLayer& layer : layers) {
        if (!layer.coverage->IsEmpty())
            covered = covered ? covered->Union(layer.rect) : layer.rect;
    }
    if (!covered)
        return {};
    // Raised before use, so the first stamp is 1 and differs from a bitmap's default 0; atomic, so
    // that calls on several threads do not share one.
    static std::atomic<uint32_t> lastStamp = 0;
    const Vec2i size = glm::ceil(covered->Size() * pixelsPerUnit);
    // The rectangle grows to the right and upwards to fit whole pixels: 2.3 units at 4 pixels a
    // unit take 10 pixels, which span 2.5.
    FlatPicture flat{{size.x, size.y, {}, ++lastStamp}, {covered->min, covered->min + Vec2(size) / pixelsPerUnit}};
    const Rect& whole = flat.rect;

    std::vector<Rgba> sum(static_cast<size_t>(size.x) * size.y);
    std::vector<Tap> columns;
    for (const CoverageLayer& layer : layers) {
        const Coverage& source = *layer.coverage;
        if (source.IsEmpty())
            continue;
        const Vec2 sourcePerUnit = Vec2(source.width, source.height) / layer.rect.Size();
        const Rgba top = Premultiplied(layer.top), bottom = Premultiplied(layer.bottom);
        const auto [firstColumn, endColumn] =
            CentresWithin(layer.rect.min.x, layer.rect.max.x, whole.min.x, pixelsPerUnit, size.x);
        // Rows run down from the top.
        const auto [firstRow, endRow] =
            CentresWithin(-layer.rect.max.y, -layer.rect.min.y, -whole.max.y, pixelsPerUnit, size.y);
        columns.clear();
        for (int column = firstColumn; column < endColumn; ++column) {
            const float x = whole.min.x + (static_cast<float>(column) + 0.5f) / pixelsPerUnit;
            columns.push_back(Tap::At((x - layer.rect.min.x) * sourcePerUnit.x - 0.5f, source.width));
        }
        for (int row = firstRow; row < endRow; ++row) {
            const float y = whole.max.y - (static_cast<float>(row) + 0.5f) / pixelsPerUnit;
            // Runs from 0 at the layer's bottom to 1 at its top; source rows count downwards, so
            // sampling takes 1 - up.
            const float up = (y - layer.rect.min.y) / layer.rect.Height();
            const Tap down = Tap::At((1 - up) * static_cast<float>(source.height) - 0.5f, source.height);
            const uint8_t* upper = source.Row(down.near);
            const uint8_t* lower = source.Row(down.far);
            Rgba shade; // and from bytes to fractions
            for (int c = 0; c < Bitmap::kChannels; ++c)
                shade[c] = Lerp(bottom[c], top[c], up) / 255;
            Rgba* pixel = &sum[static_cast<size_t>(row) * size.x + firstColumn];
            for (const Tap& across : columns) {
                const float above = Lerp<float>(upper[across.near], upper[across.far], across.towardsFar);
                const float below = Lerp<float>(lower[across.near], lower[across.far], across.towardsFar);
                // Most of a glyph's box is bare, and leaves what is under it as it is.
                if (const float coverage = Lerp(above, below, down.towardsFar); coverage > 0) {
                    // Coverage runs to 255 here, and shade already holds the division by it.
                    // Colours are premultiplied, so only what lies beneath is scaled by 1 - alpha.
                    const float alpha = coverage * shade[3];
                    for (int c = 0; c < Bitmap::kChannels; ++c)
                        (*pixel)[c] = coverage * shade[c] + (*pixel)[c] * (1 - alpha);
                }
                ++pixel;
            }
        }
    }
    flat.pixels.rgba.reserve(sum.size() * Bitmap::kChannels);
    for (const Rgba& pixel : sum) {
        for (const float channel : pixel)
            flat.pixels.rgba.push_back(static_cast<uint8_t>(Clamp01(channel) * 255 + 0.5f));
    }
    return flat;
}

bool SavePng(const Bitmap& bitmap, const std::string& path) {
    // The surface borrows the bitmap's pixels instead of copying them, so the bitmap must outlive
    // it.
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(bitmap.rgba.data()), bitmap.width, bitmap.height, 32,
                                           bitmap.width * Bitmap::kChannels, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

} // namespace wf
