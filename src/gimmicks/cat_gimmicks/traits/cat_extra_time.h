// A cat with a stopwatch adds its seconds to the stage's time when it is collected.
#pragma once

#include "gimmicks/cat_gimmicks/cat_gimmick_object.h"

namespace wf {

class CatExtraTime final : public CatGimmickBase {
public:
    CatExtraTime(wf::Cat* cat, int seconds)
        : CatGimmickBase(cat, {.Type = CatGimmickType::ExtraTime, .Count = seconds}) {}

    void GenerateNewObject() override;
    void OnRemoved() override;
};

class CatExtraTimeObject final : public CatGimmickObjectOf<CatExtraTime> {
public:
    /// The seconds fly to the stage's timer, and count once they are there. Time cannot run out meanwhile.
    void MoveToTimerIcon();

private:
    std::string FormatCount(int count) const override { return fmt::format("+{}", count); }
};

} // namespace wf
