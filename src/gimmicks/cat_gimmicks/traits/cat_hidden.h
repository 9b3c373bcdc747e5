// A hidden cat wears a disguise, which is a skin, until it is collected. Its true colour counts all the while.
#pragma once

#include "gimmicks/cat_gimmicks/cat_gimmick.h"

namespace wf {

class CatHidden final : public CatGimmickBase {
public:
    explicit CatHidden(wf::Cat* cat) : CatGimmickBase(cat, {.Type = CatGimmickType::Hidden}) {}

    void OnRemoved() override;
};

} // namespace wf
