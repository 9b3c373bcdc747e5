#include "engine/render/pipeline/draw_list.h"

#include <limits>

namespace wf {

void DrawList::Clear() {
    _vertices.clear();
    _indices.clear();
    _batches.clear();
}

void DrawList::Add(const DrawState& state, std::span<const DrawVertex> corners) {
    if (_batches.empty() || _batches.back().state != state ||
        _vertices.size() + corners.size() - _batches.back().firstVertex > std::numeric_limits<uint16_t>::max())
        _batches.push_back({state, _vertices.size(), _indices.size()});

    DrawBatch& batch = _batches.back();
    const size_t first = _vertices.size() - batch.firstVertex;
    for (const DrawVertex& corner : corners)
        _vertices.push_back(corner);
    // A fan from the first corner.
    for (size_t i = 2; i < corners.size(); ++i) {
        _indices.push_back(static_cast<uint16_t>(first));
        _indices.push_back(static_cast<uint16_t>(first + i - 1));
        _indices.push_back(static_cast<uint16_t>(first + i));
    }
    batch.indexCount = _indices.size() - batch.firstIndex;
}

} // namespace wf
