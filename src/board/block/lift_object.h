// A lift's hatch: a back behind its two cats, a front before them, and the badge.
#pragma once

#include "board/block/block_object.h"
#include "core/stage/stage_enums.h"

namespace wf {

class LiftObject final : public BlockObject {
public:
    void Set(Lift* lift);
    void OnRelease() override;

    /// On the layer "LiftCat" every row of the board has ten orders of its own, from this one up.
    static int BaseOrder(const Lift& lift);

    /// How high a cat sits in a lift that faces that way: the one in the mouth, or the next one behind it.
    static float SeatHeight(Direction direction, bool isBack);

private:
    void SetSprites();
    void SetFurBall(int count);

    Handle<Lift> _lift;
};

} // namespace wf
