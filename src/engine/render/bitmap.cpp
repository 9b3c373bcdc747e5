#include "engine/render/bitmap.h"

#include <SDL_image.h>

#include <memory>

namespace wf {

bool Bitmap::IsOpaque() const {
    for (size_t alpha = kChannels - 1; alpha < rgba.size(); alpha += kChannels) {
        if (rgba[alpha] != 255)
            return false;
    }
    return true;
}

Bitmap Bitmap::Halved() const {
    Bitmap half{(width + 1) / 2, (height + 1) / 2};
    half.rgba.reserve(half.width * half.height * kChannels);
    for (int top = 0; top < height; top += 2) {
        const int bottom = std::min(top + 1, height - 1);
        for (int left = 0; left < width; left += 2) {
            const int right = std::min(left + 1, width - 1);
            for (int c = 0; c < kChannels; ++c) {
                const int sum = At(left, top)[c] + At(right, top)[c] + At(left, bottom)[c] + At(right, bottom)[c];
                half.rgba.push_back(static_cast<uint8_t>((sum + 2) / 4));
            }
        }
    }
    return half;
}

Bitmap WhiteBitmap(int width, int height, std::span<const uint8_t> coverage) {
    Bitmap bitmap{width, height, std::vector<uint8_t>(coverage.size() * Bitmap::kChannels)};
    for (size_t i = 0; i < bitmap.rgba.size(); ++i)
        bitmap.rgba[i] = coverage[i / Bitmap::kChannels];
    return bitmap;
}

bool SavePng(const Bitmap& bitmap, const std::string& path) {
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(bitmap.rgba.data()), bitmap.width, bitmap.height, 32,
                                           bitmap.width * Bitmap::kChannels, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

} // namespace wf
