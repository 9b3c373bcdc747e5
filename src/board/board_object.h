// The node under which the whole board hangs.
#pragma once

#include "board/piece_view.h"

namespace wf {

class BoardObject final : public PieceView {
public:
    void Set(const Board* board);
};

} // namespace wf
