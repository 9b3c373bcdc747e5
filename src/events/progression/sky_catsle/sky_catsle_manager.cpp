/*
 * Moves the player up a tower with each stage won and back to a checkpoint with a loss, keeping
 * the climb in SkyCatslePrefs. The stored level counts the climb, the table turns it into a floor,
 * and SyncState derives the state from both. GameClear and GameFail therefore sync before they
 * test the state and again after they change the level. A new schedule period wipes the climb,
 * which is checked at the start and on each return to the foreground.
 */
#include "events/progression/sky_catsle/sky_catsle_manager.h"

#include "collection/mystery_gem/mystery_gem_manager.h"
#include "core/def.h"
#include "core/main.h"
#include "core/resources/resource_manager.h"
#include "core/stage/stage_state.h"
#include "engine/base/log.h"
#include "events/progression/sky_catsle/tower/ui_panel_sky_catsle.h"
#include "monetize/analytics/event_manager.h"
#include "save/prefs.h"
#include "save/records/guide_prefs.h"
#include "save/records/play_prefs.h"
#include "save/records/stat_prefs.h"
#include "ui/screens/annoy_manager.h"
#include "ui/screens/ui_manager.h"

namespace wf {

// Only a climb above its checkpoint, with a stage being played or just failed, has something to
// lose.
bool SkyCatslePause::CanPause() const {
    const GameState stage = StageState::State();
    return _manager.IsPlaying() && (stage == GameState::Playing || stage == GameState::Failed);
}

// The penalty changes the level and the win streak; the state is kept with them so that all three
// go back together.
void SkyCatslePause::SaveSnapshot() {
    _snapshot = StateSnapshot{_prefs.Level.Value(), _prefs.WinStreak.Value(), _prefs.State.Value()};
}

void SkyCatslePause::ApplyPenalty() {
    _manager.ApplyFailPenalty();
}

void SkyCatslePause::RestoreSnapshot() {
    if (!_snapshot)
        return;
    _prefs.Level.SetValue(_snapshot->Level);
    _prefs.WinStreak.SetValue(_snapshot->WinStreak);
    _prefs.State.SetValue(_snapshot->State);
}

SkyCatslePrefs& SkyCatsleManager::SkyCatslePrefs() const {
    return Prefs::Get<wf::SkyCatslePrefs>();
}

bool SkyCatsleManager::IsContentUnlocked() const {
    return Prefs::Get<PlayPrefs>().Stage.Value() >= kUnlockLevel;
}

// A climb under way keeps the castle in the lobby even after the schedule has ended.
bool SkyCatsleManager::ShouldShowInLobby() const {
    return IsContentUnlocked() && (IsScheduleActive() || IsPlaying());
}

bool SkyCatsleManager::Initialize() {
    if (!ContentManager::Initialize())
        return false;
    _table = SkyCatsleDataTableSO::Load();
    // A missing ground floor is only logged here; SyncState then holds the state at None.
    if (_table && !Floor(0))
        Log::Error("[SkyCatsle] SkyCatsleDataTable.json has no ground floor (key 0): the castle stays shut");
    // The order matters: the reset compares against the period just refreshed, the concept is
    // loaded after the reset may have dropped the stored one, and the state is worked out last
    // from what remains.
    RefreshPeriod();
    ResetIfNewPeriod();
    _pause = std::make_unique<SkyCatslePause>(*this, SkyCatslePrefs());
    LoadConceptResources();
    SyncState();
    return true;
}

void SkyCatsleManager::RefreshPeriod() {
    const ContentsScheduleConfigSO* schedule = ScheduleConfig();
    if (schedule)
        _timer.Configure(schedule->SkyCatsle.Entry);
    // Without concepts the run of one would shrink to this very moment, and every look would start a new climb.
    if (schedule && !schedule->SkyCatsle.Concepts.empty())
        _timer.FollowConcepts(schedule->SkyCatsle);
    _timer.Initialize();
}

bool SkyCatsleManager::ResetIfNewPeriod() {
    wf::SkyCatslePrefs& prefs = SkyCatslePrefs();
    if (!_timer.NeedsReset(prefs.LastStartTime.Value()))
        return false;
    prefs.Clear();
    // Stored after Clear, so that the next check has this period to compare with and does not wipe
    // the climb again.
    prefs.LastStartTime.SetValue(_timer.PeriodStartTime());
    prefs.SetActiveConcept("");
    return true;
}

void SkyCatsleManager::LoadConceptResources() const {
    if (const std::string conceptKey = CurrentConcept(); !conceptKey.empty()) {
        Main::Resource().LoadMerge<Sprite>("ConceptSprites/" + conceptKey);
        Main::Resource().LoadMerge<Material>("ConceptMaterials/" + conceptKey);
    }
}

// The concept stored with the climb wins over the schedule's, so a climb keeps its look when the
// schedule moves on. It is empty when neither gives one, and then LoadConceptResources loads
// nothing.
std::string SkyCatsleManager::CurrentConcept() const {
    if (const std::string& stored = SkyCatslePrefs().ActiveConcept(); !stored.empty())
        return stored;
    const ContentsScheduleConfigSO* schedule = ScheduleConfig();
    return schedule ? schedule->SkyCatsle.GetCurrentConcept() : "";
}

void SkyCatsleManager::OnForeground() {
    if (!_pause)
        return;
    // The pause comes before the reset: a snapshot put back afterwards would carry the old
    // period's level into the new climb.
    _pause->HandleToForeground();
    RefreshPeriod();
    // A game left open into the next period dresses the new climb in its own concept.
    if (ResetIfNewPeriod())
        LoadConceptResources();
    SyncState();
}

void SkyCatsleManager::OnBackground() {
    if (_pause)
        _pause->HandleToBackground();
}

void SkyCatsleManager::EnqueueAnnoying() {
    if (ShouldShowInLobby() && !Prefs::Get<GuidePrefs>().GetGuide(Def::GUIDE_NAME_SKYCATSLE))
        EnqueueTowerPanel();
}

void SkyCatsleManager::EnqueueTowerPanel() const {
    Main::Annoy().EnqueuePanel<UI_Panel_SkyCatsle>(true);
}

std::string SkyCatsleManager::GetRemainBiWeeklyCooldownMinutes() {
    return _timer.GetRemainingTime();
}

void SkyCatsleManager::SetState(SkyCatsleState state) {
    SkyCatslePrefs().State.SetValue(state);
}

// Works the state out afresh; the order of the tests decides. A locked or unintroduced castle, or
// one without its floors, is None whatever the level. Then comes Completed at the top, Ready
// exactly on the checkpoint, and Playing for the rest.
void SkyCatsleManager::SyncState() {
    wf::SkyCatslePrefs& prefs = SkyCatslePrefs();
    // Reading the guide registers it as unseen.
    const bool isIntroduced = Prefs::Get<GuidePrefs>().GetGuide(Def::GUIDE_NAME_SKYCATSLE);
    const SkyCatsleData* checkPoint = Floor(GetLastCheckPointKey());
    if (!IsContentUnlocked() || !isIntroduced || !Floor(0) || !checkPoint)
        return SetState(SkyCatsleState::None);
    if (prefs.Level.DisplayValue() >= kTopLevel)
        return SetState(SkyCatsleState::Completed);
    // With the checkpoint at level 3, level 3 is Ready and level 4 is Playing. On the checkpoint
    // the stored concept is dropped, so the next climb takes the schedule's current one.
    if (prefs.Level.Value() == checkPoint->Level) {
        prefs.SetActiveConcept("");
        return SetState(SkyCatsleState::Ready);
    }
    // The concept is fixed at the first sync above the checkpoint and then left alone until the
    // climb is Ready again or the period resets.
    if (prefs.ActiveConcept().empty()) {
        const ContentsScheduleConfigSO* schedule = ScheduleConfig();
        prefs.SetActiveConcept(schedule ? schedule->SkyCatsle.GetCurrentConcept() : "");
    }
    SetState(SkyCatsleState::Playing);
}

void SkyCatsleManager::GameClear() {
    SyncState();
    // A castle that has not been introduced yet still counts the climb.
    if (!IsContentUnlocked() || IsCompleted())
        return;
    wf::SkyCatslePrefs& prefs = SkyCatslePrefs();
    Main::MysteryGem().AddMissionCount(MysteryGemMissionType::SkyCatsleFloor, 1);
    prefs.WinStreak.Add(1);
    Prefs::Get<StatPrefs>().UpdateSkycastleBestStreak(prefs.WinStreak.Value());

    // Taken before the level rises, to tell below whether this win reached a new floor. With
    // floors at levels 0 and 3, going from 1 to 2 stays on key 0, while going from 2 to 3 reaches
    // key 1 and queues the panel.
    const uint8_t floorBefore = GetFloorKey(prefs.Level.Value());
    if (prefs.Level.Value() < kTopLevel) {
        prefs.Level.Add(1);
        Main::Annoy().EnqueueItem(CollectorItemType::SkyCatsle, 1);
    }
    const int tier = prefs.Level.Value();
    // Read before the sync below, which drops the stored concept when this win lands on a
    // checkpoint. The tier sent is the level after the win, not a floor key.
    const std::string theme = CurrentConcept();
    Main::Event().SendFirebaseEvent("bpw_towerclimb_reward_claim",
                                    {{"reward_tier", std::to_string(tier)}, {"tower_theme", theme}});
    Main::Event().SendEvent("bpw_towerclimb_reward_claim", {{"reward_tier", tier}, {"tower_theme", theme}});

    SyncState();
    if (GetFloorKey(prefs.Level.Value()) != floorBefore)
        EnqueueTowerPanel();
}

void SkyCatsleManager::GameFail() {
    SyncState();
    if (!IsContentUnlocked() || IsCompleted())
        return;
    ApplyFailPenalty();
    SyncState();
    EnqueueTowerPanel();
}

// Drops the climb to its last checkpoint: from level 5 with a checkpoint at 3 it goes to 3, and at
// 3 it stays. At the top the level is kept, but the win streak is still lost. SkyCatslePause calls
// this too, so syncing the state and queueing the panel are left to GameFail.
void SkyCatsleManager::ApplyFailPenalty() {
    wf::SkyCatslePrefs& prefs = SkyCatslePrefs();
    const SkyCatsleData* checkPoint = Floor(GetLastCheckPointKey());
    if (!checkPoint)
        return;
    prefs.WinStreak.SetValue(0);
    if (prefs.Level.Value() >= kTopLevel)
        return;
    if (checkPoint->Level < prefs.Level.Value())
        prefs.Level.SetValue(checkPoint->Level);
}

const SkyCatsleData* SkyCatsleManager::Floor(uint8_t key) const {
    return _table ? _table->Find(key) : nullptr;
}

// Visits the floors in key order and stops at the first one above the level, which works only
// because levels rise with keys. With floors at 0, 3 and 7, level 5 visits keys 0 and 1. Without a
// table nothing is visited, and the callers return their initial 0.
template <class Visit>
void SkyCatsleManager::WalkFloorsUpTo(uint8_t level, Visit visit) const {
    if (!_table)
        return;
    for (const auto& [key, floor] : _table->Table) {
        if (floor.Level > level)
            return;
        visit(key, floor);
    }
}

uint8_t SkyCatsleManager::GetFloorKey(uint8_t level) const {
    uint8_t reached = 0;
    WalkFloorsUpTo(level, [&](uint8_t key, const SkyCatsleData&) { reached = key; });
    return reached;
}

// The level at which the floor reached begins, not the level given: with floors at 0, 3 and 7,
// level 5 gives 3.
uint8_t SkyCatsleManager::GetFloorLevel(uint8_t level) const {
    uint8_t reached = 0;
    WalkFloorsUpTo(level, [&](uint8_t, const SkyCatsleData& floor) { reached = floor.Level; });
    return reached;
}

// The last checkpoint visited wins, as it is the highest one reached. With none reached, the
// answer is key 0, so the ground serves as the checkpoint.
uint8_t SkyCatsleManager::GetLastCheckPointKey() const {
    uint8_t checkPoint = 0;
    WalkFloorsUpTo(GetLevel(), [&](uint8_t key, const SkyCatsleData& floor) {
        if (floor.IsCheckPoint)
            checkPoint = key;
    });
    return checkPoint;
}

// Keys may have gaps, so the next one is looked up rather than counted: with keys 0, 1 and 4, 1
// gives 4. The top floor, an unknown key or an absent table gives the same key back.
uint8_t SkyCatsleManager::GetNextFloorKey(uint8_t key) const {
    if (!_table)
        return key;
    const auto found = _table->Table.find(key);
    if (found == _table->Table.end() || std::next(found) == _table->Table.end())
        return key;
    return std::next(found)->first;
}

uint8_t SkyCatsleManager::GetEndKey() const {
    // The map is sorted by key, so its last entry holds the highest one.
    return _table && !_table->Table.empty() ? _table->Table.rbegin()->first : 0;
}

// Compares all floors instead of taking the last key's level, so it does not depend on levels
// rising with keys. Without a table it is 0.
uint8_t SkyCatsleManager::GetEndLevel() const {
    uint8_t top = 0;
    if (_table) {
        for (const auto& [key, floor] : _table->Table)
            top = std::max(top, floor.Level);
    }
    return top;
}

} // namespace wf
