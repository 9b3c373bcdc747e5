// The leaderboards: a pool of 20,000 simulated players for the World and Country views, and the weekly race against
// nine simulated opponents ("dummies").
//
// The pool is made afresh at every start from fixed seeds, so the same players with the same names and growth climb
// in every launch. Nothing of it is saved or ticked: a pool player's stage follows from the hours since the week
// began, and falls back to where it started when a new week begins; its endless-league medals follow from the hours
// since the league's period began. The weekly opponents are saved, and move on only at a start, by the time that has
// passed since the player was last seen.
#pragma once

#include "core/enums/content_enums.h"
#include "core/manager.h"
#include "events/competitive/leaderboard/leaderboard_data.h"

#include <string>
#include <vector>

namespace wf {

class Random;

class LeaderboardManager final : public ContentManager {
public:
    static constexpr int TOTAL_VIRTUAL_POOL_COUNT = 20000;
    /// The pool's first thousand stand at the last stage from the start.
    static constexpr int TOP_BOT_COUNT = 1000;
    static constexpr int GLOBAL_DISPLAY_COUNT = 1000;
    static constexpr int WEEKLY_DUMMY_COUNT = 9;
    static constexpr int SIMULATE_INTERVAL = 300;
    static constexpr int JOIN_STAGE = 40;

    bool Initialize() override;
    /// Queues the guide for a player who has reached the leaderboard and not yet seen it.
    void EnqueueAnnoying() override;

    // ---- The week
    /// A cleared stage, arena stages too, before the player's stage moves on.
    void GameClear();
    bool IsJoined() const;
    /// Weekly, World or Country; a copy of the rows, ranked.
    std::vector<LeaderboardData> GetListData(LeaderboardType type);
    std::vector<LeaderboardData> GetWeeklyList();
    LeaderboardData GetMyData(LeaderboardType type);
    static int RankReward(int rank);
    std::string GetRemainWeeklyResetTime() const;
    /// Takes the coins of the last week; the caller grants them. False when there are none.
    bool CheckAndClaimPendingReward(int& amount, int& rank);
    /// A new week with nine new opponents, after the last one's result was seen.
    void StartNewWeeklyCycle();
    void SetLastActiveTime();
    int64_t CurrentPeriodStartTime() const { return _currentPeriodStartTime; }
    int64_t CurrentPeriodEndTime() const { return _currentPeriodEndTime; }

    // ---- The pool
    void GenerateMasterPool();
    void UpdateMasterPoolStages();
    void UpdateMasterPoolMedals();
    void RefreshMasterPool();
    /// Up to `count` random pool players at the last stage, of one country or (for a negative code) of any.
    std::vector<LeaderboardData> GetMaxStageBotProfiles(int count, int countryCode);
    /// As last computed; 0 for an id that no pool player has.
    int GetBotMedalCount(std::string_view botUserId) const;
    /// What one of the top thousand earns in so many hours, for closing a league period.
    int CalculateBotMedalsForDuration(std::string_view botUserId, float elapsedHours) const;
    const std::vector<LeaderboardData>& MasterPool() const { return _masterPool; }
    int MaxStage() const { return _maxStage; }

    // ---- The looks that simulated players may wear: none that is only sold outside its sale window.
    static ProfileAvatarType GetRandomAvailableAvatar(Random& random);
    static ProfileFrameType GetRandomAvailableFrame(Random& random);

    // ---- The formulas
    int ComputeCurrentStage(float initialStage, float growthRate, float elapsedHours) const;
    static float GetMedalActivityRate(float ratio);
    static float GetBotVariation(std::string_view userId);
    static float GetDailyActivityMultiplier(int botHash, int dayIndex);
    static int ComputeMedalsWithDailyVariation(int botHash, float baseRatePerHour, float elapsedHours);
    /// Of the id's UTF-16 units; the same in every launch.
    static int HashUserId(std::string_view userId);

private:
    void UpdatePeriodVariables();
    void HandleOfflineAndReset();
    void SimulateTimeRange(int64_t start, int64_t end, bool isCatchUp);
    void CheckWeeklyReset();
    void InitializeWeeklyGroup();
    std::vector<LeaderboardData>& GetFilteredMasterList(bool isWorld);
    LeaderboardData MyPoolRow() const;
    float HoursSince(int64_t start) const;
    /// The pool's players at the last stage, in the order of their ids, from which their activity follows.
    float BaseMedalRate(int indexInOrder, int count, int hash) const;
    void ForgetLists();

    std::vector<LeaderboardData> _masterPool;
    /// Indices into the pool of the top thousand, in the order of their ids.
    std::vector<int> _topBotOrder;
    int _maxStage = 0;
    /// The last fifty stages, which the pool's players climb five times slower.
    int _hellZoneStart = 1;
    int _myCountryCode = COUNTRY_EN;
    std::vector<LeaderboardData> _cachedWorldData;
    std::vector<LeaderboardData> _cachedCountryData;
    std::vector<LeaderboardData> _cachedWeeklyList;
    int64_t _currentPeriodStartTime = 0;
    int64_t _currentPeriodEndTime = 0;
};

} // namespace wf
