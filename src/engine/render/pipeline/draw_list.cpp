#include "engine/render/pipeline/draw_list.h"

#include <limits>

namespace wf {
namespace {

/// How far back a polygon looks for a batch to join: past a few dozen, what lies between nearly always overlaps it.
constexpr size_t kMostBatchesBack = 32;
constexpr size_t kMostVerticesInBatch = size_t{std::numeric_limits<uint16_t>::max()} + 1;

Rect BoundsOf(std::span<const DrawVertex> corners) {
    Rect bounds{corners.front().position, corners.front().position};
    for (const DrawVertex& corner : corners) {
        bounds.min = glm::min(bounds.min, corner.position);
        bounds.max = glm::max(bounds.max, corner.position);
    }
    return bounds;
}

/// Edges that only touch count as overlapping, so that no pixel on them could be drawn in another order.
bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}

} // namespace

void DrawList::Clear() {
    _gathering.clear();
    _pieces.clear();
    _corners.clear();
    _isLaidOut = false;
}

void DrawList::Add(const DrawState& state, std::span<const DrawVertex> corners) {
    if (corners.size() < 3)
        return;
    const Rect bounds = BoundsOf(corners);
    const std::optional<size_t> joined = BatchToJoin(state, bounds, corners.size());
    if (!joined)
        _gathering.push_back({state, bounds});
    const size_t index = joined.value_or(_gathering.size() - 1);
    Gathering& batch = _gathering[index];
    batch.bounds = batch.bounds.Union(bounds);
    batch.vertices += corners.size();
    batch.indices += 3 * (corners.size() - 2);
    _pieces.push_back({index, _corners.size(), corners.size()});
    _corners.insert(_corners.end(), corners.begin(), corners.end());
    _isLaidOut = false;
}

std::optional<size_t> DrawList::BatchToJoin(const DrawState& state, const Rect& bounds, size_t corners) const {
    const size_t oldest = _gathering.size() - std::min(_gathering.size(), kMostBatchesBack);
    for (size_t i = _gathering.size(); i-- > oldest;) {
        const Gathering& batch = _gathering[i];
        if (batch.state == state && batch.vertices + corners <= kMostVerticesInBatch)
            return i;
        // A mask changes what later batches draw wherever it is, so nothing passes one, nor goes before its own.
        if (batch.state.stencil != StencilUse::None || state.stencil != StencilUse::None ||
            Overlap(batch.bounds, bounds))
            return std::nullopt;
    }
    return std::nullopt;
}

const DrawList& DrawList::LaidOut() const {
    if (_isLaidOut)
        return *this;
    _isLaidOut = true;
    _batches.clear();
    size_t vertices = 0;
    size_t indices = 0;
    for (const Gathering& gathering : _gathering) {
        _batches.push_back({gathering.state, vertices, indices, 0});
        vertices += gathering.vertices;
        indices += gathering.indices;
    }
    _vertices.resize(vertices);
    _indices.resize(indices);
    // Each batch's polygons in the order in which they came; its count of indices so far says where the next goes.
    _filled.assign(_batches.size(), 0);
    for (const Piece& piece : _pieces) {
        DrawBatch& batch = _batches[piece.batch];
        const size_t first = _filled[piece.batch];
        std::copy_n(_corners.begin() + static_cast<std::ptrdiff_t>(piece.firstCorner), piece.corners,
                    _vertices.begin() + static_cast<std::ptrdiff_t>(batch.firstVertex + first));
        // A fan from the first corner.
        uint16_t* index = _indices.data() + batch.firstIndex + batch.indexCount;
        for (size_t i = 2; i < piece.corners; ++i) {
            *index++ = static_cast<uint16_t>(first);
            *index++ = static_cast<uint16_t>(first + i - 1);
            *index++ = static_cast<uint16_t>(first + i);
        }
        batch.indexCount += 3 * (piece.corners - 2);
        _filled[piece.batch] += piece.corners;
    }
    return *this;
}

} // namespace wf
