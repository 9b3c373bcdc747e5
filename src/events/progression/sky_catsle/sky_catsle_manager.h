// The sky castle ("catsle": a castle of cats), a tower climbed one cleared stage at a time.
//
// Every stage cleared while the castle runs raises the climb by a level, up to 60. Floors stand at given levels, and
// each has a box that pays once when the tower panel shows the climb reaching it. Some floors are checkpoints: a lost
// stage (once the player has confirmed giving it up) throws the climb back to the last one and ends the win streak,
// while a loss on the checkpoint itself costs nothing. The climb starts again from the ground in every new period,
// which is the run of days of one theme ("concept"): the sky castle early in the week, the moon castle after.
#pragma once

#include "core/manager.h"
#include "core/schedule/bi_weekly_cooldown_timer.h"
#include "core/schedule/content_pause_handler.h"
#include "events/progression/sky_catsle/sky_catsle_data_table.h"
#include "save/records/events/sky_catsle_prefs.h"

#include <memory>

namespace wf {

class SkyCatsleManager;

/// While the app is away in the middle of a climbing stage, the fall is saved, so that killing the app dodges
/// nothing; coming back puts the climb where it was.
class SkyCatslePause final : public ContentPauseHandler {
public:
    SkyCatslePause(SkyCatsleManager& manager, SkyCatslePrefs& prefs)
        : ContentPauseHandler("SkyCatslePause"), _manager(manager), _prefs(prefs) {}

private:
    struct StateSnapshot {
        uint8_t Level = 0;
        int WinStreak = 0;
        SkyCatsleState State = SkyCatsleState::None;
    };

    bool CanPause() const override;
    void SaveSnapshot() override;
    void ApplyPenalty() override;
    void RestoreSnapshot() override;
    void ClearSnapshot() override { _snapshot.reset(); }

    SkyCatsleManager& _manager;
    SkyCatslePrefs& _prefs;
    std::optional<StateSnapshot> _snapshot;
};

class SkyCatsleManager final : public ContentManager {
public:
    static constexpr uint8_t kTopLevel = 60;
    static constexpr int kUnlockLevel = 50;

    wf::SkyCatslePrefs& SkyCatslePrefs() const;
    /// Null when it could not be read.
    const SkyCatsleDataTableSO* SkyCatsleDataTable() const { return _table ? &*_table : nullptr; }

    bool IsContentUnlocked() const override;
    bool IsScheduleActive() const override { return CurrentPeriod() == ContentPeriod::A; }
    bool ShouldShowInLobby() const override;
    bool Initialize() override;
    void OnForeground() override;
    void OnBackground() override;
    void EnqueueAnnoying() override;

    ContentPeriod CurrentPeriod() const { return _timer.CurrentPeriod(); }
    SkyCatsleState State() const { return SkyCatslePrefs().State.Value(); }
    bool IsReady() const { return State() == SkyCatsleState::Ready; }
    bool IsPlaying() const { return State() == SkyCatsleState::Playing; }
    bool IsCompleted() const { return State() == SkyCatsleState::Completed; }
    /// A loss now would cost floors.
    bool IsStreak() const { return IsPlaying(); }
    /// The present climb's theme, or else today's.
    std::string CurrentConcept() const;

    uint8_t GetLevel() const { return SkyCatslePrefs().Level.Value(); }
    /// The floor that a climb of `level` stands on: the last whose level it has reached.
    uint8_t GetFloorKey(uint8_t level) const;
    uint8_t GetFloorLevel(uint8_t level) const;
    /// The last checkpoint at or below the present climb; the ground when there is none.
    uint8_t GetLastCheckPointKey() const;
    /// The floor above; the same one at the top.
    uint8_t GetNextFloorKey(uint8_t key) const;
    uint8_t GetEndKey() const;
    uint8_t GetEndLevel() const;
    bool GetRewardsInfo(uint8_t key) const { return SkyCatslePrefs().GetRewardInfo(key); }
    void SetRewardsInfo(uint8_t key, bool received) const { SkyCatslePrefs().SetRewardReceived(key, received); }
    /// "01d 05h" until the climb starts afresh.
    std::string GetRemainBiWeeklyCooldownMinutes();

    /// After every cleared stage.
    void GameClear();
    /// After a lost stage that the player confirmed giving up while a loss would cost floors.
    void GameFail();
    /// Back to the last checkpoint, and no streak.
    void ApplyFailPenalty();

private:
    const SkyCatsleData* Floor(uint8_t key) const;
    /// The floors from the ground up to the one that `level` has reached.
    template <class Visit>
    void WalkFloorsUpTo(uint8_t level, Visit visit) const;
    /// The schedule's period, narrowed to the present concept's run of days.
    void RefreshPeriod();
    /// Says whether it did.
    bool ResetIfNewPeriod();
    void LoadConceptResources() const;
    void SyncState();
    void SetState(SkyCatsleState state);
    void EnqueueTowerPanel() const;

    std::optional<SkyCatsleDataTableSO> _table;
    BiWeeklyCooldownTimer _timer;
    std::unique_ptr<SkyCatslePause> _pause;
};

} // namespace wf
