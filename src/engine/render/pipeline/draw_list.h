// One frame as the graphics card wants it: triangles in window pixels, in as few batches as their order allows.
#pragma once

#include "engine/base/math.h"

#include <array>
#include <optional>
#include <span>
#include <vector>

namespace wf {

class Material;
using TextureId = unsigned;

struct DrawVertex {
    /// From the bottom left.
    Vec2 position;
    Vec2 uv;
    /// Premultiplied. With an alpha of zero it adds light, so glows need no batch of their own.
    std::array<uint8_t, 4> color;
};

/// A mask is written as a value that no earlier mask used, so the stencil buffer seldom needs clearing.
enum class StencilUse : uint8_t { None, Write, Inside, Outside };

struct MaterialUse {
    const Material* material = nullptr;
    /// Where in the texture the whole sprite would lie, and where its trimmed pixels do.
    Rect spriteUv;
    Rect pixelsUv;
    float aspect = 1;
    /// The same for the material's second sprite, if it has one.
    TextureId maskTexture = 0;
    Rect maskSpriteUv;
    Rect maskPixelsUv;

    /// Without a material, the rest does not count.
    bool operator==(const MaterialUse& other) const {
        return material == other.material &&
               (!material || (spriteUv == other.spriteUv && pixelsUv == other.pixelsUv && aspect == other.aspect &&
                              maskTexture == other.maskTexture && maskSpriteUv == other.maskSpriteUv &&
                              maskPixelsUv == other.maskPixelsUv));
    }
};

/// What the triangles of one batch have in common.
struct DrawState {
    TextureId texture = 0;
    StencilUse stencil = StencilUse::None;
    uint8_t stencilValue = 0;
    bool blend = true;
    Rect scissor;
    MaterialUse shading;

    bool operator==(const DrawState&) const = default;
};

struct DrawBatch {
    DrawState state;
    size_t firstVertex = 0;
    size_t firstIndex = 0;
    size_t indexCount = 0;
};

/// A frame's triangles are drawn in the order in which they were added, except that a polygon may join an earlier batch
/// of the same state when nothing added between them overlaps it: what does not overlap looks the same in either order,
/// and a board whose pieces take their pictures from several pages would otherwise be a batch a piece.
class DrawList {
public:
    void Clear();
    /// The corners go round a convex polygon.
    void Add(const DrawState& state, std::span<const DrawVertex> corners);

    const std::vector<DrawVertex>& Vertices() const { return LaidOut()._vertices; }
    /// They count from their batch's first vertex.
    const std::vector<uint16_t>& Indices() const { return LaidOut()._indices; }
    const std::vector<DrawBatch>& Batches() const { return LaidOut()._batches; }

private:
    /// A batch as it is gathered.
    struct Gathering {
        DrawState state;
        /// Of all its polygons, in window pixels.
        Rect bounds;
        size_t vertices = 0;
        size_t indices = 0;
    };
    /// A polygon, and the batch that it joined.
    struct Piece {
        size_t batch = 0;
        size_t firstCorner = 0;
        size_t corners = 0;
    };

    /// The batch that a polygon of this state and these bounds may join, if any.
    std::optional<size_t> BatchToJoin(const DrawState& state, const Rect& bounds, size_t corners) const;
    /// Puts each batch's polygons together, once a frame, as they are first asked for.
    const DrawList& LaidOut() const;

    std::vector<Gathering> _gathering;
    std::vector<Piece> _pieces;
    std::vector<DrawVertex> _corners;

    mutable bool _isLaidOut = true;
    mutable std::vector<DrawVertex> _vertices;
    mutable std::vector<uint16_t> _indices;
    mutable std::vector<DrawBatch> _batches;
    /// Of each batch, the vertices laid out so far.
    mutable std::vector<size_t> _filled;
};

} // namespace wf
