/*
 * Runs the event's life cycle on top of one saved record: it renews the record for each new cycle,
 * deals rows, judges attempts, and keeps the elixir and the rewards owed. Initialize loads the
 * config and sets the state, and returning to the foreground checks the cycle again. StartEvent
 * deals the first row, ProcessAttempt confirms slots, and a solved row leads either to the next
 * stage or to completion. Nearly all state lives in the record, so the screens read it back
 * through the accessors here.
 */
#include "events/progression/meow_chef/meow_chef_manager.h"

#include "core/data/config.h"
#include "core/def.h"
#include "core/main.h"
#include "core/schedule/calendar.h"
#include "core/stage/stage_data.h"
#include "engine/render/screen.h"
#include "events/progression/meow_chef/ui_popup_meow_chef.h"
#include "monetize/analytics/event_manager.h"
#include "save/prefs.h"
#include "save/records/guide_prefs.h"
#include "ui/rewards/item_util.h"
#include "ui/screens/annoy_manager.h"

namespace wf {
namespace {

// The pointer leads into the schedule config, which keeps ownership. Null means that there is no
// schedule or that it has no entry for this event, and callers then use their own fallbacks.
const ContentScheduleEntry* Entry() {
    const ContentsScheduleConfigSO* schedule = ContentManager::ScheduleConfig();
    return schedule && schedule->MeowChef.Entry ? &*schedule->MeowChef.Entry : nullptr;
}

/// Every value as a decimal text.
EventParams Parameters(std::initializer_list<std::pair<const char*, int>> values) {
    EventParams parameters;
    for (const auto& [key, value] : values)
        parameters.emplace_back(key, std::to_string(value));
    return parameters;
}

void ReportToBoth(std::string_view name, const EventParams& parameters) {
    Main::Event().SendFirebaseEvent(name, parameters);
    Main::Event().SendEvent(name, parameters);
}

} // namespace

MeowChefPrefs& MeowChefManager::Record() const {
    return Prefs::Get<MeowChefPrefs>();
}

// The base class goes first; if it fails, neither the config nor the record is touched.
bool MeowChefManager::Initialize() {
    if (!ContentManager::Initialize())
        return false;
    _config = Config::Load<MeowChefConfigSO>("MeowChefConfig");
    ConfigureAndRenewCycle();
    return true;
}

void MeowChefManager::OnForeground() {
    ConfigureAndRenewCycle();
}

// Runs at start-up and at each return to the foreground, so it must do no harm when repeated
// within a cycle. The timer is set up first, then an outdated record is cleared, and last the
// state is brought into line with what the record now holds.
void MeowChefManager::ConfigureAndRenewCycle() {
    const ContentScheduleEntry* entry = Entry();
    _timer.Configure(entry ? std::optional(*entry) : std::nullopt);
    _timer.Initialize();

    MeowChefPrefs& record = Record();
    // The comparison is strict: once the cycle's start has been stored, later calls in the same
    // cycle find it equal and leave progress alone. Elixir left from an earlier cycle is cleared
    // with the rest.
    if (const int64_t cycleStart = ComputeCycleStartUtc(); record.LastStartTime.Value() < cycleStart) {
        record.SetIsEventCompleted(false);
        record.SetIsEndDismissed(false);
        record.State.SetValue(MeowChefState::None);
        record.CurrentStageIndex.SetValue(0);
        record.AttemptCount.SetValue(0);
        record.Elixir.SetValue(0);
        record.SetCurrentPuzzle({}, {});
        record.LastStartTime.SetValue(cycleStart);
    }
    // A locked event is forced to None and a completed one to Completed. Otherwise only None
    // becomes Ready, so a row in play stays in play.
    if (!IsContentUnlocked())
        record.State.SetValue(MeowChefState::None);
    else if (record.IsEventCompleted())
        record.State.SetValue(MeowChefState::Completed);
    else if (record.State.Value() == MeowChefState::None)
        record.State.SetValue(MeowChefState::Ready);
}

int64_t MeowChefManager::ComputeCycleStartUtc() const {
    const ContentScheduleEntry* entry = Entry();
    return CycleStartUtc(DateTime::UtcNow(), entry ? entry->ActiveDays : DayFlag::Monday,
                         entry ? entry->ResetHourUTC : 8);
}

// The cycle begins on the first active day counted from Monday, with Sunday as the fallback. With
// Friday to Sunday active and a slot date on a Sunday, the loop steps back two days to Friday, and
// the reset hour is then added.
int64_t MeowChefManager::CycleStartUtc(DateTime now, DayFlag activeDays, int resetHour) {
    DayOfWeek cycleDay = DayOfWeek::Sunday;
    for (const DayOfWeek day : {DayOfWeek::Monday, DayOfWeek::Tuesday, DayOfWeek::Wednesday, DayOfWeek::Thursday,
                                DayOfWeek::Friday, DayOfWeek::Saturday}) {
        if (HasFlag(activeDays, Calendar::DayOfWeekToFlag(day))) {
            cycleDay = day;
            break;
        }
    }
    DateTime day = Calendar::SlotDate(now, resetHour);
    // Any weekday is at most six steps back, so the bound of seven is never what ends the search.
    for (int steps = 0; steps < 7 && day.Weekday() != cycleDay; ++steps)
        day = day.AddDays(-1);
    return day.AddHours(resetHour).ToUnixSeconds();
}

// The popup is queued only until the guide is marked as seen; after that the player opens the
// event from the lobby.
void MeowChefManager::EnqueueAnnoying() {
    if (ShouldShowInLobby() && IsScheduleActive() && !Prefs::Get<GuidePrefs>().GetGuide(Def::GUIDE_NAME_MEOWCHEF))
        Main::Annoy().EnqueuePopup<UI_Popup_MeowChef>();
}

// While the schedule runs, the icon shows unless the ended event has been dismissed with no elixir
// left. After the schedule it shows only to those who took part, until they have dismissed the end
// and hold no elixir.
bool MeowChefManager::ShouldShowInLobby() const {
    if (!IsContentUnlocked())
        return false;
    if (IsScheduleActive())
        return !IsHiddenAfterEndDismissed();
    return HasParticipated() && (!Record().IsEndDismissed() || Elixir() > 0);
}

MeowChefState MeowChefManager::State() const {
    return Record().State.Value();
}

// Both are asked because ConfigureAndRenewCycle sets the state to None when the content is locked,
// while the completed flag stays in the record.
bool MeowChefManager::IsCompleted() const {
    return State() == MeowChefState::Completed || Record().IsEventCompleted();
}

bool MeowChefManager::IsEndedNoElixir() const {
    return HasParticipated() && Elixir() <= 0 && (IsCompleted() || !IsScheduleActive());
}

bool MeowChefManager::IsHiddenAfterEndDismissed() const {
    return IsEndedNoElixir() && Record().IsEndDismissed();
}

int MeowChefManager::Elixir() const {
    return Record().Elixir.Value();
}

uint8_t MeowChefManager::CurrentStageIndex() const {
    return Record().CurrentStageIndex.Value();
}

int MeowChefManager::CurrentSlotCount() const {
    return Record().CurrentSlotCount();
}

const std::vector<int>& MeowChefManager::CurrentSolution() const {
    return Record().CurrentSolution();
}

const std::vector<int>& MeowChefManager::CurrentWaitingArea() const {
    return Record().CurrentWaitingArea();
}

const std::vector<int>& MeowChefManager::ConfirmedColors() const {
    return Record().ConfirmedColors();
}

const std::vector<int>& MeowChefManager::LastWrongColors() const {
    return Record().LastWrongColors();
}

const std::vector<MeowChefAttemptEntry>& MeowChefManager::AttemptHistory() const {
    return Record().AttemptHistory();
}

MeowChefColor MeowChefManager::GetSolutionColor(int slot) const {
    return Record().GetSolutionColor(slot);
}

std::string MeowChefManager::GetRemainTimeText() const {
    return _timer.GetRemainingTime();
}

std::optional<std::vector<CollectorItem>> MeowChefManager::GetStageReward(uint8_t stage) const {
    return _config ? _config->GetStageReward(stage) : std::nullopt;
}

std::optional<std::vector<CollectorItem>> MeowChefManager::GetFinalRewards() const {
    if (!_config)
        return std::nullopt;
    return _config->FinalRewardContainer.GetFinalRewards();
}

bool MeowChefManager::IsFinalRewardClaimed() const {
    return Record().IsFinalRewardClaimed();
}

// Does nothing for an event completed or already in play, so a repeated call cannot reset
// progress. Elixir in hand is kept: a player with 2 stays at 2, and one with 0 gets the starting
// amount. The stage index must be set before the puzzle is dealt, because the slot count depends
// on it.
void MeowChefManager::StartEvent() {
    if (!_config || Record().IsEventCompleted() || IsPlaying())
        return;
    MeowChefPrefs& record = Record();
    if (record.Elixir.Value() <= 0)
        record.Elixir.SetValue(_config->StartingElixir);
    record.CurrentStageIndex.SetValue(0);
    GenerateNewPuzzleForCurrentStage();
    record.State.SetValue(MeowChefState::Playing);
    ReportToBoth("bpw_meowchef_start", Parameters({{"stage_count", _config->TotalStages}}));
}

void MeowChefManager::GenerateNewPuzzleForCurrentStage() {
    if (!_config)
        return;
    MeowChefPrefs& record = Record();
    const int slots = _config->GetSlotCount(record.CurrentStageIndex.Value());
    // Seeded from the game's generator only when first needed, so that the hidden game draws nothing from it
    // until it is played.
    if (!_random)
        _random.emplace(Random::Game().Next());
    const MeowChefPuzzleGenerator::Puzzle puzzle =
        MeowChefPuzzleGenerator::Generate(slots, MeowChefPuzzleGenerator::DefaultColorPool(), *_random);
    record.SetCurrentPuzzle(puzzle.Solution, puzzle.WaitingArea);
    record.AttemptCount.SetValue(0);
}

// An arrangement of the wrong length gives an empty result and is not counted as an attempt.
// Otherwise each open slot is either confirmed or noted as wrong. With four slots, one already
// confirmed and two newly right, K is 2 and WrongSlotIndices holds the remaining slot.
MeowChefAttemptResult MeowChefManager::ProcessAttempt(const std::vector<MeowChefColor>& arrangement) {
    MeowChefPrefs& record = Record();
    const int slots = record.CurrentSlotCount();
    if (!_config || slots == 0 || static_cast<int>(arrangement.size()) != slots)
        return {};
    record.AttemptCount.Add(1);

    MeowChefAttemptResult result;
    for (int slot = 0; slot < slots; ++slot) {
        // Slots confirmed by earlier attempts are passed over, so they are not counted in K again
        // and cannot be undone.
        if (record.GetConfirmedColor(slot) != MeowChefColor::None)
            continue;
        if (arrangement[slot] == record.GetSolutionColor(slot)) {
            record.SetConfirmedColor(slot, arrangement[slot]);
            ++result.K;
        } else {
            record.SetLastWrongColor(slot, arrangement[slot]);
            result.WrongSlotIndices.push_back(slot);
        }
    }
    // The snapshots and the report are taken before the advance, which replaces the puzzle and
    // resets the attempt count. Read afterwards, the record would describe the next row and not
    // the one just judged.
    result.StageCleared = record.IsAllConfirmed();
    result.ConfirmedSnapshot = record.ConfirmedColors();
    result.LastWrongSnapshot = record.LastWrongColors();
    ReportToBoth("bpw_meowchef_attempt", Parameters({{"stage", record.CurrentStageIndex.Value()},
                                                     {"attempt", record.AttemptCount.Value()},
                                                     {"k", result.K}}));
    if (result.StageCleared)
        AdvanceAfterSolvedRow();
    return result;
}

void MeowChefManager::AdvanceAfterSolvedRow() {
    MeowChefPrefs& record = Record();
    const uint8_t solved = record.CurrentStageIndex.Value();
    Main::Event().SendFirebaseEvent("bpw_meowchef_stage_clear", Parameters({{"stage", solved}}));
    _lastClearedStageIndex = solved;
    // The next row is saved with the reward still owed: taken from its page, or from the kitchen's next opening.
    record.UnclaimedStageReward.SetValue(solved);
    // Stages count from zero: with 15 stages, solving index 13 leads on to 14, and solving 14
    // gives 15 < 15, which is false, so the event is completed.
    if (!_config || solved + 1 < _config->TotalStages) {
        record.CurrentStageIndex.SetValue(solved + 1);
        GenerateNewPuzzleForCurrentStage();
        return;
    }
    record.SetIsEventCompleted(true);
    record.State.SetValue(MeowChefState::Completed);
    ReportToBoth("bpw_meowchef_event_clear", {});
}

void MeowChefManager::RecordAttempt(const std::vector<MeowChefColor>& arrangement) {
    Record().RecordAttempt(arrangement);
}

// An amount of zero or less succeeds and takes nothing. If the player holds too little, nothing is
// taken either: the cost is paid in full or not at all.
bool MeowChefManager::ConsumeElixir(int amount) {
    if (amount <= 0)
        return true;
    if (Elixir() < amount)
        return false;
    Record().Elixir.Add(-amount);
    return true;
}

void MeowChefManager::AddElixir(int amount) {
    if (amount > 0)
        Record().Elixir.Add(amount);
}

void MeowChefManager::DiscardRemainingElixir() {
    Record().Elixir.SetValue(0);
}

void MeowChefManager::DismissEnd() {
    Record().SetIsEndDismissed(true);
}

// Main stages pay elixir only while the event is unlocked and not completed; the player need not
// have started it.
void MeowChefManager::OnMainStageClear(const StageData& stage) {
    if (!IsContentUnlocked() || IsCompleted() || !_config)
        return;
    AddElixir(_config->GetElixirReward(stage.Difficulty));
}

// Zero is a real stage, so a negative number stands for nothing owed; OnStageRewardTaken writes
// -1.
std::optional<uint8_t> MeowChefManager::UnclaimedStageReward() const {
    const int stage = Record().UnclaimedStageReward.Value();
    return stage >= 0 ? std::optional<uint8_t>(static_cast<uint8_t>(stage)) : std::nullopt;
}

void MeowChefManager::OnStageRewardTaken() {
    Record().UnclaimedStageReward.SetValue(-1);
}

// Only queues the items. The mark of a reward still owed is not cleared here but by
// OnStageRewardTaken, so the caller has to see to both.
void MeowChefManager::ClaimStageReward(uint8_t stage) {
    for (const CollectorItem& item : GetStageReward(stage).value_or(std::vector<CollectorItem>{}))
        if (item.Amount != 0)
            Main::Annoy().EnqueueItem(item.Type, item.Amount);
}

// Pays at most once, guarded by the claimed mark. When there are no rewards to give, the mark is
// left unset, so a later call can still pay.
void MeowChefManager::ClaimFinalReward() {
    if (!IsCompleted() || IsFinalRewardClaimed())
        return;
    const std::optional<std::vector<CollectorItem>> rewards = GetFinalRewards();
    if (!rewards || rewards->empty())
        return;
    // The reward is written before the mark that it was paid, so that a save cut short cannot lose it.
    for (const CollectorItem& item : *rewards)
        ItemUtil::SaveWithItemsData(item, Screen::Bounds().Center());
    Record().SetIsFinalRewardClaimed(true);
}

} // namespace wf
