// The smelt festival, a row of steps climbed with points that grow with every stage cleared in a row.
#pragma once

#include "engine/base/enum_names.h"
#include "save/pref_value.h"

#include <map>
#include <string>

namespace wf {

/// `Ready` once unlocked; `Playing` from the first look at its step list; `Completed` after the last step.
enum class SmeltFestivalState { None, Ready, Playing, Completed };
WF_ENUM_NAMES(SmeltFestivalState, None, Ready, Playing, Completed);

class SmeltFestivalPrefs final : public PrefRecord<SmeltFestivalPrefs> {
public:
    static constexpr std::string_view kKey = "SmeltFestivalPrefs";

    PrefValue<SmeltFestivalState> State{SmeltFestivalState::None, this};
    /// Steps completed, and the points (XP) gathered towards the next. Their display values are what the lobby showed.
    PrefValue<int> CurrentStep{0, this};
    PrefValue<int> CurrentXP{0, this};
    /// Stages cleared in a row.
    PrefValue<int> StreakCount{0, this};

    /// Unix seconds: when the present run began.
    int64_t LastStartTime() const { return _lastStartTime; }
    void SetLastStartTime(int64_t time) { Store(_lastStartTime, time); }
    const std::string& ActiveConcept() const { return _activeConcept; }
    void SetActiveConcept(std::string conceptKey) { Store(_activeConcept, std::move(conceptKey)); }
    /// By step index: the step's rewards were collected.
    const std::map<int, bool>& RewardReceivedFlags() const { return _rewardReceivedFlags; }
    void SetRewardReceived(int step) { Store(_rewardReceivedFlags[step], true); }
    /// A stage was left by sending the game to the background.
    bool PendingAbort() const { return _pendingAbort; }
    void SetPendingAbort(bool pending) { Store(_pendingAbort, pending); }
    /// Points were earned that the lobby has not shown yet.
    bool PendingRewardAnim() const { return _pendingRewardAnim; }
    void SetPendingRewardAnim(bool pending) { Store(_pendingRewardAnim, pending); }

    /// Back to the first step with no points and no streak, shown so at once; nothing collected.
    void ResetProgress();

private:
    void ListMembers(MemberList& list) override;

    int64_t _lastStartTime = 0;
    std::string _activeConcept;
    std::map<int, bool> _rewardReceivedFlags;
    bool _pendingAbort = false;
    bool _pendingRewardAnim = false;
};

} // namespace wf
