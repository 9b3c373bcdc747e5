// The lucky pass: a season pass of one calendar month, on a season clock that runs 8 hours behind UTC, so that every
// season starts on the 1st at 08:00 UTC. Each month has its theme (LuckyPassType). From stage 20 on, once the guide
// popup has introduced it, every cleared stage brings keys (1, 3 or 5 by difficulty) that complete the levels one
// after another; each completed level frees a reward for everybody and a premium one for those who bought the month's
// golden ticket. Past the last level, keys fill a bonus bank of coins that the premium pays out at the season's end.
// At the first lobby visit of a new season the reveal popup hands over what the player left unclaimed, and the pass
// starts over.
#pragma once

#include "collection/lucky_pass/lucky_pass_data.h"
#include "core/enums/reward_enums.h"
#include "core/manager.h"
#include "core/stage/stage_enums.h"
#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/routine/task.h"
#include "platform/delivery/asset_delivery.h"

#include <map>
#include <optional>

namespace wf {

class GuidePrefs;
class LuckyPassPrefs;
class PlayPrefs;
struct Sprite;
struct StageData;

class LuckyPassManager final : public ContentManager {
public:
    /// Load attempts for one theme, with waits of 1, 2, 4 and 8 seconds between them.
    static constexpr int MAX_LOAD_RETRY = 5;
    static constexpr float RETRY_BASE_DELAY = 1.0f;
    static constexpr int SEASON_RESET_HOUR_UTC = 8;
    /// The pass opens to players past this stage.
    static constexpr int kUnlockStage = 20;
    /// The bonus bank's bar is full here.
    static constexpr int kBonusBankBar = 10000;

    /// After a theme and all its pictures have loaded.
    Event<> OnLuckyResourceLoaded;

    bool Initialize() override;
    void OnForeground() override;
    void EnqueueAnnoying() override;

    // ---- The month and its theme. Each of these reads looks at the month first.

    wf::LuckyPassType LuckyPassType();
    const LuckyPassDataTableSO* LuckyPassDataTable();
    /// Null until a theme has loaded.
    const LuckyPassResurceSO* LuckyPassResurce();
    bool IsResourceLoaded() const { return _isResourceLoaded; }
    /// A picture of the loaded theme; null for none.
    const Sprite* GetSprite(const SpriteReference& reference) const;

    /// Starts loading the month's theme, without waiting.
    void LoadResourceSO();
    /// Loads the month's theme, or the plain "LuckyPass" one when the month's cannot be had; false when neither can.
    Task<bool> LoadResourceSOAsync();
    /// Lets the theme and its pictures go. Pictures already on the screen stay as they are.
    void ReleaseCachedResources();

    // ---- The screens

    static LuckyPassUIVersion CurrentUIVersion() { return LuckyPassSeasonSchedule::CurrentVersion(); }
    static std::string_view PanelPrefabName();
    static std::string_view ItemPrefabName();

    // ---- The levels

    LuckyPassPrefs& Record() const { return *_luckyPassPrefs; }
    /// The highest level key of the table in force.
    uint8_t GetMaxLevel() const;
    /// From the moment the last level is being worked on.
    bool IsMaxLevel() const;
    /// Whether the player has come far enough to be offered the pass.
    bool ValidateStageLevel() const;
    std::vector<CollectorItem> GetResolvedReward(const LuckyPassData& data, bool isPremium);
    /// Gives avatars and frames without a group the group of the pass.
    static std::vector<CollectorItem> ResolveProfileRewards(std::vector<CollectorItem> source,
                                                            wf::LuckyPassType passType);

    /// Credits a cleared stage; the stage counter has moved on already.
    void ValidateLuckyPassProcess(const StageData& stageData);
    /// Completes the levels that the keys gathered so far pay for.
    void CheckAndProcessLevelUp();
    /// With the premium, pays the bonus bank's coins, flying from there.
    void GetBonusStoredPoint(Vec2 position);
    /// Starts the pass over.
    void ClearLuckyPassData();

    // ---- The season

    static wf::LuckyPassType GetPassTypeByMonth(int month);
    /// The season's clock: UTC minus 8 hours.
    static DateTime SeasonNowUtc();
    static double GetSecondsUntilNextMonth();
    /// "05d 12h"
    static std::string GetRemainTimerText();
    /// Whether the season of that moment is over: only a later month counts, so a clock set back starts nothing.
    static bool IsNewMonthStarted(int64_t lastResetTime);
    bool ValidateResetMonth() const;
    /// Whether a completed level of the season still holds a reward to claim.
    bool HasUnclaimedRewards() const;
    std::vector<CollectorItem> GetUnclaimedRewards(const LuckyPassDataTableSO& rewardTable) const;

private:
    void ValidateAndReloadIfMonthChanged();
    Task<bool> Load(int generation);
    Task<bool> TryLoadWithRetry(std::string key, int generation);
    Task<> PreloadAllSprites();
    void ProcessLevelUp(int requiredExp);
    void ProcessLuckyPassMax(const StageData* stageData);
    /// 1, 3 or 5 keys; none for a difficulty outside the three.
    static std::optional<int> PointsFor(Difficulty difficulty);
    const LuckyPassData* ActiveEntry(int level) const;

    bool _isResourceLoaded = false;
    std::optional<LuckyPassDataTableSO> _luckyPassDataTable;
    /// The type of the month the theme was chosen for. A fallback theme holds until the month changes.
    wf::LuckyPassType _monthType = wf::LuckyPassType::LuckyPass;
    AssetHandle _resourceHandle;
    std::optional<LuckyPassResurceSO> _luckyPassResurce;
    LuckyPassPrefs* _luckyPassPrefs = nullptr;
    PlayPrefs* _playerPrefs = nullptr;
    GuidePrefs* _guidePrefs = nullptr;
    std::map<SpriteReference, const Sprite*> _spriteCache;
    std::vector<AssetHandle> _spriteHandles;
    /// The load under way, if any; a release ends it by moving the generation on.
    Task<bool> _loading;
    int _loadGeneration = 0;
};

} // namespace wf
