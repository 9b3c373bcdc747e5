// The UFO race, a live event from stage 80: in up to three race stages the player races a few simulated opponents
// ("dummies"). Every cleared stage is a win for the player; every five minutes, and at each clear or loss, zero to two
// random opponents win one too. The first to reach the race stage's target decides it: the player's win pays the
// stage's reward and opens the next race stage with one opponent fewer, and a loss lets the player try the race stage
// again against new opponents.
#pragma once

#include "core/enums/content_enums.h"
#include "core/manager.h"
#include "core/schedule/bi_weekly_cooldown_timer.h"
#include "core/schedule/content_pause_handler.h"
#include "events/competitive/ufo_race/ufo_race_config.h"

#include <memory>
#include <optional>

namespace wf {

class UFORaceManager;
class UFORacePrefs;

/// Leaving the game in the middle of a stage costs what losing the stage would; coming back undoes it.
class UFORacePause final : public ContentPauseHandler {
public:
    UFORacePause(UFORaceManager& manager, UFORacePrefs& prefs)
        : ContentPauseHandler("UFORacePause"), _manager(manager), _prefs(prefs) {}

protected:
    bool CanPause() const override;
    void SaveSnapshot() override;
    void ApplyPenalty() override;
    void RestoreSnapshot() override;
    void ClearSnapshot() override { _snapshot.reset(); }

private:
    struct StateSnapshot {
        int PlayerWinCount = 0;
        std::vector<int> DummyWinCounts;
        UFORaceState State = UFORaceState::None;
    };

    UFORaceManager& _manager;
    UFORacePrefs& _prefs;
    std::optional<StateSnapshot> _snapshot;
};

class UFORaceManager final : public ContentManager {
public:
    static constexpr int UNLOCK_STAGE = 80;
    static constexpr int SIMULATE_INTERVAL = 300;
    static constexpr std::string_view kAirBalloonRace = "AirBalloonRace";

    bool IsContentUnlocked() const override;
    bool IsScheduleActive() const override;
    bool ShouldShowInLobby() const override;
    bool Initialize() override;
    void OnForeground() override;
    void OnBackground() override;
    /// The intro popup, until the race's guide has been seen.
    void EnqueueAnnoying() override;

    UFORaceState State() const;
    /// A race stage is ready and not yet started.
    bool IsWaiting() const;
    bool IsRacing() const { return State() == UFORaceState::Racing && IsContentUnlocked(); }
    ContentPeriod CurrentPeriod() const { return _cooldownTimer.CurrentPeriod(); }
    /// The theme: fixed when the race starts, else today's.
    std::string CurrentConcept() const;
    bool IsAirBalloonRace() const { return CurrentConcept() == kAirBalloonRace; }
    /// Null when the file is missing.
    const UFORaceConfigSO* Config() const { return _config ? &*_config : nullptr; }
    UFORacePrefs& UfoRacePrefsData() const;
    uint8_t GetCurrentStageLevel() const;
    /// The wins to reach in the present race stage.
    int GetCurrentStageWinCount() const;
    int GetPlayerRank() const;
    /// "01d 05h", "03h 07m", or "00:00" once over.
    std::string GetRemainBiWeeklyCooldownMinutes();

    void StartRace();
    void GameClear();
    /// A stage lost, retried or given up. Says whether an opponent moved.
    bool GameFail(bool checkPlaying);
    void ApplyFailPenalty();
    /// One tick: zero to two opponents win once. Says whether any did.
    bool SimulateDummies();
    /// Decides the race when someone has reached the target; with `checkPlaying`, no loss while a stage is played.
    void CheckAndProcessRaceResult(bool checkPlaying);
    /// After the reward of a won race stage was collected.
    void MoveToNextStage();
    /// After a loss: the same race stage, against new opponents.
    void ResetCurrentStage();
    void SaveLastActiveTime();

private:
    void ConfigureSchedule();
    /// Starts a new period's race afresh; says whether it did.
    bool ResetForNewPeriod();
    void LoadConceptResources() const;
    void InitializeDummies(uint8_t stage);
    void HandleRaceWin();
    void ProcessOfflineProgress();

    std::optional<UFORaceConfigSO> _config;
    std::unique_ptr<UFORacePause> _pauseHandler;
    BiWeeklyCooldownTimer _cooldownTimer;
};

} // namespace wf
