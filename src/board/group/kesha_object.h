// The clasp between two boxes of a group.
#pragma once

#include "board/piece_view.h"
#include "core/stage/stage_enums.h"

namespace wf {

struct Kesha;

class KeshaObject final : public PieceView {
public:
    void Set(const Kesha& kesha);
    void Show(bool show);
    /// Snaps in two.
    void Destroy();

private:
    Orientation _orientation = Orientation::None;
};

} // namespace wf
