/*
 * Walks through the live events in a fixed order, each step calling the next, and collects what a
 * failure costs as actions to run later. An event that asks breaks the walk off: its popup holds a
 * copy of the chain and resumes it on a yes. Complete ends the walk and either pays the losses or
 * hands them to the last question.
 */
#include "stage/quit/content_fail_chain.h"

#include "core/main.h"
#include "events/competitive/competition/competition_manager.h"
#include "events/competitive/ufo_race/ufo_race_manager.h"
#include "events/progression/kitty_fish_quest/kitty_fish_quest_manager.h"
#include "events/progression/sky_catsle/sky_catsle_manager.h"
#include "events/progression/smelt_festival/smelt_festival_manager.h"
#include "stage/quit/ui_popup_content_confirm.h"
#include "stage/stage_art.h"
#include "ui/screens/annoy_manager.h"
#include "ui/screens/ui_manager.h"

namespace wf {

ContentFailChain::ContentFailChain(ContentFailMode mode, Action onComplete, Action onCancel,
                                   bool skipSmeltFestivalPopup)
    : _onComplete(std::move(onComplete)), _onCancel(std::move(onCancel)), _mode(mode),
      _skipSmeltFestivalPopup(skipSmeltFestivalPopup) {}

// No completion action is set, since Complete returns after the last question and would not run
// it.
ContentFailChain ContentFailChain::ThenAsk(ContentFailMode mode, LastQuestion ask, Action onCancel) {
    ContentFailChain chain(mode, nullptr, std::move(onCancel));
    chain._lastQuestion = std::move(ask);
    return chain;
}

void ContentFailChain::Start() {
    _pendingActions.clear();
    if (!Main::Competition().IsRunning())
        return VisitSkyCatsle();
    const auto loseRace = [] { Main::Competition().OnStageResult(false); };
    Ask(*Main::UI().OpenPopup<UI_Popup_CompetitionQuit>(), loseRace, &ContentFailChain::VisitSkyCatsle);
}

void ContentFailChain::VisitSkyCatsle() {
    if (!Main::SkyCatsle().IsStreak())
        return VisitKittyFishQuest();
    const auto fall = [] { Main::SkyCatsle().GameFail(); };
    Ask(*Main::UI().OpenPopup<UI_Popup_SkyCatsleQuit>(), fall, &ContentFailChain::VisitKittyFishQuest);
}

// Its loss is queued without a question, and the walk goes straight on.
void ContentFailChain::VisitKittyFishQuest() {
    if (Main::KittyFishQuest().IsPlaying())
        _pendingActions.emplace_back([] { Main::KittyFishQuest().OnLevelFail(); });
    VisitSmeltFestival();
}

void ContentFailChain::VisitSmeltFestival() {
    if (Main::SmeltFestival().IsPlaying()) {
        const auto breakStreak = [] { Main::SmeltFestival().OnStageFail(); };
        // A multiplier of 5 asks, one of 3 does not. The loss is queued either way, and skipping
        // the popup does not spare the streak.
        if (!_skipSmeltFestivalPopup && Main::SmeltFestival().XPMultiplier() >= kPreciousMultiplier)
            return Ask(*Main::UI().OpenPopup<UI_Popup_SmeltFestivalQuit>(), breakStreak,
                       &ContentFailChain::VisitUFORace);
        _pendingActions.emplace_back(breakStreak);
    }
    VisitUFORace();
}

void ContentFailChain::VisitUFORace() {
    if (Main::UFORace().IsRacing()) {
        // The mode is copied into the action, because the action can run after this chain object
        // is gone. GameFail is called only when the losses are paid, and its answer then decides
        // whether the panel is queued.
        _pendingActions.emplace_back([checkPlaying = _mode == ContentFailMode::Retry] {
            if (Main::UFORace().GameFail(checkPlaying))
                Main::Annoy().EnqueuePopupByName(StageArt::kUfoRacePanel);
        });
    }
    Complete();
}

void ContentFailChain::Complete() {
    // The losses move into one action that owns them and pays them in the order of the visits.
    Action losses = [pending = std::exchange(_pendingActions, {})] {
        for (const Action& loss : pending)
            loss();
    };
    if (_lastQuestion)
        return _lastQuestion(std::move(losses));
    // Paid before the completion action, which may leave the stage.
    losses();
    if (_onComplete)
        _onComplete();
}

void ContentFailChain::Ask(UI_Popup_ContentConfirm& popup, Action loss, Step next) {
    // The loss must be queued before the chain is copied below, or the copy that goes on would not
    // know of it. After a no, the copies are dropped with their losses unpaid. The copy also lets
    // Start be called on a temporary, which is gone by the time the player answers.
    _pendingActions.push_back(std::move(loss));
    popup.Set([rest = *this, next]() mutable { (rest.*next)(); }, _onCancel, _mode);
}

} // namespace wf
