// This gimmick turns its cat into a mouse, of a colour of its own, which only a cheese cover of that colour takes.
#pragma once

#include "gimmicks/cat_gimmicks/cat_gimmick_object.h"

namespace wf {

class CatMice final : public CatGimmickBase {
public:
    CatMice(wf::Cat* cat, ColorType color) : CatGimmickBase(cat, {.Type = CatGimmickType::Mice, .Color = color}) {}

    void GenerateNewObject() override;
    void OnRemoved() override;
};

/// It shows nothing itself: it swaps the character of the cat's view, which stays a mouse until it is pooled.
class CatMiceObject final : public CatGimmickObjectOf<CatMice> {
public:
    void Set(CatMice* mice) override;
};

} // namespace wf
