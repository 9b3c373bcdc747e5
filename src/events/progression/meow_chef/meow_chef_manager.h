// The meow chef, a colour-guessing game played with elixir. It is locked, but keeps the elixir that a reward brings.
#pragma once

#include "core/manager.h"
#include "core/time/date_time.h"

#include <cstdint>
#include <string>

namespace wf {

struct StageData;

class MeowChefManager final : public ContentManager {
public:
    void AddElixir(int amount);

    // Locked (the base's IsContentUnlocked): no cycle runs, so its pack is never on sale.
    DateTime CurrentCycleStartUtc() const { return {}; }
    uint8_t CurrentStageIndex() const { return 0; }
    std::string GetRemainTimeText() const { return {}; }
    void OnMainStageClear(const StageData&) {}
};

} // namespace wf
