// A cat with a butterfly goes only into a box with butterflies. Box::Takes holds the rule, and the look is a skin.
#pragma once

#include "gimmicks/cat_gimmicks/cat_gimmick.h"

namespace wf {

class CatButterfly final : public CatGimmickBase {
public:
    explicit CatButterfly(wf::Cat* cat) : CatGimmickBase(cat, {.Type = CatGimmickType::Butterfly}) {}
};

} // namespace wf
