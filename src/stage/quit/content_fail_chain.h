// What giving up an attempt costs in the live events. The chain visits each running event in turn, and those that have
// much to lose ask the player first. Nothing is lost until the player has said yes to all of them.
//
//     ContentFailChain(ContentFailMode::Quit, GoToLobby).Start();
//
// A caller that has a question of its own after the chain's ("leave now?") takes the losses into its hands, and pays
// them only once the player has said yes to that too:
//
//     ContentFailChain::ThenAsk(ContentFailMode::Quit, [](Action losses) { AskToLeave(std::move(losses)); }).Start();
#pragma once

#include "engine/base/event.h"

#include <vector>

namespace wf {

class UI_Popup_ContentConfirm;

enum class ContentFailMode { Retry, Quit };

/// A value: while a popup waits for its answer, it holds a copy of the chain as far as that has come.
class ContentFailChain {
public:
    /// From this multiplier on, a streak in the smelt festival is worth a warning.
    static constexpr float kPreciousMultiplier = 5;

    /// Takes what the events ask and hands the losses on, unpaid, for the caller to pay once it has its own yes.
    using LastQuestion = std::function<void(Action losses)>;

    ContentFailChain(ContentFailMode mode, Action onComplete, Action onCancel = nullptr,
                     bool skipSmeltFestivalPopup = false);
    static ContentFailChain ThenAsk(ContentFailMode mode, LastQuestion ask, Action onCancel = nullptr);

    void Start();

private:
    using Step = void (ContentFailChain::*)();

    void VisitSkyCatsle();
    void VisitKittyFishQuest();
    void VisitSmeltFestival();
    void VisitUFORace();
    void Complete();
    /// A yes defers the loss and goes on with the next step.
    void Ask(UI_Popup_ContentConfirm& popup, Action loss, Step next);

    std::vector<Action> _pendingActions;
    Action _onComplete;
    LastQuestion _lastQuestion;
    Action _onCancel;
    ContentFailMode _mode;
    bool _skipSmeltFestivalPopup;
};

} // namespace wf
