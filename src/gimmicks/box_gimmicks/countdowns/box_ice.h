// A box in ice cannot be picked up. Every box that is cleared chips one off the count, and at zero the ice breaks.
#pragma once

#include "gimmicks/box_gimmicks/box_gimmick_object.h"

namespace wf {

class BoxIce final : public BoxGimmickBase {
public:
    BoxIce(wf::Box* box, int count) : BoxGimmickBase(box, {.Type = BoxGimmickType::Ice, .Count = count}) {}

    void GenerateNewObject() override;
};

class BoxIceObject final : public BoxGimmickObjectOf<BoxIce> {
public:
    void Set(BoxIce* ice) override;
    void Destroy() override;

private:
    void OnCountChanged(int) override { CrackIce(); }
};

} // namespace wf
