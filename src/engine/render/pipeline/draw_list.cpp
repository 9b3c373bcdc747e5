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
    _vertices.insert(_vertices.end(), corners.begin(), corners.end());
    for (size_t i = 2; i < corners.size(); ++i) {
        for (const size_t index : {first, first + i - 1, first + i})
            _indices.push_back(static_cast<uint16_t>(index));
    }
    batch.indexCount = _indices.size() - batch.firstIndex;
}

} // namespace wf
