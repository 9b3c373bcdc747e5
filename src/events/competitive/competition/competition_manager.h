// The streak race: the rules of the race against 99 made-up opponents. When it opens (stage 30), when a race can be
// entered, how a clear moves the player a step on and knocks out part of the field, how a loss ends the run with a
// cooldown, how the survivors share the prize, and the daily cycle after which everything starts again.
//
// All that lasts is in CompetitionPrefs; the manager holds only the rules and its schedule.
#pragma once

#include "core/manager.h"
#include "core/schedule/bi_weekly_cooldown_timer.h"
#include "engine/base/event.h"
#include "events/competitive/competition/competition_config.h"
#include "save/records/events/competition_prefs.h"

#include <string>
#include <vector>

namespace wf {

class CompetitionManager final : public ContentManager {
public:
    /// The opponents that the race track shows.
    static constexpr int RosterSize = 25;
    /// Of the fallen at a step, so many are shown falling on the track.
    static constexpr int FallsShown = 3;

    CompetitionConfig Config;

    bool IsContentUnlocked() const override;
    bool IsScheduleActive() const override { return CurrentPeriod() == ContentPeriod::A; }
    /// While scheduled, and always while a race runs or a prize waits.
    bool ShouldShowInLobby() const override;
    bool Initialize() override;
    /// A player who comes back carries on; one who never did loses the run at the next launch.
    void OnForeground() override;
    void OnBackground() override;
    void EnqueueAnnoying() override;

    ContentPeriod CurrentPeriod() const { return _scheduleTimer.CurrentPeriod(); }
    CompetitionState State() const;
    bool IsRunning() const { return State() == CompetitionState::Running; }
    bool IsWon() const { return State() == CompetitionState::Won; }
    bool IsInCooldown() const { return State() == CompetitionState::Cooldown; }
    bool CanClaimReward() const;
    /// The running race's theme, or else today's.
    std::string CurrentConcept() const;

    void SyncOnLaunch() { SyncStateWithTime(); }
    void OnStageChanged(int /*stage*/) { SyncStateWithTime(); }
    /// Brings the state up to the clock: the cycle's end, the cooldown's end, and a run lost by leaving the app.
    void SyncStateWithTime();
    /// Enters a race, if one can be entered.
    void Participate(bool isDouble);
    /// Every played stage: a clear is a step on, anything else ends the run.
    void OnStageResult(bool cleared);
    /// The unclaimed prize, now claimed; 0 when there is none. The caller grants the coins.
    uint32_t ClaimReward();

    /// "hh:mm:ss" until the cycle ends; empty when none runs.
    std::string GetRemainingCycleTime() const;
    /// "hh:mm:ss" until a new race can be entered; "00:00:00" when that time is past.
    std::string GetRemainingCooldownTime() const;
    /// The panel has something to show: a prize or an animation.
    bool ShouldShowPanelAfterValidation() const;

    void SetState(CompetitionState state);
    void OverrideTimerWithConceptPeriod();
    /// Lays the theme's sprites over the plain ones of the same name.
    void LoadConceptResources() const;
    /// Knocks out the opponents who fall at `nextStep`, and gives the indexes of those the track shows falling.
    std::vector<int> KillNisemono(int nextStep, int killViewCount);

    Event<CompetitionState> OnStateChanged;
    Event<> OnCycleReset;
    Event<> OnCooldownExpired;

private:
    CompetitionPrefs& Record() const;
    void ConfigureTimer();
    void OnStageClear();
    void OnStageFail();
    void OnCompetitionVictory();
    void TryResetCycleByElapsedTime();
    void TryResetCycleByRetryCooldown();
    /// Back to the start line for the next race.
    void ResetRace();

    BiWeeklyCooldownTimer _scheduleTimer;
};

} // namespace wf
