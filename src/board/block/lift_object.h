// A lift's hatch: a back behind its two cats, a front before them, and the badge.
#pragma once

#include "board/block/block_object.h"

namespace wf {

class LiftObject final : public BlockObject {
public:
    void Set(Lift* lift);
    void OnRelease() override;

    /// On the layer "LiftCat" every row of the board has ten orders of its own, from this one up.
    static int BaseOrder(const Lift& lift);

private:
    void SetSprites();
    void SetFurBall(int count);

    Handle<Lift> _lift;
};

} // namespace wf
