// The fixture of the gimmicks' tests: small pictures of stages, with gimmicks hung on their boxes and cats.
#pragma once

#include "board/box/box.h"
#include "core/stage/stage_state.h"
#include "scenarios/board_scenario.h"

namespace wf {

class GimmickScenario : public BoardScenario {
public:
    using enum ColorType;
    using BoxType = BoxGimmickType;
    using CatType = CatGimmickType;
    using Boxes = std::vector<std::pair<ColorType, BoxGimmickData>>;
    using Cats = std::vector<std::pair<Vec2i, CatGimmickData>>;

protected:
    /// Longer than any flight, cut or peel.
    static constexpr double kSettleSeconds = 1.5;

    static StageData Draw(const Rows& rows, const Boxes& boxes = {}, const Cats& cats = {}) {
        StageData stage = BoardScenario::Draw(rows);
        for (const auto& [color, gimmick] : boxes)
            BoxOf(stage, color).Gimmicks.push_back(gimmick);
        for (const auto& [cell, gimmick] : cats)
            CellOf(stage, cell).Cat->Gimmicks.push_back(gimmick);
        return stage;
    }

    /// Of the box in hand, or of none: lets the pointer rest there while the piece catches up.
    void HoldAt(Vec2 point) {
        MoveTo(point);
        Wait(0.3);
    }

    static bool IsLostTo(GameFailureType reason) {
        return StageState::State() == GameState::Failed && StageState::FailureType == reason;
    }
};

} // namespace wf
