// A "permanent hole" is a box that does not leave when it is full. It counts as cleared, but is boarded up where it
// stands and blocks the way for good.
#pragma once

#include "gimmicks/box_gimmicks/box_gimmick_object.h"

namespace wf {

class BoxPermanentHole final : public BoxGimmickBase {
public:
    explicit BoxPermanentHole(wf::Box* box) : BoxGimmickBase(box, {.Type = BoxGimmickType::PermanentHole}) {}

    void GenerateNewObject() override;
    bool OnBoxCountZero() override;
    bool IsFixed() const { return _isFixed; }

private:
    void FixAsObstacle();

    bool _isFixed = false;
};

class BoxPermanentHoleObject final : public BoxGimmickObjectOf<BoxPermanentHole> {
public:
    void Set(BoxPermanentHole* hole) override;
    /// Shuts the lid over the last cat.
    Task<> OnFixed();

private:
    void ShowLid(bool isShut) const;
};

} // namespace wf
