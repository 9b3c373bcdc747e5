// Counts the continues of a stage: each costs more than the last, until a win or a retry starts afresh.
#pragma once

#include "engine/scene/component.h"

namespace wf {

class GameContinueHandler final : public Component {
public:
    /// The number of the next continue, from 1.
    static int ContinueCount() { return _instance ? _instance->_continueCount : 1; }
    /// Its price in coins.
    static int ContinueCurrency();
    static void ResetContinue();

private:
    void OnEnable() override;
    void OnDisable() override { _listening.Reset(); }

    static inline Handle<GameContinueHandler> _instance;
    int _continueCount = 1;
    Scope _listening;
};

} // namespace wf
