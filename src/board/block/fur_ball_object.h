// A lift's badge: a ball of wool in the colour of the next cat, a hint of what that cat carries, and the cats left.
#pragma once

#include "board/piece_view.h"

namespace wf {

class FurBallObject final : public PieceView {
public:
    /// Without a cat it shows nothing.
    void Set(const Cat* cat, int count);

private:
    void FindChildren() override;

    SpriteRenderer* _ballSpriter = nullptr;
    SpriteRenderer* _gimmickSpriter = nullptr;
    Label* _txtCount = nullptr;
};

} // namespace wf
