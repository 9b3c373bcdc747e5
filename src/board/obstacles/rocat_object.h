// A landing block, in the colour of the rocket cats that strike it.
#pragma once

#include "board/piece_view.h"

namespace wf {

class RocatObject final : public PieceView {
public:
    void Set(wf::Rocat* rocat);
    wf::Rocat* Rocat() const { return _rocat; }
    /// Shows the block's present colour.
    void SetView();

private:
    wf::Rocat* _rocat = nullptr;
};

} // namespace wf
