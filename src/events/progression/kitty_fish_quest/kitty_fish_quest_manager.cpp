/*
 * Drives the quest's saved state through None, Ready, Playing, MiniGame and Completed, and keeps
 * nearly all of it in the KittyFishQuestPrefs record, so that a restart picks up where the player
 * left off. Won and lost stages move the count and leave a pending animation in the record, which
 * the quest's panel plays later. Public steps that change the state first call SyncStateWithTime,
 * or rely on a state set earlier. The timer has to be configured before anything asks it about the
 * period, and the tile layout generated before a tile is flipped.
 */
#include "events/progression/kitty_fish_quest/kitty_fish_quest_manager.h"

#include "core/data/config.h"
#include "core/def.h"
#include "core/main.h"
#include "core/resources/resource_manager.h"
#include "core/schedule/calendar.h"
#include "core/stage/stage_state.h"
#include "engine/base/random.h"
#include "events/progression/kitty_fish_quest/ui_panel_kitty_fish_quest.h"
#include "events/progression/kitty_fish_quest/ui_panel_kitty_fish_quest_mini_game.h"
#include "events/progression/kitty_fish_quest/ui_popup_kitty_fish_quest.h"
#include "monetize/analytics/event_manager.h"
#include "save/prefs.h"
#include "save/records/guide_prefs.h"
#include "save/records/play_prefs.h"
#include "ui/screens/annoy_manager.h"

