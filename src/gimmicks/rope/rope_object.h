// A rope on the board: a solid tile on each of its cells, and its strands over them.
#pragma once

#include "board/piece_view.h"

namespace wf {

class RopeElementObject;

/// The tile under one cell of a rope, which is what stops the pieces.
class RopeColliderObject final : public PieceView {
public:
    /// `place` is the cell's in the rope's list: the tiles alternate.
    void Set(Node& parent, const Cell& cell, int place);
};

class RopeObject final : public PieceView {
public:
    void Set(Rope* rope);
    /// Of the strands. The tiles stay.
    void Show(bool show);
    /// The strands that have not been cut.
    int CountRopes() const { return static_cast<int>(_uncut.size()); }
    /// Cuts the first of them. The rope's count falls when the strand has finished snapping.
    void RemoveOneRope();
    void OnRelease() override;

private:
    using Strand = std::vector<RopeElementObject*>;

    Task<> Snap(Strand strand);

    Rope* _rope = nullptr;
    std::vector<Strand> _uncut;
};

} // namespace wf
