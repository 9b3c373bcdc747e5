// A frozen cat stops every box, even its own. Each cat that is collected thaws it by one.
#pragma once

#include "gimmicks/cat_gimmicks/cat_gimmick_object.h"

namespace wf {

class CatFrozen final : public CatGimmickBase {
public:
    CatFrozen(wf::Cat* cat, int count) : CatGimmickBase(cat, {.Type = CatGimmickType::Frozen, .Count = count}) {}

    void GenerateNewObject() override;
    void OnRemoved() override;
};

class CatFrozenObject final : public CatGimmickObjectOf<CatFrozen> {
public:
    void Destroy();

private:
    void OnCountChanged(int) override { CrackIce(); }
};

} // namespace wf
