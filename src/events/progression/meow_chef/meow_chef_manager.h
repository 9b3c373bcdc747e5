// The meow chef, a colour-guessing game played with elixir. It is locked, but keeps the elixir that a reward brings.
#pragma once

#include "core/manager.h"

namespace wf {

struct StageData;

class MeowChefManager final : public ContentManager {
public:
    void AddElixir(int amount);
    void OnMainStageClear(const StageData&) {}
};

} // namespace wf
