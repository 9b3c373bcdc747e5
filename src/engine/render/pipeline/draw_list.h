// One frame as the graphics card wants it: triangles in window pixels, in as few batches as their order allows.
#pragma once

#include "engine/base/math.h"

#include <array>
#include <vector>

namespace wf {

class Material;
using TextureId = unsigned;

struct DrawVertex {
    Vec2 position;
    Vec2 uv;
    /// Premultiplied. With an alpha of zero it adds light, so glows need no batch of their own.
    std::array<uint8_t, 4> color;
};

enum class StencilUse : uint8_t { None, Write, Inside, Outside };

/// What the triangles of one batch have in common.
struct DrawState {
    TextureId texture = 0;
    const Material* material = nullptr;
    /// Where in the texture a material finds its sprite.
    Rect spriteUv;
    Rect scissor;
    StencilUse stencil = StencilUse::None;
    uint8_t stencilValue = 0;
    bool blend = true;

    bool operator==(const DrawState&) const = default;
};

struct DrawBatch {
    DrawState state;
    size_t firstVertex = 0;
    size_t firstIndex = 0;
    size_t indexCount = 0;
};

class DrawList {
public:
    void Clear();
    /// The corners go round the quad.
    void AddQuad(const DrawState& state, const std::array<DrawVertex, 4>& corners);
    void AddTriangle(const DrawState& state, const std::array<DrawVertex, 3>& corners);

    const std::vector<DrawVertex>& Vertices() const { return _vertices; }
    /// They count from their batch's first vertex.
    const std::vector<uint16_t>& Indices() const { return _indices; }
    const std::vector<DrawBatch>& Batches() const { return _batches; }

private:
    void AddFan(const DrawState& state, const DrawVertex* corners, size_t count);

    std::vector<DrawVertex> _vertices;
    std::vector<uint16_t> _indices;
    std::vector<DrawBatch> _batches;
};

} // namespace wf
