// The meow chef, a weekly colour-guessing game. Each of its stages hides a row of distinct fish colours in a secret
// order; the player drags fish from the waiting area onto the row, one elixir a fish, and a full row is judged: fish
// in the right place stay, the others go back. A solved row pays its reward and deals the next, longer one. Elixir
// comes from ordinary stage clears (more for harder stages), from rewards and from packs.
//
// The game is finished but hidden: IS_HIDDEN keeps it locked, so its icon never shows and clears pay no elixir. Elixir
// from rewards is still kept, and the developer tools open the game.
#pragma once

#include "core/manager.h"
#include "core/schedule/bi_weekly_cooldown_timer.h"
#include "engine/base/random.h"
#include "events/progression/meow_chef/meow_chef_config.h"

namespace wf {

struct StageData;

/// What judging a full row found.
struct MeowChefAttemptResult {
    /// Slots newly found by this guess.
    int K = 0;
    /// The open slots that were wrong, in order.
    std::vector<int> WrongSlotIndices;
    bool StageCleared = false;
    std::vector<int> ConfirmedSnapshot;
    std::vector<int> LastWrongSnapshot;
};

class MeowChefManager final : public ContentManager {
public:
    static constexpr bool IS_HIDDEN = true;

    bool IsContentUnlocked() const override { return !IS_HIDDEN; }
    bool IsScheduleActive() const override { return _timer.CurrentPeriod() == ContentPeriod::A; }
    bool ShouldShowInLobby() const override;
    bool Initialize() override;
    void OnForeground() override;
    /// The chef's popup, for a player who has not seen it.
    void EnqueueAnnoying() override;

    /// Null when its file cannot be read: then nothing can be played.
    const MeowChefConfigSO* Config() const { return _config ? &*_config : nullptr; }
    MeowChefState State() const;
    bool IsPlaying() const { return State() == MeowChefState::Playing; }
    bool IsCompleted() const;
    bool HasParticipated() const { return IsPlaying() || IsCompleted(); }
    /// Played, out of elixir, and over: solved to the end or out of its days.
    bool IsEndedNoElixir() const;
    bool IsHiddenAfterEndDismissed() const;

    int Elixir() const;
    uint8_t CurrentStageIndex() const;
    int CurrentSlotCount() const;
    const std::vector<int>& CurrentSolution() const;
    const std::vector<int>& CurrentWaitingArea() const;
    const std::vector<int>& ConfirmedColors() const;
    const std::vector<int>& LastWrongColors() const;
    const std::vector<MeowChefAttemptEntry>& AttemptHistory() const;
    MeowChefColor GetSolutionColor(int slot) const;
    std::string GetRemainTimeText() const;
    /// When this week's cycle began: its first active weekday, at its reset hour.
    DateTime CurrentCycleStartUtc() const { return DateTime::FromUnixSeconds(ComputeCycleStartUtc()); }
    /// In Unix seconds: the latest start of the first of Monday to Saturday that is active (else Sunday).
    static int64_t CycleStartUtc(DateTime now, DayFlag activeDays, int resetHour);
    std::optional<std::vector<CollectorItem>> GetStageReward(uint8_t stage) const;
    std::optional<std::vector<CollectorItem>> GetFinalRewards() const;
    bool IsFinalRewardClaimed() const;
    /// The stage solved last, for the reward screens; not saved.
    uint8_t LastClearedStageIndex() const { return _lastClearedStageIndex; }
    /// The stage whose reward is owed since its row was solved, until its page is claimed.
    std::optional<uint8_t> UnclaimedStageReward() const;
    void OnStageRewardTaken();

    void StartEvent();
    /// Judges a full row. It costs nothing itself: the kitchen pays an elixir for each fish it placed.
    MeowChefAttemptResult ProcessAttempt(const std::vector<MeowChefColor>& arrangement);
    void RecordAttempt(const std::vector<MeowChefColor>& arrangement);
    bool ConsumeElixir(int amount);
    void AddElixir(int amount);
    void DiscardRemainingElixir();
    void DismissEnd();
    /// Every ordinary stage won.
    void OnMainStageClear(const StageData& stage);
    void ClaimStageReward(uint8_t stage);
    /// Pays the final reward, once per save.
    void ClaimFinalReward();

private:
    MeowChefPrefs& Record() const;
    int64_t ComputeCycleStartUtc() const;
    void ConfigureAndRenewCycle();
    void GenerateNewPuzzleForCurrentStage();
    void AdvanceAfterSolvedRow();

    std::optional<MeowChefConfigSO> _config;
    /// Its remaining time works out the next period once this one is over.
    mutable BiWeeklyCooldownTimer _timer;
    /// Its own sequence, so that one row follows another in one random run.
    std::optional<Random> _random;
    uint8_t _lastClearedStageIndex = 0;
};

} // namespace wf
