// Scissors fly to the first rope of their colour when their cat is collected, and cut one strand.
#pragma once

#include "gimmicks/cat_gimmicks/tools/cat_tool_object.h"

namespace wf {

class CatScissors final : public CatGimmickBase {
public:
    CatScissors(wf::Cat* cat, ColorType color)
        : CatGimmickBase(cat, {.Type = CatGimmickType::Scissors, .Color = color}) {}

    void GenerateNewObject() override;
    void OnRemoved() override;
};

class CatScissorsObject final : public CatToolObject {
public:
    void Set(CatGimmickBase* scissors) override;
    /// They are spent on arrival, or at once when there is no rope.
    void MoveToScissors(Rope* rope);

private:
    void Cut(Rope* rope);
};

} // namespace wf