namespace wf {
namespace {

/// No Unix time before the year 2100 is this large: a greater start time is a binary date-time of an older save.
constexpr int64_t kLatestUnixStart = 4'102'444'800;

/// Each event goes to both analytics channels, every value as a decimal text.
void Report(std::string_view name, std::initializer_list<std::pair<const char*, int>> values) {
    EventParams parameters;
    for (const auto& [key, value] : values)
        parameters.emplace_back(key, std::to_string(value));
    Main::Event().SendFirebaseEvent(name, parameters);
    Main::Event().SendEvent(name, parameters);
}

// Points into the schedule config and owns nothing. Null means no schedule is loaded or it has no
// entry for this quest, and callers have to handle that.
const ContentScheduleEntry* Entry() {
    const ContentsScheduleConfigSO* schedule = ContentManager::ScheduleConfig();
    return schedule && schedule->KittyFishQuest.Entry ? &*schedule->KittyFishQuest.Entry : nullptr;
}

} // namespace

KittyFishQuestPrefs& KittyFishQuestManager::Record() const {
    return Prefs::Get<KittyFishQuestPrefs>();
}

bool KittyFishQuestManager::IsContentUnlocked() const {
    return Prefs::Get<PlayPrefs>().Stage.Value() >= UNLOCK_STAGE;
}

// Period A of the timer is the active one; the weekday matters only inside it. Without an entry,
// or with one for all days, every day of period A counts.
bool KittyFishQuestManager::IsScheduleActive() const {
    if (_timer.CurrentPeriod() != ContentPeriod::A)
        return false;
    const ContentScheduleEntry* entry = Entry();
    if (!entry || entry->ActiveDays == DayFlag::All)
        return true;
    const DateTime today = Calendar::SlotDate(DateTime::UtcNow(), entry->ResetHourUTC);
    return HasFlag(entry->ActiveDays, Calendar::DayOfWeekToFlag(today.Weekday()));
}

bool KittyFishQuestManager::ShouldShowInLobby() const {
    return IsContentUnlocked() && (IsScheduleActive() || State() == KittyFishQuestState::Playing);
}

// The order matters: the config and timer come first, then the reset for a new period, which needs
// the timer. The concept is loaded after the reset, which may just have emptied it. A config that
// fails to load falls back to the defaults in the struct.
bool KittyFishQuestManager::Initialize() {
    if (!ContentManager::Initialize())
        return false;
    _config = Config::Load<KittyFishQuestConfigSO>("KittyFishQuestConfig").value_or(KittyFishQuestConfigSO{});
    ConfigureTimer();
    KittyFishQuestPrefs& record = Record();
    // The timer compares Unix times, so a start in the older format is set to 0 before NeedsReset
    // sees it.
    if (record.LastStartTime.Value() > kLatestUnixStart)
        record.LastStartTime.SetValue(0);
    if (_timer.NeedsReset(record.LastStartTime.Value()))
        ResetForNewPeriod();
    LoadConceptResources();
    SyncStateWithTime();
    TryFireAllCoin();
    return true;
}

// The abort mark is taken back before SyncStateWithTime runs. In the other order, every return to
// the game in the middle of a stage would count as a loss.
void KittyFishQuestManager::OnForeground() {
    Record().SetPendingAbort(false);
    ConfigureTimer();
    if (_timer.NeedsReset(Record().LastStartTime.Value()))
        ResetForNewPeriod();
    SyncStateWithTime();
    TryFireAllCoin();
}

void KittyFishQuestManager::OnBackground() {
    if (IsPlaying() && StageState::IsPlaying() && !Record().PendingAbort())
        Record().SetPendingAbort(true);
}

void KittyFishQuestManager::EnqueueAnnoying() {
    if (!ShouldShowInLobby())
        return;
    if (ShouldShowPanelAfterValidation()) {
        // A tile game whose StageClear animation has not been played yet goes through the quest
        // panel, since that panel plays the animation and then opens the tile game itself.
        if (IsInMiniGame() && Record().PendingAnimData().Type != KittyFishQuestPendingAnimType::StageClear)
            Main::Annoy().EnqueuePanel<UI_Panel_KittyFishQuestMiniGame>();
        else
            Main::Annoy().EnqueuePanel<UI_Panel_KittyFishQuest>();
    } else if (!Prefs::Get<GuidePrefs>().GetGuide(Def::GUIDE_NAME_KITTYFISHQUEST)) {
        Main::Annoy().EnqueuePopup<UI_Popup_KittyFishQuest>();
    }
}

void KittyFishQuestManager::ConfigureTimer() {
    const ContentScheduleEntry* entry = Entry();
    _timer.Configure(entry ? std::optional(*entry) : std::nullopt);
    _timer.Initialize();
}

// Clears the quest's progress but leaves the accumulated coin total alone: both callers run
// TryFireAllCoin afterwards, which still has to report the total of the period that ended.
void KittyFishQuestManager::ResetForNewPeriod() {
    KittyFishQuestPrefs& record = Record();
    record.SetIsEventCompleted(false);
    record.CurrentStage.SetValue(0);
    record.ResetStageProgress();
    record.ResetMiniGame();
    record.ClearPendingAnimation();
    record.SetPendingAbort(false);
    record.SetActiveConcept("");
    record.LastStartTime.SetValue(_timer.PeriodStartTime());
    record.State.SetValue(KittyFishQuestState::None);
}

void KittyFishQuestManager::LoadConceptResources() const {
    const std::string conceptKey = CurrentConcept();
    if (conceptKey.empty())
        return;
    Main::Resource().LoadMerge<Sprite>("ConceptSprites/" + conceptKey);
}

// Checks in order of precedence: a locked quest is None, a finished one Completed, and only then
// is a pending abort settled. Playing and MiniGame otherwise stay as they are, and None becomes
// Ready.
void KittyFishQuestManager::SyncStateWithTime() {
    KittyFishQuestPrefs& record = Record();
    if (!IsContentUnlocked())
        return SetState(KittyFishQuestState::None);
    if (record.IsEventCompleted())
        return SetState(KittyFishQuestState::Completed);
    if (record.PendingAbort() && State() == KittyFishQuestState::Playing) {
        // OnLevelFail calls SyncStateWithTime again. Clearing the mark first ends that recursion
        // after one round and keeps the loss from being counted twice.
        record.SetPendingAbort(false);
        OnLevelFail();
    }
    if (State() == KittyFishQuestState::None)
        SetState(KittyFishQuestState::Ready);
}

void KittyFishQuestManager::SetState(KittyFishQuestState state) {
    Record().State.SetValue(state);
}

KittyFishQuestState KittyFishQuestManager::State() const {
    return Record().State.Value();
}

bool KittyFishQuestManager::IsCompleted() const {
    return State() == KittyFishQuestState::Completed || Record().IsEventCompleted();
}

uint8_t KittyFishQuestManager::GetCurrentStage() const {
    return Record().CurrentStage.Value();
}

int KittyFishQuestManager::GetCurrentLevelProgress() const {
    return Record().CurrentLevelProgress.Value();
}

int KittyFishQuestManager::GetRequiredLevels() const {
    return _config.GetRequiredLevels(GetCurrentStage());
}

// Quest stages count from 0, so with a MaxStage of 3 the last is stage 2, as 2 + 1 >= 3.
bool KittyFishQuestManager::IsLastStage() const {
    return GetCurrentStage() + 1 >= _config.MaxStage;
}

bool KittyFishQuestManager::ShouldShowPanelAfterValidation() const {
    return IsContentUnlocked() && !Record().IsEventCompleted() &&
           (State() == KittyFishQuestState::Playing || State() == KittyFishQuestState::MiniGame);
}

std::string KittyFishQuestManager::GetRemainTimeText() const {
    return _timer.GetRemainingTime();
}

std::string KittyFishQuestManager::CurrentConcept() const {
    return Record().ActiveConcept();
}

void KittyFishQuestManager::StartAdventure() {
    SyncStateWithTime();
    KittyFishQuestPrefs& record = Record();
    if ((State() != KittyFishQuestState::Ready && State() != KittyFishQuestState::None) || record.IsEventCompleted())
        return;
    // The concept is stored before its sprites are loaded, since LoadConceptResources reads the
    // key from the record.
    record.LastStartTime.SetValue(_timer.PeriodStartTime());
    record.SetActiveConcept(std::string(CONCEPT));
    LoadConceptResources();
    SetState(KittyFishQuestState::Playing);
}

// With 5 clears required, a win at count 3 stores a StepForward from 3 to 4. A win at count 4
// stores a StageClear from 4 to 5 and enters the tile game. From then on further wins are ignored,
// because the state is no longer Playing.
void KittyFishQuestManager::OnLevelClear() {
    SyncStateWithTime();
    if (State() != KittyFishQuestState::Playing)
        return;
    KittyFishQuestPrefs& record = Record();
    const int from = record.CurrentLevelProgress.Value();
    record.CurrentLevelProgress.SetValue(from + 1);
    const int to = from + 1;
    if (to < GetRequiredLevels()) {
        record.SetPendingAnimation(KittyFishQuestPendingAnimType::StepForward, from, to);
        return;
    }
    Report("bpw_KFQ_step_reached", {{"stage", GetCurrentStage()}});
    record.SetPendingAnimation(KittyFishQuestPendingAnimType::StageClear, from, to);
    record.ResetMiniGame();
    SetState(KittyFishQuestState::MiniGame);
}

void KittyFishQuestManager::OnLevelFail() {
    SyncStateWithTime();
    if (State() != KittyFishQuestState::Playing)
        return;
    KittyFishQuestPrefs& record = Record();
    // Read before the reset, as the panel needs the old count to show where the player fell from.
    // The state stays Playing, so the same quest stage can be tried again without a new start.
    const int from = record.CurrentLevelProgress.Value();
    record.ResetStageProgress();
    record.SetPendingAnimation(KittyFishQuestPendingAnimType::Failed, from, 0);
    Report("bpw_KFQ_step_fail", {{"stage", GetCurrentStage()}});
}

// A stored layout is reused only if its size equals the configured tile count; a changed count
// brings a new shuffle. The new layout is saved at once, so that leaving and coming back cannot
// deal other tiles.
const std::vector<MiniGameRewardTier>& KittyFishQuestManager::GenerateTileLayout() {
    KittyFishQuestPrefs& record = Record();
    const int count = std::max(_config.MiniGameTileCount, 0);
    if (static_cast<int>(record.TileLayout().size()) == count) {
        _tileLayout.clear();
        for (const int tier : record.TileLayout())
            _tileLayout.push_back(static_cast<MiniGameRewardTier>(tier));
        return _tileLayout;
    }
    _tileLayout = MakeShuffledTileLayout(count, Random::Game());
    record.SetTileLayout(_tileLayout);
    Prefs::Save(KittyFishQuestPrefs::kKey);
    return _tileLayout;
}

// Reads the layout in memory, not the one in the record, so GenerateTileLayout has to have run in
// this session. Until then every index lies outside and gives Coin.
MiniGameRewardTier KittyFishQuestManager::FlipTile(int tileIndex) {
    const bool isInside = tileIndex >= 0 && tileIndex < static_cast<int>(_tileLayout.size());
    const MiniGameRewardTier tier = isInside ? _tileLayout[tileIndex] : MiniGameRewardTier::Coin;
    Record().AddFlippedTile(tileIndex, tier);
    Prefs::Save(KittyFishQuestPrefs::kKey);
    return tier;
}

// Without a match the outputs are Coin and 0. With one, the tier is also stored in the record,
// where OnRewardClaimed finds it again. By the default config, three fish in quest stage 1 pay
// 500.
bool KittyFishQuestManager::CheckMiniGameComplete(MiniGameRewardTier& tier, int& rewardAmount) {
    const int matched = Record().CheckMatchedTier();
    if (matched < 0) {
        tier = MiniGameRewardTier::Coin;
        rewardAmount = 0;
        return false;
    }
    tier = static_cast<MiniGameRewardTier>(matched);
    rewardAmount = _config.GetReward(GetCurrentStage(), tier);
    Record().SetMiniGameResult(matched);
    return true;
}

void KittyFishQuestManager::OnRewardClaimed() {
    KittyFishQuestPrefs& record = Record();
    // The amount is worked out again from the current stage, so this has to come before
    // AdvanceToNextStage. A negative result means no tier was won: nothing is reported, but the
    // quest still moves on.
    if (record.MiniGameResult() >= 0) {
        const int amount =
            _config.GetReward(GetCurrentStage(), static_cast<MiniGameRewardTier>(record.MiniGameResult()));
        Report("bpw_KFQ_mini_step_coin", {{"stage", GetCurrentStage()}, {"reward_num", amount}});
        AccumulateAllCoin(amount);
    }
    if (IsLastStage()) {
        record.SetIsEventCompleted(true);
        SetState(KittyFishQuestState::Completed);
    } else {
        record.AdvanceToNextStage();
        SetState(KittyFishQuestState::Ready);
    }
}

void KittyFishQuestManager::AccumulateAllCoin(int amount) {
    if (amount <= 0)
        return;
    // Sends off a total left from an earlier period before adding to it; otherwise coins of two
    // periods would be mixed and stamped with the new start.
    TryFireAllCoin();
    KittyFishQuestPrefs& record = Record();
    record.SetAccumulatedAllCoin(record.AccumulatedAllCoin() + amount);
    record.SetAllCoinPeriodStart(_timer.PeriodStartTime());
}

// Reports the total once its period is over, that is, when its stored start lies before the
// current one. Wins of 150 and 500 in one period go out as a single 650 after the next begins.
// Emptying the total afterwards keeps it from being sent twice.
void KittyFishQuestManager::TryFireAllCoin() {
    KittyFishQuestPrefs& record = Record();
    if (record.AccumulatedAllCoin() <= 0 || record.AllCoinPeriodStart() == 0 ||
        record.AllCoinPeriodStart() >= _timer.PeriodStartTime())
        return;
    Report("bpw_KFQ_mini_all_coin", {{"reward_amount", record.AccumulatedAllCoin()}});
    record.SetAccumulatedAllCoin(0);
    record.SetAllCoinPeriodStart(_timer.PeriodStartTime());
}

} // namespace wf
