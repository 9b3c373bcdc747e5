/*
 * Counts the gem missions, decides when a stage is done and moves the player on to the next.
 * Initialize loads the stage table, prepares the records and starts the schedule timer; from then
 * on AddMissionCount takes in what the player did, stores it by stage and slot, and raises
 * OnDataUpdated for the screens. Layout and targets are looked up at each call rather than kept,
 * so they change with the day. UpdateConceptResetTimer resets the run when a new period has begun.
 */
#include "collection/mystery_gem/mystery_gem_manager.h"

#include "collection/mystery_gem/ui_panel_mystery_gem.h"
#include "core/data/config.h"
#include "core/def.h"
#include "core/main.h"
#include "core/resources/resource_manager.h"
#include "core/schedule/calendar.h"
#include "monetize/analytics/event_manager.h"
#include "save/prefs.h"
#include "save/records/currency_prefs.h"
#include "save/records/events/mystery_gem_prefs.h"
#include "save/records/guide_prefs.h"
#include "save/records/play_prefs.h"
#include "ui/screens/annoy_manager.h"

#include <algorithm>

namespace wf {

// Both target lists are read by slot: entry 0 is the goal of the layout's first mission, entry 1
// of its second, so their order has to match the layouts in the header.
void from_json(const Json& json, MysteryGemStageData& stage) {
    Config::Read(json, "GemType", stage.GemType);
    Config::Read(json, "TargetCount", stage.TargetCount);
    Config::Read(json, "TargetCountWeekend", stage.TargetCountWeekend);
    Config::Read(json, "rewardItems", stage.rewardItems);
}

void from_json(const Json& json, MysteryGemDatTableSO& table) {
    Config::Read(json, "Stages", table.Stages);
}

bool MysteryGemManager::Initialize() {
    if (!ContentManager::Initialize())
        return false;
    _mysteryGemPrefs = &Prefs::Get<MysteryGemPrefs>();
    _playPrefs = &Prefs::Get<PlayPrefs>();
    _guidePrefs = &Prefs::Get<GuidePrefs>();
    // Loaded after the record pointers are set, so a table that is there means they are too.
    // UpdateConceptResetTimer and EnqueueAnnoying test the table alone and count on this order.
    _table = Config::Load<MysteryGemDatTableSO>("MysteryGemDataTableSO");
    if (!_table)
        return false;
    InitPrefsIfNeeded();
    UpdateConceptResetTimer();
    // An empty name means there is no theme to load pictures for.
    if (const std::string theme = CurrentConcept(); !theme.empty()) {
        Main::Resource().LoadMerge<Sprite>("ConceptSprites/" + theme);
    }
    // A gain counts by its amount: 50 earned at once moves the mission by 50. AddMissionCount
    // itself drops gains of a player who does not take part yet.
    CurrencyPrefs::OnCurrencyAdded.Add(
        this, [this](int amount) { AddMissionCount(MysteryGemMissionType::CurrencyCollect, amount); });
    return true;
}

// Every stage needs its own entry from the start, not just the present one, because
// AddMissionCount feeds them all and passes over a stage that has none.
void MysteryGemManager::InitPrefsIfNeeded() {
    for (int stage = 0; stage < StageCount(); ++stage)
        _mysteryGemPrefs->AddMissionProgressEntry(stage);
}

// Runs at start and on each return to the foreground, so a period that turned while the game was
// in the background is noticed. Without a table there is nothing to reset.
void MysteryGemManager::UpdateConceptResetTimer() {
    if (!_table)
        return;
    const ContentsScheduleConfigSO* schedule = ScheduleConfig();
    // The timer gets its schedule before Initialize, as the period bounds are read from it right
    // afterwards.
    if (schedule) {
        _scheduleTimer.Configure(schedule->MysteryGem.Entry);
        _scheduleTimer.FollowConcepts(schedule->MysteryGem);
    }
    _scheduleTimer.Initialize();
    _currentPeriodStartTime = _scheduleTimer.PeriodStartTime();
    _currentPeriodEndTime = _scheduleTimer.PeriodEndTime();
    // A last reset older than the present period's start means the record belongs to an earlier
    // run. The entries are added again after the reset, and listeners are told last, when the new
    // record is complete.
    if (_mysteryGemPrefs->LastResetTime.Value() < _currentPeriodStartTime) {
        _mysteryGemPrefs->ResetRun(_currentPeriodStartTime);
        InitPrefsIfNeeded();
        OnDataUpdated();
    }
}

std::string MysteryGemManager::CurrentConcept() const {
    const ContentsScheduleConfigSO* schedule = ScheduleConfig();
    return schedule ? schedule->MysteryGem.GetCurrentConcept() : std::string();
}

std::string MysteryGemManager::GetRemainTimeText() {
    return _scheduleTimer.GetRemainingTime();
}

// Both conditions must hold: stage 100 reached and the guide flag set, which the panel does when
// it opens. Before Initialize the null record makes this false.
bool MysteryGemManager::IsParticipated() const {
    return _playPrefs && _playPrefs->Stage.Value() >= kUnlockStage && _guidePrefs->GetGuide(Def::GUIDE_NAME_MYSTERYGEM);
}

const MysteryGemStageData* MysteryGemManager::StageAt(int stageIndex) const {
    return stageIndex >= 0 && stageIndex < StageCount() ? &_table->Stages[static_cast<size_t>(stageIndex)] : nullptr;
}

// Friday counts as weekend here. The day is taken in UTC and shifted by the schedule's reset hour;
// with no schedule that hour is 0.
bool MysteryGemManager::IsWeekend() const {
    const ContentsScheduleConfigSO* schedule = ScheduleConfig();
    const int resetHour = schedule ? schedule->MysteryGem.ResetHourUTC() : 0;
    const DayFlag day = Calendar::DayOfWeekToFlag(Calendar::SlotDate(DateTime::UtcNow(), resetHour).Weekday());
    return HasFlag(DayFlag::Weekend | DayFlag::Friday, day);
}

const MysteryGemManager::MissionLayout& MysteryGemManager::GetCurrentMissionLayout() const {
    return IsWeekend() ? WeekendMissions : WeekdayMissions;
}

// A slot outside 0 to 3 falls back to SuperHardClear, which is slot 0 of both layouts.
MysteryGemMissionType MysteryGemManager::GetMissionTypeAtSlot(int slotIndex) const {
    if (slotIndex < 0 || slotIndex >= 4)
        return MysteryGemMissionType::SuperHardClear;
    return GetCurrentMissionLayout()[static_cast<size_t>(slotIndex)];
}

// The same mission can sit elsewhere on another day: CurrencyCollect is slot 1 on weekdays and
// slot 3 at the weekend, while MetaFishFeed gives -1 at the weekend.
int MysteryGemManager::GetSlotIndex(MysteryGemMissionType missionType) const {
    const MissionLayout& layout = GetCurrentMissionLayout();
    const auto found = std::ranges::find(layout, missionType);
    return found == layout.end() ? -1 : static_cast<int>(found - layout.begin());
}

// A weekend list with fewer than four entries is passed over for the weekday one. An unknown stage
// gets four zeros, so callers can still index four slots.
std::vector<int> MysteryGemManager::GetCurrentTargetCount(int stageIndex) const {
    const MysteryGemStageData* stage = StageAt(stageIndex);
    if (!stage)
        return {0, 0, 0, 0};
    if (IsWeekend() && stage->TargetCountWeekend.size() > 3)
        return stage->TargetCountWeekend;
    return stage->TargetCount;
}

int MysteryGemManager::GetGemProgress(int stageIndex) const {
    const auto entry = _mysteryGemPrefs->MissionProgress().find(stageIndex);
    // The stage check matters: the zero targets of an unknown stage would otherwise all count as
    // reached.
    if (!StageAt(stageIndex) || entry == _mysteryGemPrefs->MissionProgress().end())
        return 0;
    const std::vector<int> targets = GetCurrentTargetCount(stageIndex);
    int done = 0;
    // Stops at the shorter of the two lists. Counts of 5, 2, 3, 0 against targets of 5, 4, 3, 1
    // give 2.
    for (size_t slot = 0; slot < targets.size() && slot < entry->second.size(); ++slot)
        done += entry->second[slot] >= targets[slot] ? 1 : 0;
    return done;
}

MysteryGemType MysteryGemManager::GetGemType(int stageIndex) const {
    const MysteryGemStageData* stage = StageAt(stageIndex);
    return stage ? stage->GemType : MysteryGemType::Orange;
}

// Gives the first stage with that gem, so a type used by two stages would always lead to the
// earlier one.
int MysteryGemManager::GetGemIndex(MysteryGemType gemType) const {
    for (int stage = 0; stage < StageCount(); ++stage) {
        if (GetGemType(stage) == gemType)
            return stage;
    }
    return -1;
}

// Once the last reward is claimed, CurrentStage equals StageCount and this stays false.
bool MysteryGemManager::IsCurrentStageClear() const {
    const int current = _mysteryGemPrefs->CurrentStage.Value();
    return current < StageCount() && GetGemProgress(current) == 4;
}

void MysteryGemManager::CheckGemCollection(int stageIndex) {
    if (GetGemProgress(stageIndex) == 4)
        _mysteryGemPrefs->AddCollectedGem(stageIndex);
}

void MysteryGemManager::AddMissionCount(MysteryGemMissionType missionType, int value) {
    if (!_table || !IsParticipated())
        return;
    const int slot = GetSlotIndex(missionType);
    if (slot < 0)
        return;
    bool changed = false;
    for (int stage = 0; stage < StageCount(); ++stage) {
        // A copy, so the entry found in it stays valid while SetMissionCount writes to the record.
        MysteryGemPrefs::Progress progress = _mysteryGemPrefs->MissionProgress();
        const auto entry = progress.find(stage);
        const std::vector<int> targets = GetCurrentTargetCount(stage);
        if (entry == progress.end() || slot >= static_cast<int>(targets.size()) ||
            slot >= static_cast<int>(entry->second.size()))
            continue;
        const int target = targets[static_cast<size_t>(slot)];
        const int count = entry->second[static_cast<size_t>(slot)];
        // A finished mission is left alone, which also keeps its completion events from being sent
        // twice.
        if (count >= target)
            continue;
        // Capped at the target: a count of 4 with 3 more against a target of 5 is stored as 5.
        const int stored = std::min(target, count + value);
        _mysteryGemPrefs->SetMissionCount(stage, slot, stored);
        changed = true;
        if (stored >= target) {
            const std::string quest(NameOf(missionType));
            Main::Event().SendFirebaseEvent("bpw_mysterygem_quest_complete",
                                            {{"stage", std::to_string(stage + 1)}, {"quest_id", quest}});
            Main::Event().SendEvent("bpw_mysterygem_quest_complete", {{"stage", stage + 1}, {"quest_id", quest}});
            CheckGemCollection(stage);
        }
    }
    // Raised once after the loop, so listeners refresh a single time even when several stages
    // moved.
    if (changed)
        OnDataUpdated();
}

// The new index doubles as the finished stage's number counted from 1: going from index 0 to 1
// reports stage 1. After the last stage the index equals StageCount and no entry is added.
void MysteryGemManager::ProceedToNextStage() {
    const int next = _mysteryGemPrefs->CurrentStage.Value() + 1;
    Main::Event().SendFirebaseEvent("bpw_mysterygem_stage_complete", {{"stage", std::to_string(next)}});
    Main::Event().SendEvent("bpw_mysterygem_stage_complete", {{"stage", next}});
    _mysteryGemPrefs->CurrentStage.SetValue(next);
    if (next < StageCount())
        _mysteryGemPrefs->AddMissionProgressEntry(next);
    OnDataUpdated();
}

// Offers the panel until it has been opened once, since opening sets the guide flag tested here.
void MysteryGemManager::EnqueueAnnoying() {
    if (_table && !_guidePrefs->GetGuide(Def::GUIDE_NAME_MYSTERYGEM) && _playPrefs->Stage.Value() >= kUnlockStage)
        Main::Annoy().EnqueuePanel<UI_Panel_MysteryGem>();
}

} // namespace wf
