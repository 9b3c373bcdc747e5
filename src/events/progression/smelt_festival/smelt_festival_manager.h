// The smelt festival, a row of steps climbed with points (XP) that grow with the winning streak.
//
// Each stage cleared while the festival runs earns the base XP times a multiplier that rises with the clears in a row
// before it: x1, x1, x5, x10, x25 and then x100. Enough XP completes the step, at most one a clear, and a completed
// step's rewards wait in the lobby. A loss that the player confirms ends the streak; a continue bought keeps it. The
// festival starts the first time the player sees its step list, and starts again in every new period.
#pragma once

#include "core/manager.h"
#include "core/schedule/bi_weekly_cooldown_timer.h"
#include "events/progression/smelt_festival/smelt_festival_config.h"
#include "save/records/events/smelt_festival_prefs.h"

namespace wf {

class PlayPrefs;

class SmeltFestivalManager final : public ContentManager {
public:
    static constexpr int kUnlockLevel = 35;

    /// Null when it could not be read.
    const SmeltFestivalConfigSO* Config() const { return _config ? &*_config : nullptr; }
    SmeltFestivalPrefs& Record() const;

    bool IsContentUnlocked() const override;
    bool IsScheduleActive() const override { return _timer.CurrentPeriod() == ContentPeriod::A; }
    bool ShouldShowInLobby() const override;
    bool Initialize() override;
    void OnForeground() override;
    void OnBackground() override;
    void EnqueueAnnoying() override;

    SmeltFestivalState State() const { return Record().State.Value(); }
    bool IsPlaying() const { return State() == SmeltFestivalState::Playing; }
    int CurrentStep() const { return Record().CurrentStep.Value(); }
    int CurrentXP() const { return Record().CurrentXP.Value(); }
    int StreakCount() const { return Record().StreakCount.Value(); }
    /// What the next clear multiplies its XP by.
    float XPMultiplier() const { return GetXPMultiplier(); }
    float GetXPMultiplier() const;
    int GetRequiredXP(int step) const;
    std::string CurrentConcept() const;
    /// "01d 05h" until the period ends.
    std::string GetRemainingTime();

    bool CanClaimReward(int step) const;
    bool HasUnclaimedRewards() const;
    void ClaimReward(int step);
    /// The rewards of every completed step not yet collected, in step order.
    std::vector<CollectorItem> GetAllUnclaimedRewardItems() const;
    /// Hands out what is waiting on the shared reward page, then calls `next`; at once when nothing is.
    void ShowUnclaimedRewardPopup(Action next);

    /// From Ready: the step list has introduced the festival.
    void Start();
    void OnStageClear();
    /// After a lost stage that the player confirmed giving up.
    void OnStageFail();
    void OnContinuePurchase();

private:
    void RefreshPeriod();
    void StartWithoutList();
    bool IsScheduleReset() const;
    void SyncStateWithTime();
    void LoadConceptResources() const;
    std::string TodaysConcept() const;
    void SetState(SmeltFestivalState state) { Record().State.SetValue(state); }

    std::optional<SmeltFestivalConfigSO> _config;
    BiWeeklyCooldownTimer _timer;
};

} // namespace wf
