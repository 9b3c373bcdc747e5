/*
 * Runs the race on the state and win counts kept in UFORacePrefs. StartRace turns Waiting into
 * Racing, a win count at the target leads to Won or Lost, and MoveToNextStage puts the next race
 * stage back to Waiting. Opponents gain their wins in SimulateDummies, which serves clears,
 * failures, the penalty for leaving and the time away; CheckAndProcessRaceResult then judges the
 * counts. UFORacePause works on the same record, saving the counts and putting them back.
 */
#include "events/competitive/ufo_race/ufo_race_manager.h"

#include "core/main.h"
#include "core/resources/resource_manager.h"
#include "core/schedule/schedule_config.h"
#include "core/stage/stage_state.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "events/competitive/leaderboard/leaderboard_data.h"
#include "events/competitive/ufo_race/ui_ufo_race.h"
#include "lobby/profile/profile_manager.h"
#include "monetize/analytics/event_manager.h"
#include "platform/clock.h"
#include "platform/device/system_info.h"
#include "save/prefs.h"
#include "save/records/events/ufo_race_prefs.h"
#include "save/records/guide_prefs.h"
#include "save/records/play_prefs.h"
#include "save/records/stat_prefs.h"
#include "ui/screens/annoy_manager.h"

#include <algorithm>
#include <numeric>

