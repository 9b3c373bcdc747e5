/*
 * Moves the festival between None, Ready, Playing and Completed, all kept in the saved record.
 * SyncStateWithTime brings that state in line with the unlock level and the current period, and
 * starting, clearing, failing and returning to the foreground all pass through it before they act
 * on the state. A clear earns points and may complete a step, whose reward stays claimable until
 * the reward page has called back. Leaving the game in the middle of a stage sets a mark that the
 * next sync turns into a fail, unless the player comes back first.
 */
#include "events/progression/smelt_festival/smelt_festival_manager.h"

#include "core/def.h"
#include "core/main.h"
#include "core/resources/resource_manager.h"
#include "core/stage/stage_state.h"
#include "events/progression/smelt_festival/ui_panel_smelt_festival_reward_page.h"
#include "events/progression/smelt_festival/ui_popup_smelt_festival.h"
#include "lobby/root/ui_lobby_scene.h"
#include "monetize/analytics/event_manager.h"
#include "save/prefs.h"
#include "save/records/guide_prefs.h"
#include "save/records/play_prefs.h"
#include "ui/rewards/ui_panel_reward_page.h"
#include "ui/screens/annoy_manager.h"
#include "ui/screens/ui_manager.h"

namespace wf {
namespace {

/// A start time above this was written in milliseconds, by an older game.
constexpr int64_t kLargestSecondsStamp = 100'000'000'000;

int64_t UnixNow() {
    return DateTime::UtcNow().ToUnixSeconds();
}

} // namespace

SmeltFestivalPrefs& SmeltFestivalManager::Record() const {
    return Prefs::Get<SmeltFestivalPrefs>();
}

bool SmeltFestivalManager::IsContentUnlocked() const {
    return Prefs::Get<PlayPrefs>().Stage.Value() >= kUnlockLevel;
}

bool SmeltFestivalManager::ShouldShowInLobby() const {
    // A festival under way stays in the lobby even when the schedule is no longer active.
    return IsContentUnlocked() && (IsScheduleActive() || IsPlaying());
}

bool SmeltFestivalManager::Initialize() {
    if (!ContentManager::Initialize())
        return false;
    _config = SmeltFestivalConfigSO::Load();
    // The period has to be set before the sync below, which asks the timer whether the festival
    // has outlived it.
    RefreshPeriod();
    LoadConceptResources();
    SyncStateWithTime();
    return true;
}

void SmeltFestivalManager::RefreshPeriod() {
    const ContentsScheduleConfigSO* schedule = ScheduleConfig();
    if (schedule)
        _timer.Configure(schedule->SmeltFestival.Entry);
    if (schedule && !schedule->SmeltFestival.Concepts.empty())
        _timer.FollowConcepts(schedule->SmeltFestival);
    _timer.Initialize();
}

std::string SmeltFestivalManager::TodaysConcept() const {
    const ContentsScheduleConfigSO* schedule = ScheduleConfig();
    return schedule ? schedule->SmeltFestival.GetCurrentConcept() : "";
}

std::string SmeltFestivalManager::CurrentConcept() const {
    const std::string& stored = Record().ActiveConcept();
    // The stored concept wins, so a festival keeps the look it started with when the schedule
    // moves on. While none is stored, it follows the schedule.
    return stored.empty() ? TodaysConcept() : stored;
}

void SmeltFestivalManager::LoadConceptResources() const {
    if (const std::string conceptKey = CurrentConcept(); !conceptKey.empty()) {
        Main::Resource().LoadMerge<Sprite>("ConceptSprites/" + conceptKey);
        Main::Resource().LoadMerge<Material>("ConceptMaterials/" + conceptKey);
    }
}

std::string SmeltFestivalManager::GetRemainingTime() {
    return _timer.GetRemainingTime();
}

float SmeltFestivalManager::GetXPMultiplier() const {
    return _config ? _config->GetStreakMultiplier(StreakCount()) : 1;
}

int SmeltFestivalManager::GetRequiredXP(int step) const {
    return _config ? _config->GetRequiredXP(step) : 10;
}

bool SmeltFestivalManager::IsScheduleReset() const {
    const SmeltFestivalPrefs& record = Record();
    // Without a start time or a state there is no period to outlive.
    if (record.LastStartTime() <= 0 || record.State.Value() == SmeltFestivalState::None)
        return false;
    // A stamp in milliseconds counts as outdated without asking the timer, which works with
    // seconds here: 1,700,000,000 goes to the timer, while 1,700,000,000,000 resets at once.
    return record.LastStartTime() > kLargestSecondsStamp || _timer.NeedsReset(record.LastStartTime());
}

void SmeltFestivalManager::SyncStateWithTime() {
    SmeltFestivalPrefs& record = Record();
    if (record.PendingAbort() && IsPlaying()) {
        // Cleared before the fail, because OnStageFail syncs again and would otherwise find the
        // mark still set and call itself without end.
        record.SetPendingAbort(false);
        OnStageFail();
    }
    if (!IsContentUnlocked())
        return SetState(SmeltFestivalState::None);
    if (IsScheduleReset()) {
        // A festival that never started goes on waiting for its list; one under way starts the new period at once.
        const bool wasReady = !IsPlaying() && State() != SmeltFestivalState::Completed;
        // Renewed along with the progress, since later syncs would otherwise keep measuring the
        // old start and wipe the progress again.
        record.SetLastStartTime(UnixNow());
        record.ResetProgress();
        record.SetActiveConcept(wasReady ? "" : TodaysConcept());
        LoadConceptResources();
        return SetState(wasReady ? SmeltFestivalState::Ready : SmeltFestivalState::Playing);
    }
    if (State() == SmeltFestivalState::None)
        SetState(SmeltFestivalState::Ready);
}

void SmeltFestivalManager::Start() {
    // The sync may itself start a new period and leave the state at Playing; the check below then
    // keeps the festival from being started twice.
    SyncStateWithTime();
    if (State() != SmeltFestivalState::Ready)
        return;
    SmeltFestivalPrefs& record = Record();
    record.ResetProgress();
    record.SetLastStartTime(UnixNow());
    // Stored before the resources are loaded, as LoadConceptResources picks them by the current
    // concept.
    record.SetActiveConcept(TodaysConcept());
    LoadConceptResources();
    SetState(SmeltFestivalState::Playing);
}

void SmeltFestivalManager::OnStageClear() {
    SyncStateWithTime();
    if (!IsPlaying())
        return;
    SmeltFestivalPrefs& record = Record();
    const float base = _config ? static_cast<float>(_config->BaseXP) : 10.0f;
    // The multiplier is read before the streak grows, so it counts only the clears before this
    // one. With the default config the third clear in a row finds a streak of 2 and earns 5
    // points.
    const int gain = RoundToInt(GetXPMultiplier() * base);
    record.CurrentXP.Add(gain);
    record.StreakCount.Add(1);
    record.SetPendingRewardAnim(true);

    // One step a clear at most: what is left over waits for the next clear.
    if (_config) {
        const int step = record.CurrentStep.Value();
        if (const int required = _config->GetRequiredXP(step); record.CurrentXP.Value() >= required) {
            record.CurrentStep.SetValue(step + 1);
            // Only the price of the step is taken: 7 points against a required 5 leave 2 for the
            // next step.
            record.CurrentXP.Add(-required);
            // The last step ends the festival: the step is held at StepCount and leftover points
            // are dropped, as there is nothing more to fill.
            if (record.CurrentStep.Value() >= _config->StepCount) {
                record.CurrentStep.SetValue(_config->StepCount);
                record.CurrentXP.SetValue(0);
                SetState(SmeltFestivalState::Completed);
            }
        }
    }

    const std::string session = CurrentConcept();
    const std::string step = std::to_string(record.CurrentStep.Value());
    Main::Event().SendFirebaseEvent("bpw_smeltfestival_step_reached", {{"session_id", session}, {"step", step}});
    Main::Event().SendEvent("bpw_smeltfestival_step_reached", {{"session_id", session}, {"step", step}});
}

void SmeltFestivalManager::OnStageFail() {
    SyncStateWithTime();
    if (!IsPlaying())
        return;
    SmeltFestivalPrefs& record = Record();
    // Kept before the reset because the event reports the streak that was lost.
    const int streakLost = record.StreakCount.Value();
    record.StreakCount.SetValue(0);
    // The display value drops at once here, whereas a clear leaves it behind the stored one.
    record.StreakCount.DisplayValueSync();
    const EventParams params{{"session_id", CurrentConcept()},
                             {"streak_lost", std::to_string(streakLost)},
                             {"current_step", std::to_string(record.CurrentStep.Value())},
                             {"level", std::to_string(Prefs::Get<PlayPrefs>().Stage.Value())}};
    Main::Event().SendFirebaseEvent("bpw_smeltfestival_streak_break", params);
    Main::Event().SendEvent("bpw_smeltfestival_streak_break", params);
}

void SmeltFestivalManager::OnContinuePurchase() {
    if (!IsPlaying())
        return;
    const EventParams params{{"session_id", CurrentConcept()}, {"current_step", std::to_string(CurrentStep())}};
    Main::Event().SendFirebaseEvent("bpw_smeltfestival_continue_purchase", params);
    Main::Event().SendEvent("bpw_smeltfestival_continue_purchase", params);
}

bool SmeltFestivalManager::CanClaimReward(int step) const {
    const auto& flags = Record().RewardReceivedFlags();
    const auto flag = flags.find(step);
    // CurrentStep counts the completed steps and steps are numbered from 0, so a value of 3 opens
    // steps 0, 1 and 2. A step without a flag has not been received.
    return step < CurrentStep() && (flag == flags.end() || !flag->second);
}

bool SmeltFestivalManager::HasUnclaimedRewards() const {
    if (!_config)
        return false;
    for (int step = 0; step < CurrentStep(); ++step) {
        if (CanClaimReward(step))
            return true;
    }
    return false;
}

void SmeltFestivalManager::ClaimReward(int step) {
    if (CanClaimReward(step))
        Record().SetRewardReceived(step);
}

std::vector<CollectorItem> SmeltFestivalManager::GetAllUnclaimedRewardItems() const {
    std::vector<CollectorItem> items;
    if (!_config)
        return items;
    for (int step = 0; step < CurrentStep(); ++step) {
        // A step without a list of rewards adds nothing here, yet it is crossed off with the
        // others once the page is done.
        const std::vector<CollectorItem>* rewards = CanClaimReward(step) ? _config->GetStepRewards(step) : nullptr;
        if (rewards)
            items.insert(items.end(), rewards->begin(), rewards->end());
    }
    return items;
}

void SmeltFestivalManager::ShowUnclaimedRewardPopup(Action next) {
    std::vector<CollectorItem> items = GetAllUnclaimedRewardItems();
    // With nothing to grant, the pending animation is dropped and the caller goes on at once,
    // without a page.
    if (items.empty()) {
        Record().SetPendingRewardAnim(false);
        if (next)
            next();
        return;
    }
    // Nothing is crossed off until the page calls this, so the rewards remain claimable if the
    // game ends while the page is open.
    const auto claimed = [this, next = std::move(next)] {
        // The page has granted the goods: they reach the disk with the steps crossed off, in one save that a kill
        // cannot split.
        for (int step = 0; step < CurrentStep(); ++step)
            ClaimReward(step);
        Record().SetPendingRewardAnim(false);
        Prefs::SaveAll();
        if (next)
            next();
    };
    Main::UI().OpenPanel<UI_Panel_RewardPage>()->Set(claimed, std::move(items));
}

void SmeltFestivalManager::EnqueueAnnoying() {
    if (!ShouldShowInLobby())
        return;
    AnnoyManager& annoy = Main::Annoy();
    // Until the guide has been seen, the popup introduces the festival. After that, a festival
    // that is still waiting starts by itself.
    if (!Prefs::Get<GuidePrefs>().GetGuide(Def::GUIDE_NAME_SMELTFESTIVAL))
        annoy.EnqueuePopup<UI_Popup_SmeltFestival>();
    else if (State() == SmeltFestivalState::Ready)
        StartWithoutList();
    // The mark set by a clear brings up the page even when no step was completed, so that the new
    // points can be shown.
    if (Record().PendingRewardAnim() || HasUnclaimedRewards())
        annoy.EnqueuePanelPriority<UI_Panel_SmeltFestival_RewardPage>(false);
}

void SmeltFestivalManager::StartWithoutList() {
    // The guide came back with a cloud copy, while this device's festival never started: the list will not introduce
    // it again.
    Start();
    if (UI_LobbyScene* lobby = UI_LobbyScene::Current())
        lobby->IconViewValidate();
}

void SmeltFestivalManager::OnBackground() {
    // Only a stage in play is marked. If the game is killed in the background the mark stays in
    // the record, and the sync in the next Initialize counts it as a fail.
    if (IsPlaying() && StageState::State() == GameState::Playing)
        Record().SetPendingAbort(true);
}

void SmeltFestivalManager::OnForeground() {
    // Taken back before the sync, or a mere switch to another app and back would break the streak.
    Record().SetPendingAbort(false);
    RefreshPeriod();
    SyncStateWithTime();
}

} // namespace wf
