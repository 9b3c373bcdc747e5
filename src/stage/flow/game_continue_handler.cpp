/*
 * The count begins at 1, so the first continue takes the first price, the second the next, and
 * from the third on the price stays the same.
 */
#include "stage/flow/game_continue_handler.h"

#include "core/def.h"
#include "core/stage/game_events.h"

namespace wf {

int GameContinueHandler::ContinueCurrency() {
    switch (ContinueCount()) {
    case 1:
        return Def::CURRENCY_CONTINUE_FIRST;
    case 2:
        return Def::CURRENCY_CONTINUE_SECONDS;
    default:
        return Def::CURRENCY_CONTINUE_OTHERS;
    }
}

void GameContinueHandler::ResetContinue() {
    // With no handler there is no count to reset, and ContinueCount answers 1 anyway.
    if (_instance)
        _instance->_continueCount = 1;
}

void GameContinueHandler::OnEnable() {
    _instance = this;
    GameEvents::OnGameClear.Add(&_listening, ResetContinue);
    GameEvents::OnGameContinue.Add(&_listening, [this] { ++_continueCount; });
}

} // namespace wf