namespace wf {
namespace {

constexpr char kGuide[] = "UFORace";
constexpr int kNameAttempts = 10;

UFORacePrefs& Race() {
    return Prefs::Get<UFORacePrefs>();
}

/// The names for the opponents, in the system's language; empty when there are none.
std::vector<std::string> OpponentNames() {
    const std::string& language = SystemInfo::Language();
    const std::string_view asset = language == "ja" ? "Nickname_JP" : language == "ko" ? "Nickname_KR" : "Nickname_EN";
    std::vector<std::string> names = Ranking::ReadNames(asset);
    // A Japanese or Korean list without names falls back to the English one. If that is empty too,
    // InitializeDummies makes up numbered names.
    if (names.empty() && asset != "Nickname_EN")
        names = Ranking::ReadNames("Nickname_EN");
    if (names.empty())
        Log::Warning("[UFORace] {} not found or empty. Using default naming.", asset);
    return names;
}

} // namespace

// ---- UFORacePause

bool UFORacePause::CanPause() const {
    // Both are needed: a race under way while the player is in the lobby has no stage to lose.
    return _manager.IsRacing() && StageState::IsPlaying();
}

void UFORacePause::SaveSnapshot() {
    // The opponents' wins are stored by position alone, so RestoreSnapshot relies on their order
    // staying the same.
    StateSnapshot snapshot{.PlayerWinCount = _prefs.CurrentWinCount.Value(), .State = _prefs.State.Value()};
    for (const RaceDummy& dummy : _prefs.RaceDummies())
        snapshot.DummyWinCounts.push_back(dummy.CurrentWinCount.Value());
    _snapshot = std::move(snapshot);
}

void UFORacePause::ApplyPenalty() {
    if (_prefs.State.Value() == UFORaceState::Racing)
        _manager.ApplyFailPenalty();
}

void UFORacePause::RestoreSnapshot() {
    if (!_snapshot)
        return;
    _prefs.State.SetValue(_snapshot->State);
    _prefs.CurrentWinCount.SetValue(_snapshot->PlayerWinCount);
    _prefs.CurrentWinCount.DisplayValueSync();
    // Opponents that were replaced meanwhile keep what they have.
    std::vector<RaceDummy>& dummies = _prefs.RaceDummies();
    if (dummies.size() == _snapshot->DummyWinCounts.size()) {
        for (size_t i = 0; i < dummies.size(); ++i)
            dummies[i].CurrentWinCount.SetValue(_snapshot->DummyWinCounts[i]);
    }
    _prefs.SyncDummies();
}

// ---- UFORaceManager

bool UFORaceManager::IsContentUnlocked() const {
    return Prefs::Get<PlayPrefs>().Stage.Value() >= UNLOCK_STAGE;
}

bool UFORaceManager::IsScheduleActive() const {
    return _cooldownTimer.CurrentPeriod() == ContentPeriod::A;
}

bool UFORaceManager::ShouldShowInLobby() const {
    const UFORaceState state = State();
    // The end of the schedule doesn't hide a race that is running or whose outcome is still to be
    // seen; one that is merely waiting disappears with it.
    return IsContentUnlocked() && (IsScheduleActive() || state == UFORaceState::Racing || state == UFORaceState::Won ||
                                   state == UFORaceState::Lost);
}

bool UFORaceManager::Initialize() {
    if (!ContentManager::Initialize())
        return false;
    // The order matters: InitializeDummies does nothing without a config, and the period reset
    // precedes the offline progress so that an expired race isn't advanced first.
    _config = UFORaceConfigSO::Load();
    ConfigureSchedule();
    ResetForNewPeriod();
    _pauseHandler = std::make_unique<UFORacePause>(*this, Race());
    LoadConceptResources();
    if (Race().RaceDummies().empty())
        InitializeDummies(Race().CurrentStageLevel.Value());
    ProcessOfflineProgress();
    return true;
}

void UFORaceManager::OnForeground() {
    // The pause handler goes before the period check. The other way round, a restored snapshot
    // could put the old period's progress into the freshly cleared race.
    if (_pauseHandler)
        _pauseHandler->HandleToForeground();
    ConfigureSchedule();
    if (ResetForNewPeriod())
        InitializeDummies(0);
}

void UFORaceManager::OnBackground() {
    if (_pauseHandler)
        _pauseHandler->HandleToBackground();
    SaveLastActiveTime();
}

void UFORaceManager::EnqueueAnnoying() {
    if (ShouldShowInLobby() && !Prefs::Get<GuidePrefs>().GetGuide(kGuide))
        Main::Annoy().EnqueuePopup<UI_Popup_UFORace>();
}

void UFORaceManager::ConfigureSchedule() {
    const ContentsScheduleConfigSO* schedule = ScheduleConfig();
    _cooldownTimer.Configure(schedule ? schedule->UFORace.Entry : std::nullopt);
    if (schedule)
        _cooldownTimer.FollowConcepts(schedule->UFORace);
    _cooldownTimer.Initialize();
}

bool UFORaceManager::ResetForNewPeriod() {
    UFORacePrefs& race = Race();
    if (!_cooldownTimer.NeedsReset(race.LastStartTime.Value()))
        return false;
    race.Clear();
    // Recording this period's start keeps the next check from clearing the race again. The emptied
    // concept lets CurrentConcept follow the schedule until StartRace fixes it.
    race.LastStartTime.SetValue(_cooldownTimer.PeriodStartTime());
    race.SetActiveConcept("");
    return true;
}

std::string UFORaceManager::CurrentConcept() const {
    if (!Race().ActiveConcept().empty())
        return Race().ActiveConcept();
    const ContentsScheduleConfigSO* schedule = ScheduleConfig();
    return schedule ? schedule->UFORace.GetCurrentConcept() : "";
}

void UFORaceManager::LoadConceptResources() const {
    if (const std::string conceptKey = CurrentConcept(); !conceptKey.empty()) {
        Main::Resource().LoadMerge<Sprite>("ConceptSprites/" + conceptKey);
        Main::Resource().LoadMerge<Material>("ConceptMaterials/" + conceptKey);
    }
}

UFORaceState UFORaceManager::State() const {
    return Race().State.Value();
}

bool UFORaceManager::IsWaiting() const {
    return State() == UFORaceState::Waiting && IsContentUnlocked();
}

UFORacePrefs& UFORaceManager::UfoRacePrefsData() const {
    return Race();
}

uint8_t UFORaceManager::GetCurrentStageLevel() const {
    return Race().CurrentStageLevel.Value();
}

int UFORaceManager::GetCurrentStageWinCount() const {
    // Without a config the target is 3, the same as for a race stage without an entry.
    return _config ? _config->GetTargetWins(GetCurrentStageLevel()) : 3;
}

int UFORaceManager::GetPlayerRank() const {
    const int wins = Race().CurrentWinCount.Value();
    // Only opponents strictly ahead count, so a tie favours the player: with 2 wins against 3, 2,
    // 1 and 0, the rank is 1 + 1 = 2.
    return 1 + static_cast<int>(std::ranges::count_if(Race().RaceDummies(), [wins](const RaceDummy& dummy) {
               return dummy.CurrentWinCount.Value() > wins;
           }));
}

std::string UFORaceManager::GetRemainBiWeeklyCooldownMinutes() {
    // Once the theme's run is over the timer counts the next one; the race itself turns over at the next start or
    // return to the foreground.
    return _cooldownTimer.GetRemainingTime();
}

void UFORaceManager::InitializeDummies(uint8_t stage) {
    if (!_config)
        return;
    // The last subtraction takes out the player: with 5 racers, race stages 0, 1 and 2 get 4, 3
    // and 2 opponents. The minimum of 2 racers leaves at least one opponent, without whom
    // SimulateDummies and CheckAndProcessRaceResult would do nothing.
    const int count = std::max(_config->MaxPlayerCount - stage, 2) - 1;
    const std::vector<std::string> names = OpponentNames();
    Random& random = Random::Game();
    std::vector<RaceDummy> dummies;
    for (int i = 0; i < count; ++i) {
        const ProfileAvatarType avatar = random.Pick(EnumValues<ProfileAvatarType>());
        const ProfileFrameType frame = ProfileRandom::GetRandomFrame();
        const auto isTaken = [&](const std::string& name) {
            return std::ranges::find(dummies, name, &RaceDummy::ProfileName) != dummies.end();
        };
        std::string name;
        // A picked name that is taken gets a number, such as "Nova_42", and is checked again.
        // After the tenth attempt the last name stays even if it is a duplicate, so the loop ends
        // however short the list is.
        for (int attempt = 1; attempt <= kNameAttempts; ++attempt) {
            if (names.empty()) {
                name = fmt::format("Player_{}", random.Range(1000, 9999));
            } else {
                name = random.Pick(names);
                if (isTaken(name))
                    name += fmt::format("_{}", random.Range(1, 100));
            }
            if (!isTaken(name))
                break;
        }
        dummies.emplace_back(avatar, frame, std::move(name));
    }
    Race().SetDummies(std::move(dummies));
}

bool UFORaceManager::SimulateDummies() {
    UFORacePrefs& race = Race();
    std::vector<RaceDummy>& dummies = race.RaceDummies();
    if (race.State.Value() != UFORaceState::Racing || dummies.empty())
        return false;
    // The sync comes before the draw, so it happens even in a tick in which nobody wins.
    race.SyncDummies();
    Random& random = Random::Game();
    // The upper bound is excluded, giving 0, 1 or 2 winners.
    const int winners = random.Range(0, 3);
    if (winners == 0)
        return false;
    // Shuffling indices rather than the opponents keeps their stored order, and taking winners
    // from the front means none wins twice in a tick. With four opponents, two winners and the
    // order 2, 0, 3, 1, opponents 2 and 0 gain a win. A lone opponent gains one at most, even when
    // two winners are drawn.
    std::vector<size_t> order(dummies.size());
    std::iota(order.begin(), order.end(), 0);
    for (size_t i = 0; i < order.size(); ++i)
        std::swap(order[i], order[random.Range(static_cast<int>(i), static_cast<int>(order.size()))]);
    for (size_t i = 0; i < std::min<size_t>(winners, order.size()); ++i)
        dummies[order[i]].CurrentWinCount.Add(1);
    return true;
}

void UFORaceManager::CheckAndProcessRaceResult(bool checkPlaying) {
    UFORacePrefs& race = Race();
    const UFORaceState state = race.State.Value();
    // A decided race is left alone; otherwise the same win would be counted and its panel queued
    // again.
    if (race.RaceDummies().empty() || state == UFORaceState::Won || state == UFORaceState::Lost)
        return;
    const int target = GetCurrentStageWinCount();
    if (race.CurrentWinCount.Value() >= target)
        return HandleRaceWin();
    // One opponent at the target is enough. While the loss is held back the state stays Racing and
    // the counts remain, so a later check still finds it.
    const bool isBeaten = std::ranges::any_of(
        race.RaceDummies(), [target](const RaceDummy& dummy) { return dummy.CurrentWinCount.Value() >= target; });
    // A loss in the middle of a stage waits until the stage is over.
    if (isBeaten && !(checkPlaying && StageState::IsPlaying()))
        race.State.SetValue(UFORaceState::Lost);
}

// Marks and counts the win and queues the panel. The race stage itself advances only in
// MoveToNextStage.
void UFORaceManager::HandleRaceWin() {
    Race().State.SetValue(UFORaceState::Won);
    Prefs::Get<StatPrefs>().AddURW();
    Main::Annoy().EnqueuePanel<UI_Panel_UFORace>(true);
}

void UFORaceManager::GameClear() {
    UFORacePrefs& race = Race();
    if (!_config || race.State.Value() != UFORaceState::Racing)
        return;
    // The displayed count is synced before the new win is added, so it still stands at the value
    // from before this clear.
    race.CurrentWinCount.DisplayValueSync();
    race.SyncDummies();
    race.CurrentWinCount.Add(1);
    // The opponents have to move before the win is settled, since SimulateDummies does nothing
    // once the state has left Racing.
    SimulateDummies();
    // Reaching the target wins, even when an opponent reached it in the same tick.
    if (race.CurrentWinCount.Value() >= GetCurrentStageWinCount())
        HandleRaceWin();
    else
        CheckAndProcessRaceResult(true);
}

bool UFORaceManager::GameFail(bool checkPlaying) {
    const bool moved = SimulateDummies();
    // The check runs even when nobody moved, so that a loss held back during the stage can be
    // settled here.
    CheckAndProcessRaceResult(checkPlaying);
    return moved;
}

void UFORaceManager::ApplyFailPenalty() {
    SimulateDummies();
    CheckAndProcessRaceResult(true);
    // Unlike in GameClear, the sync follows the tick, so the wins of the penalty are included in
    // it.
    Race().SyncDummies();
}

void UFORaceManager::ProcessOfflineProgress() {
    UFORacePrefs& race = Race();
    const int64_t lastActive = race.LastActiveTime.Value();
    if (race.State.Value() != UFORaceState::Racing || !IsContentUnlocked() || lastActive <= 0)
        return;
    const int64_t away = WallClock::UnixSeconds() - lastActive;
    // This also covers a clock that was set back, where the time away is negative.
    if (away < SIMULATE_INTERVAL)
        return;
    // Only whole intervals count: 1000 seconds away make 1000 / 300 = 3 ticks, and the remaining
    // 100 are dropped when the time is saved below. The loop stops early once the race is decided.
    for (int64_t tick = 0; tick < away / SIMULATE_INTERVAL; ++tick) {
        const UFORaceState state = race.State.Value();
        if (state == UFORaceState::Won || state == UFORaceState::Lost)
            break;
        if (SimulateDummies())
            CheckAndProcessRaceResult(true);
    }
    SaveLastActiveTime();
}

void UFORaceManager::StartRace() {
    UFORacePrefs& race = Race();
    // Only a waiting race can start, so a repeated call neither changes the theme nor sends the
    // start events twice.
    if (race.State.Value() != UFORaceState::Waiting)
        return;
    const ContentsScheduleConfigSO* schedule = ScheduleConfig();
    // The theme is stored before its resources are loaded, because LoadConceptResources asks
    // CurrentConcept, which prefers the stored one.
    race.SetActiveConcept(schedule ? schedule->UFORace.GetCurrentConcept() : "");
    LoadConceptResources();
    race.State.SetValue(UFORaceState::Racing);
    Main::Event().SendFirebaseEvent("bpw_uforace_start", {EventParam("entry_point", "lobby")});
    Main::Event().SendEvent("bpw_uforace_start", "entry_point", std::string_view("lobby"));
}

void UFORaceManager::MoveToNextStage() {
    UFORacePrefs& race = Race();
    race.CurrentStageLevel.Add(1);
    race.CurrentWinCount.SetValue(0);
    race.CurrentWinCount.DisplayValueSync();
    race.State.SetValue(UFORaceState::Waiting);
    // With 3 race stages and 5 racers, moving from level 1 to 2 draws two new opponents; moving on
    // to level 3 draws none.
    if (_config && race.CurrentStageLevel.Value() < _config->MaxStageCount)
        InitializeDummies(race.CurrentStageLevel.Value());
}

void UFORaceManager::ResetCurrentStage() {
    Race().ResetStageProgress();
    InitializeDummies(Race().CurrentStageLevel.Value());
}

// ProcessOfflineProgress measures the time away from this moment, so saving it after the ticks
// keeps the same absence from being counted twice.
void UFORaceManager::SaveLastActiveTime() {
    Race().LastActiveTime.SetValue(WallClock::UnixSeconds());
}

} // namespace wf
