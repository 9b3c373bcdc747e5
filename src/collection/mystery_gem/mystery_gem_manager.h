// The mystery gem hunt. Each gem stage of the data asks four missions of the player; which four depends on the day
// (one layout from Monday to Thursday, another from Friday to Sunday). Whatever the player does counts towards every
// gem stage at once, and a stage whose four missions are done has its gem. The rewards are then collected in stage
// order. All starts over with each run of the event's theme ("concept"), and a player takes part from stage 100 on,
// once the panel has shown its how-to page.
#pragma once

#include "core/enums/content_enums.h"
#include "core/enums/reward_enums.h"
#include "core/manager.h"
#include "core/schedule/bi_weekly_cooldown_timer.h"
#include "engine/base/event.h"

#include <array>
#include <optional>
#include <vector>

namespace wf {

class GuidePrefs;
class MysteryGemPrefs;
class PlayPrefs;

struct MysteryGemStageData {
    MysteryGemType GemType = MysteryGemType::Orange;
    /// One for each mission slot.
    std::vector<int> TargetCount;
    /// Stands for TargetCount from Friday to Sunday when it has all four.
    std::vector<int> TargetCountWeekend;
    std::vector<CollectorItem> rewardItems;
};

/// "Dat" for data: the config file's own spelling.
struct MysteryGemDatTableSO {
    /// In play order.
    std::vector<MysteryGemStageData> Stages;
};

class MysteryGemManager final : public ContentManager {
public:
    using MissionLayout = std::array<MysteryGemMissionType, 4>;
    static constexpr int kUnlockStage = 100;
    static constexpr MissionLayout WeekdayMissions = {
        MysteryGemMissionType::SuperHardClear, MysteryGemMissionType::CurrencyCollect,
        MysteryGemMissionType::MetaFishFeed, MysteryGemMissionType::SkyCatsleFloor};
    static constexpr MissionLayout WeekendMissions = {
        MysteryGemMissionType::SuperHardClear, MysteryGemMissionType::CardCollect,
        MysteryGemMissionType::SkyCatsleFloor, MysteryGemMissionType::CurrencyCollect};

    /// After every change of progress, stage or run.
    Event<> OnDataUpdated;

    bool Initialize() override;
    void OnForeground() override { UpdateConceptResetTimer(); }
    void EnqueueAnnoying() override;

    /// Counts what the player did towards the mission of that type in today's layout, in every gem stage.
    void AddMissionCount(MysteryGemMissionType missionType, int value);

    bool IsParticipated() const;
    bool IsCurrentStageClear() const;
    /// How many of the stage's four missions are done.
    int GetGemProgress(int stageIndex) const;
    std::vector<int> GetCurrentTargetCount(int stageIndex) const;
    MysteryGemType GetGemType(int stageIndex) const;
    int GetGemIndex(MysteryGemType gemType) const;
    const MissionLayout& GetCurrentMissionLayout() const;
    MysteryGemMissionType GetMissionTypeAtSlot(int slotIndex) const;
    /// -1 when today's layout has no such mission.
    int GetSlotIndex(MysteryGemMissionType missionType) const;
    /// Friday to Sunday, by the event's day, which starts at its reset hour.
    bool IsWeekend() const;
    void CheckGemCollection(int stageIndex);
    /// After the present stage's reward was granted.
    void ProceedToNextStage();
    std::string GetRemainTimeText();
    std::string CurrentConcept() const;
    int StageCount() const { return _table ? static_cast<int>(_table->Stages.size()) : 0; }

    const MysteryGemDatTableSO* Table() const { return _table ? &*_table : nullptr; }
    MysteryGemPrefs& Record() const { return *_mysteryGemPrefs; }

private:
    void UpdateConceptResetTimer();
    void InitPrefsIfNeeded();
    const MysteryGemStageData* StageAt(int stageIndex) const;

    std::optional<MysteryGemDatTableSO> _table;
    MysteryGemPrefs* _mysteryGemPrefs = nullptr;
    PlayPrefs* _playPrefs = nullptr;
    GuidePrefs* _guidePrefs = nullptr;
    int64_t _currentPeriodStartTime = 0;
    int64_t _currentPeriodEndTime = 0;
    BiWeeklyCooldownTimer _scheduleTimer;
};

void from_json(const Json& json, MysteryGemStageData& stage);
void from_json(const Json& json, MysteryGemDatTableSO& table);

} // namespace wf
