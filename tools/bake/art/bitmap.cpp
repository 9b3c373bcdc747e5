/*
 * Draws SVG into a plain pixel vector and reads it back as an inked area, RGBA bytes or a PNG.
 * Cairo surfaces are made for the length of one call and work directly on the vector's memory, so
 * nothing has to be copied back.
 */
#include "bake/art/bitmap.h"

#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include <algorithm>

namespace wf::bake {
namespace {

template <class T, class Free>
auto Owned(T* pointer, Free* free) {
    return std::unique_ptr<T, Free*>(pointer, free);
}

// The surface borrows the pixels: destroying it does not free them, and the vector must outlive it
// without being resized.
auto SurfaceOver(std::vector<uint32_t>& pixels, int width, int height) {
    auto* bytes = reinterpret_cast<unsigned char*>(pixels.data());
    return Owned(cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, width, height, width * 4),
                 cairo_surface_destroy);
}

} // namespace

// Widening before the multiplication keeps a large picture from overflowing int. The pixels start
// at zero, which is fully transparent.
Bitmap::Bitmap(int width, int height) : _width(width), _height(height), _pixels(static_cast<size_t>(width) * height) {}

void Bitmap::Draw(const std::string& svg, const Area& area, const Place& place) {
    const auto surface = SurfaceOver(_pixels, _width, _height);
    const auto context = Owned(cairo_create(surface.get()), cairo_destroy);
    // The clip keeps anything the document draws beyond its viewport out of the rest of the
    // bitmap.
    cairo_rectangle(context.get(), area.X, area.Y, area.Width, area.Height);
    cairo_clip(context.get());

    GError* error = nullptr;
    const auto* bytes = reinterpret_cast<const guint8*>(svg.data());
    const auto document = Owned(rsvg_handle_new_from_data(bytes, svg.size(), &error), g_object_unref);
    const RsvgRectangle viewport = {area.X, area.Y, area.Width, area.Height};
    if (!document || !rsvg_handle_render_document(document.get(), context.get(), &viewport, &error))
        throw ArtError(place, Owned(error, g_error_free)->message);
}

Area Bitmap::InkedArea() const {
    int left = _width, top = _height, right = 0, bottom = 0;
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            if (_pixels[y * _width + x] == 0)
                continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = y + 1;
        }
    }
    // The right and bottom edges lie one past the last inked pixel, so right is 0 only if none was
    // found. A single pixel at (3, 5) gives {3, 5, 1, 1}.
    return right == 0 ? Area{} : Area{double(left), double(top), double(right - left), double(bottom - top)};
}

std::vector<uint8_t> Bitmap::Rgba() const {
    std::vector<uint8_t> bytes(_pixels.size() * 4);
    uint8_t* out = bytes.data();
    for (const uint32_t pixel : _pixels)
        for (const int shift : {16, 8, 0, 24})
            *out++ = static_cast<uint8_t>(pixel >> shift);
    return bytes;
}

void Bitmap::SavePng(const std::filesystem::path& path) {
    if (cairo_surface_write_to_png(SurfaceOver(_pixels, _width, _height).get(), path.c_str()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(fmt::format("{}: cannot be written", path.string()));
}

} // namespace wf::bake
