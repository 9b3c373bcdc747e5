// A box with butterflies on it takes only cats with a butterfly, and no other box takes those. Box::Takes holds the
// rule.
#pragma once

#include "gimmicks/box_gimmicks/box_gimmick_object.h"

namespace wf {

class BoxButterfly final : public BoxGimmickBase {
public:
    explicit BoxButterfly(wf::Box* box) : BoxGimmickBase(box, {.Type = BoxGimmickType::Butterfly}) {}

    void GenerateNewObject() override;
};

class BoxButterflyObject final : public BoxGimmickObjectOf<BoxButterfly> {
public:
    void Set(BoxButterfly* butterfly) override;
};

} // namespace wf
