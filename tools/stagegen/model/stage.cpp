/*
 * Turns the effort of a won playthrough, its steps, drags and waits, into seconds: a short time
 * for the script, a generous one for a person.
 */
#include "stagegen/model/stage.h"

#include <algorithm>
#include <cmath>

namespace wf::stagegen {
namespace {

constexpr float kScriptCellsPerSecond = 8;
constexpr float kScriptSecondsPerDrag = 0.15f;

constexpr float kLookSeconds = 20;
constexpr float kSecondsPerCell = 0.4f;
constexpr float kSecondsPerDrag[] = {6.5f, 6, 5.5f}; // by difficulty: harder stages are tighter too
constexpr int kShortestLimit = 60;

int RoundUp(float seconds, int unit) {
    return static_cast<int>(std::ceil(seconds / static_cast<float>(unit))) * unit;
}

float WaitSeconds(const Effort& effort) {
    return static_cast<float>(effort.WaitTenths) / 10;
}

} // namespace

float ScriptSeconds(const Effort& effort) {
    return static_cast<float>(effort.Steps) / kScriptCellsPerSecond +
           static_cast<float>(effort.Drags) * kScriptSecondsPerDrag + WaitSeconds(effort);
}

// Ten drags at 6.5 s and 50 steps come to 20 + 65 + 20 = 105 s; one more step makes 105.4, which
// rounds up to 110.
int SecondsAllowed(const Effort& effort, Difficulty difficulty) {
    const float thinking = static_cast<float>(effort.Drags) * kSecondsPerDrag[static_cast<int>(difficulty)];
    return RoundUp(kLookSeconds + thinking + static_cast<float>(effort.Steps) * kSecondsPerCell + WaitSeconds(effort),
                   5);
}

// Cats are matched to their catches by index, so `start` must list them in the order `win` knows.
// The 60 s minimum holds for the stage, not for an angry cat's clock.
Stage MakeStage(int number, Difficulty difficulty, Puzzle start, const Playthrough& win) {
    for (int cat = 0; cat < start.CatCount(); ++cat) {
        if (start.Cats[cat].Gimmick == CatGimmickType::Angry)
            start.Cats[cat].GimmickCount = SecondsAllowed(win.CatchOf(cat).When, difficulty);
    }
    const int limit = std::max(kShortestLimit, SecondsAllowed(win.Total(), difficulty));
    return {number, difficulty, limit, std::move(start), win.Drags()};
}

} // namespace wf::stagegen
