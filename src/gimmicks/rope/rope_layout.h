// Where the pieces of a rope go. Each cell is divided into three by three points, and up to three strands run side by
// side through those: from a post, along straight lines and round pegs, to another post.
#pragma once

#include "engine/base/math.h"

#include <vector>

namespace wf {

/// One drawn piece of one strand, in the world.
struct RopeElement {
    /// A turn is two pieces: CornerRotate is the bend of the rope, CornerRotateCurver the peg that it goes round.
    enum class ElementType { StartAnchor, EndAnchor, CornerRotate, CornerRotateCurver, RopeLine };

    ElementType Type;
    /// Of a line, its start.
    Vec2 Position;
    /// Of a corner piece.
    float Angle = 0;
    /// Of a line: from its start to its end.
    Vec2 Span{0};
};

using RopeStrand = std::vector<RopeElement>;

/// The strands of a rope over these cells, in the order in which they are cut. A rope of one cell has none.
std::vector<RopeStrand> LayOutRope(const std::vector<Vec2i>& cells, int strandCount);

} // namespace wf
