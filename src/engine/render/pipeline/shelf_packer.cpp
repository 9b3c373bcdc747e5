#include "engine/render/pipeline/shelf_packer.h"

namespace wf {
namespace {

constexpr int kHeightStep = 8;
/// A rectangle would rather open a new shelf than take one this many times its height.
constexpr float kLoosestFit = 1.5f;

} // namespace

std::optional<Vec2i> ShelfPacker::Place(Vec2i size) {
    Shelf* best = nullptr;
    for (Shelf& shelf : _shelves) {
        if (shelf.height >= size.y && shelf.used + size.x <= _side && (!best || shelf.height < best->height))
            best = &shelf;
    }
    const int height = (size.y + kHeightStep - 1) / kHeightStep * kHeightStep;
    const bool fitsWell = best && static_cast<float>(best->height) <= static_cast<float>(height) * kLoosestFit;
    if (!fitsWell && size.x <= _side && _bottom + height <= _side) {
        best = &_shelves.emplace_back(Shelf{_bottom, height});
        _bottom += height;
    }
    if (!best)
        return std::nullopt;
    return Vec2i(std::exchange(best->used, best->used + size.x), best->top);
}

} // namespace wf
