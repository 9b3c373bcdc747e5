// The base of the views of walls, lifts and towers.
#pragma once

#include "board/piece_view.h"

namespace wf {

class BlockObject : public PieceView {
public:
    wf::Block* Block() const { return _block; }
    /// Shows or hides the child "View", for a booster's focus.
    void Show(bool show);

protected:
    /// Becomes the block's view, and goes to its place.
    void Bind(wf::Block* block);

private:
    wf::Block* _block = nullptr;
};

} // namespace wf
