// A rocket cat ("rocat"), once collected, fires a rocket at every landing block of its rocket's colour.
#pragma once

#include "gimmicks/cat_gimmicks/cat_gimmick_object.h"

namespace wf {

class CatRocat final : public CatGimmickBase {
public:
    CatRocat(wf::Cat* cat, ColorType color) : CatGimmickBase(cat, {.Type = CatGimmickType::Rocat, .Color = color}) {}

    void GenerateNewObject() override;
    void OnRemoved() override;
};

class CatRocatObject final : public CatGimmickObjectOf<CatRocat> {
public:
    void Set(CatRocat* rocat) override;
    void GenerateRocatFly() const;
};

} // namespace wf
