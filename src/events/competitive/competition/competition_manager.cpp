/*
 * Runs the streak race as a state machine kept in the saved CompetitionPrefs and driven by the
 * clock and by stage results. SyncStateWithTime brings the saved state up to the present, and
 * Participate and OnStageResult call it before they look at the state. A race goes from Ready to
 * Running; a clear adds a step and knocks out opponents, a loss leads to Cooldown, and the last
 * step leads to Won, where a prize waits for ClaimReward. Each result also leaves a pending
 * animation in the record for the track to play later.
 */
#include "events/competitive/competition/competition_manager.h"

#include "core/def.h"
#include "core/main.h"
#include "core/resources/resource_manager.h"
#include "core/schedule/schedule_config.h"
#include "core/stage/stage_state.h"
#include "core/time/time_utilities.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "events/competitive/competition/ui_competition_screens.h"
#include "monetize/analytics/event_manager.h"
#include "save/prefs.h"
#include "save/records/guide_prefs.h"
#include "save/records/play_prefs.h"
#include "ui/screens/annoy_manager.h"

#include <cmath>

namespace wf {
namespace {

constexpr int kUnlockStage = 30;

/// "hh:mm:ss", the hours counting the whole span.
std::string Clock(TimeSpan span) {
    // Total ticks are used for the hours so that days are not lost: a span of one day, two hours
    // and five minutes gives "26:05:00".
    const auto hours = static_cast<int>(span.Ticks / TimeSpan::kTicksPerHour);
    return fmt::format("{:02}:{:02}:{:02}", hours, span.Minutes(), span.Seconds());
}

std::string TodaysConcept() {
    const ContentsScheduleConfigSO* schedule = ContentManager::ScheduleConfig();
    return schedule ? schedule->Competition.GetCurrentConcept() : "";
}

} // namespace

CompetitionPrefs& CompetitionManager::Record() const {
    return Prefs::Get<CompetitionPrefs>();
}

bool CompetitionManager::IsContentUnlocked() const {
    // The bound is inclusive: a player whose saved stage is 30 is in, one at 29 is not.
    return Prefs::Get<PlayPrefs>().Stage.Value() >= kUnlockStage;
}

bool CompetitionManager::ShouldShowInLobby() const {
    return IsContentUnlocked() && (IsScheduleActive() || IsRunning() || CanClaimReward());
}

CompetitionState CompetitionManager::State() const {
    return Record().State.Value();
}

bool CompetitionManager::CanClaimReward() const {
    // The amount doubles as the claimed mark: ClaimReward sets it to 0 while the state stays Won,
    // so the state alone does not tell whether a prize is left.
    return IsWon() && Record().ProvidedReward() != 0;
}

std::string CompetitionManager::CurrentConcept() const {
    // The theme saved at entry wins over the schedule, so a race that runs past a change of
    // concept keeps its look until ResetRace empties it.
    const std::string& active = Record().ActiveConcept();
    return active.empty() ? TodaysConcept() : active;
}

bool CompetitionManager::Initialize() {
    if (!ContentManager::Initialize())
        return false;
    // The rules must be in place before SyncStateWithTime, which reads the cycle length and the
    // field size from Config. The first sync comes last, so its listeners find the timer and the
    // sprites ready.
    Config = CompetitionConfig::Standard();
    ConfigureTimer();
    LoadConceptResources();
    SyncStateWithTime();
    return true;
}

void CompetitionManager::ConfigureTimer() {
    if (const ContentsScheduleConfigSO* schedule = ScheduleConfig())
        _scheduleTimer.Configure(schedule->Competition.Entry);
    _scheduleTimer.Initialize();
    // The concept's period is laid over the timer after it is configured and initialized; without
    // a schedule the override does nothing.
    OverrideTimerWithConceptPeriod();
}

void CompetitionManager::OverrideTimerWithConceptPeriod() {
    if (const ContentsScheduleConfigSO* schedule = ScheduleConfig())
        _scheduleTimer.OverridePeriod(schedule->Competition.GetCurrentConceptPeriod());
}

void CompetitionManager::LoadConceptResources() const {
    const std::string theme = CurrentConcept();
    if (theme.empty())
        return;
    Main::Resource().LoadMerge<Sprite>("ConceptSprites/" + theme);
    Main::Resource().LoadMerge<Material>("ConceptMaterials/" + theme);
}

void CompetitionManager::SetState(CompetitionState state) {
    // Setting the same state again raises no event, so the frequent syncs do not disturb
    // listeners. The record is written before the event, and a listener that asks State() gets the
    // new value.
    if (State() == state)
        return;
    Record().State.SetValue(state);
    OnStateChanged.Raise(state);
}

// The order matters: first a run lost in the background, then the lock, then the first start, then
// the cycle's end, and the cooldown last. A cycle that has ended leaves the state at Ready, so the
// cooldown is not looked at in that call.
void CompetitionManager::SyncStateWithTime() {
    CompetitionPrefs& prefs = Record();
    // The app was ended in the background in the middle of a race stage: that stage is lost.
    if (prefs.PendingAbort() && State() == CompetitionState::Running && prefs.BackgroundedTime() != 0) {
        // Both marks are cleared before the loss is recorded, so one abandoned stage costs one run
        // and the next sync does not count it again.
        prefs.SetPendingAbort(false);
        prefs.SetBackgroundedTime(0);
        OnStageFail();
    }
    if (!IsContentUnlocked())
        return SetState(CompetitionState::None);

    // One place in the field belongs to the player, so a race for 100 needs 99 opponents.
    prefs.EnsureNisemono(Config.MaxPlayerCount - 1, false);
    if (prefs.StartTime() == 0) {
        prefs.SetStartTime(TimeUtilities::TimeCurrent());
        prefs.SetRetryAvailable(0);
        prefs.ResetProgress(true);
        SetState(CompetitionState::Ready);
    } else if (State() == CompetitionState::None) {
        SetState(CompetitionState::Ready);
    }
    TryResetCycleByElapsedTime();
    if (State() == CompetitionState::Cooldown)
        TryResetCycleByRetryCooldown();
}

void CompetitionManager::TryResetCycleByElapsedTime() {
    CompetitionPrefs& prefs = Record();
    // Measured in minutes, like Config.Cycle.
    const double elapsed = TimeUtilities::GetMinutesDifference(prefs.StartTime());
    if (prefs.StartTime() == 0 || elapsed < Config.Cycle)
        return;
    // The next cycle starts on the grid of the first, not now.
    const auto cycles = static_cast<int64_t>(std::floor(elapsed / Config.Cycle));
    // Whole cycles are added and the remainder is kept. With a cycle of 1440 minutes and 3000
    // elapsed, two cycles have passed, so the start moves on by 2880 and the new cycle is already
    // 120 minutes old.
    prefs.SetStartTime(TimeUtilities::AddTimeSpan(prefs.StartTime(), TimeSpan::FromMinutes(cycles * Config.Cycle)));
    ResetRace();
    OnCycleReset.Raise();
}

void CompetitionManager::TryResetCycleByRetryCooldown() {
    CompetitionPrefs& prefs = Record();
    // No retry time means there is nothing to wait for, so the state goes straight to Ready
    // without a reset and without OnCooldownExpired.
    if (prefs.RetryAvailable() == 0)
        return SetState(CompetitionState::Ready);
    if (!TimeUtilities::IsCurrentTimePassed(prefs.RetryAvailable()))
        return;
    ResetRace();
    OnCooldownExpired.Raise();
}

void CompetitionManager::ResetRace() {
    CompetitionPrefs& prefs = Record();
    prefs.SetRetryAvailable(0);
    // The theme must be emptied before LoadConceptResources, which then falls back to today's
    // concept instead of reloading the one of the race that ended.
    prefs.SetActiveConcept("");
    prefs.ResetProgress(true);
    LoadConceptResources();
    SetState(CompetitionState::Ready);
}

void CompetitionManager::Participate(bool isDouble) {
    // Without this sync a cooldown that has just run out would still refuse the player.
    SyncStateWithTime();
    if (State() != CompetitionState::Ready)
        return;
    CompetitionPrefs& prefs = Record();
    prefs.ResetProgress(true);
    prefs.SetIsDoubleReward(isDouble);
    // The cycle is counted anew from the moment of entry, so a race gets a full cycle.
    prefs.SetStartTime(TimeUtilities::TimeCurrent());
    prefs.SetActiveConcept(TodaysConcept());
    LoadConceptResources();
    // The state changes last, when the reward choice, start time and theme are all saved, so
    // listeners see a complete race.
    SetState(CompetitionState::Running);

    const std::string theme = prefs.ActiveConcept();
    Main::Event().SendFirebaseEvent("bpw_streakrace_start",
                                    {{"content_id", std::string_view(theme)}, {"is_double", isDouble ? "1" : "0"}});
    Main::Event().SendEvent("bpw_streakrace_start", {{"content_id", std::string_view(theme)}, {"is_double", isDouble}});
}

void CompetitionManager::OnStageResult(bool cleared) {
    // The sync may itself end the race, for example when the cycle ran out during the stage; the
    // result is then dropped.
    SyncStateWithTime();
    if (State() != CompetitionState::Running)
        return;
    if (cleared)
        OnStageClear();
    else
        OnStageFail();
}

void CompetitionManager::OnStageClear() {
    CompetitionPrefs& prefs = Record();
    const uint8_t from = prefs.Step.Value();
    const auto next = static_cast<uint8_t>(from + 1);
    prefs.Step.SetValue(next);
    // Opponents fall at the step just reached, before the victory check, so the prize is shared
    // among those left after the last step.
    std::vector<int> killed = KillNisemono(next, FallsShown);
    prefs.SetPendingAnimation(CompetitionPendingAnimType::NextStep, from, next, std::move(killed));

    const std::string theme = prefs.ActiveConcept();
    Main::Event().SendFirebaseEvent("bpw_streakrace_step_reached",
                                    {{"content_id", std::string_view(theme)}, {"step", std::to_string(next)}});
    Main::Event().SendEvent("bpw_streakrace_step_reached",
                            {{"content_id", std::string_view(theme)}, {"step", static_cast<int>(next)}});
    if (next >= Config.MaxStep)
        OnCompetitionVictory();
}

void CompetitionManager::OnStageFail() {
    // The player's run ends here; the others go on to the next step without them.
    CompetitionPrefs& prefs = Record();
    prefs.SetRetryAvailable(TimeUtilities::AddMinutes(TimeUtilities::TimeCurrent(), Config.RetryCooldown));
    const uint8_t step = prefs.Step.Value();
    std::vector<int> killed = KillNisemono(step + 1, FallsShown);
    prefs.SetPendingAnimation(CompetitionPendingAnimType::Failed, step, static_cast<uint8_t>(step + 1),
                              std::move(killed));
    // The player's own step is not raised; the animation's target of step + 1 is where the others
    // go.
    SetState(CompetitionState::Cooldown);
}

void CompetitionManager::OnCompetitionVictory() {
    CompetitionPrefs& prefs = Record();
    prefs.SetRetryAvailable(0);
    const int pool = prefs.IsDoubleReward() ? Config.DoubleReward : Config.Reward;
    // The player counts as one of the winners, hence the + 1, which also rules out a division by
    // zero. The division rounds down: a pool of 10000 with 6 surviving opponents gives 10000 / 7 =
    // 1428. The share is stored in 16 bits and must not exceed 65535.
    const int share = pool / (prefs.GetSurvivedNisenoCount() + 1);
    prefs.SetProvidedReward(static_cast<uint16_t>(share));
    // Turns the animation that OnStageClear has just recorded into a win, so this must run after
    // it.
    prefs.SetPendingAnimationType(CompetitionPendingAnimType::Win);
    SetState(CompetitionState::Won);
}

std::vector<int> CompetitionManager::KillNisemono(int nextStep, int killViewCount) {
    CompetitionPrefs& prefs = Record();
    const int survivors = prefs.GetSurvivedNisenoCount();
    // The config says how many should remain. If 99 are left and it gives 80, then 19 fall; with a
    // view count of 3, three come from the visible list and 16 from the others.
    const int kill = survivors - Config.GetNisenoCount(nextStep, survivors);
    if (kill <= 0)
        return {};

    prefs.EnsureRosterIndexes(RosterSize);
    std::vector<int> visible;
    for (const int index : prefs.RosterIndexes()) {
        if (prefs.NisenoUsers()[index].IsInCompetition)
            visible.push_back(index);
    }
    std::vector<int> others;
    for (int index = 0; index < static_cast<int>(prefs.NisenoUsers().size()); ++index) {
        if (prefs.NisenoUsers()[index].IsInCompetition && std::ranges::find(visible, index) == visible.end())
            others.push_back(index);
    }
    // Removes a random entry and returns it, so nobody is picked twice. The list must not be
    // empty; both loops below check that first. Who falls is part of the game, so the draw uses
    // Random::Game and not the effects generator.
    const auto takeFrom = [](std::vector<int>& list) {
        const auto at = list.begin() + Random::Game().Range(0, static_cast<int>(list.size()));
        const int index = *at;
        list.erase(at);
        return index;
    };

    // Some fall where the player can see them, the rest anywhere off the track first.
    std::vector<int> shown;
    std::vector<int> knockedOut;
    if (killViewCount > 0) {
        const int count = std::max(1, std::min(killViewCount, kill));
        for (int i = 0; i < count && !visible.empty(); ++i)
            shown.push_back(takeFrom(visible));
    }
    knockedOut = shown;
    // Stops early if both lists run dry, so a demand larger than the field cannot loop forever.
    while (static_cast<int>(knockedOut.size()) < kill && !(others.empty() && visible.empty()))
        knockedOut.push_back(takeFrom(others.empty() ? visible : others));
    prefs.KnockOut(knockedOut);
    return shown;
}

uint32_t CompetitionManager::ClaimReward() {
    if (!CanClaimReward())
        return 0;
    CompetitionPrefs& prefs = Record();
    const uint32_t amount = prefs.ProvidedReward();
    // The prize is zeroed before it is returned, so a second call gets 0. The amount was read
    // beforehand, and the caller must not drop it.
    prefs.SetProvidedReward(0);
    const std::string theme = prefs.ActiveConcept();
    Main::Event().SendFirebaseEvent("bpw_streakrace_reward_claim", {{"content_id", std::string_view(theme)},
                                                                    {"reward_id", "currency"},
                                                                    {"reward_amount", std::to_string(amount)}});
    Main::Event().SendEvent("bpw_streakrace_reward_claim", {{"content_id", std::string_view(theme)},
                                                            {"reward_id", "currency"},
                                                            {"reward_amount", static_cast<int64_t>(amount)}});
    return amount;
}

std::string CompetitionManager::GetRemainingCycleTime() const {
    const int64_t start = Record().StartTime();
    if (start == 0)
        return "";
    // A clock set back before the race began shows no more than a whole cycle.
    const TimeSpan left =
        std::min(TimeUtilities::GetRemainingTimeFromNow(TimeUtilities::AddMinutes(start, Config.Cycle)),
                 TimeSpan::FromMinutes(Config.Cycle));
    // Empty also when the cycle has run out but no sync has moved the start time on yet.
    return left.Ticks > 0 ? Clock(left) : "";
}

std::string CompetitionManager::GetRemainingCooldownTime() const {
    return Clock(TimeUtilities::GetRemainingTimeFromNow(Record().RetryAvailable()));
}

bool CompetitionManager::ShouldShowPanelAfterValidation() const {
    return IsContentUnlocked() && (CanClaimReward() || Record().PendingAnimData().IsPending());
}

void CompetitionManager::OnBackground() {
    // Leaving from a menu costs nothing; the run is marked only when a stage is being played
    // during a running race.
    if (State() != CompetitionState::Running || StageState::State() != GameState::Playing)
        return;
    CompetitionPrefs& prefs = Record();
    prefs.SetPendingAbort(true);
    prefs.SetBackgroundedTime(TimeUtilities::TimeCurrent());
}

void CompetitionManager::OnForeground() {
    CompetitionPrefs& prefs = Record();
    // The app survived, so the marks are taken off before SyncStateWithTime, which would otherwise
    // count the stage as lost.
    if (prefs.PendingAbort() || prefs.BackgroundedTime() != 0) {
        prefs.SetPendingAbort(false);
        prefs.SetBackgroundedTime(0);
    }
    ConfigureTimer();
    SyncStateWithTime();
}

void CompetitionManager::EnqueueAnnoying() {
    if (!ShouldShowInLobby())
        return;
    AnnoyManager& queue = Main::Annoy();
    // The introduction is queued before the panel, and is queued again at each call until its
    // guide flag is set.
    if (!Prefs::Get<GuidePrefs>().GetGuide(Def::GUIDE_NAME_COMPETITION))
        queue.EnqueuePopup<UI_Popup_Competition>();
    if (ShouldShowPanelAfterValidation())
        queue.EnqueuePanel<UI_Panel_Competition>(true);
}

} // namespace wf
