// The endless league, for players who have cleared every stage. The lobby's start button then plays a random earlier
// stage in the arena, and each arena clear earns medals by the stage's difficulty: 1, 3 or 5. The medals rank the
// player among nineteen simulated opponents over a period of two weeks; the opponents mirror top players of the
// leaderboard's pool, whose medals follow from the clock. A period's result is seen and paid at the next start after
// it ended.
#pragma once

#include "core/manager.h"
#include "save/records/profile_types.h"

#include <string>
#include <vector>

namespace wf {

enum class Difficulty;

/// One row of the league's ranking. Never saved.
struct EndlessLeagueRankData {
    std::string PlayerName;
    /// Arena stages cleared, for the player; medals, for an opponent.
    int Score = 0;
    int MedalCount = 0;
    int Rank = 0;
    ProfileAvatarType AvatarType = ProfileAvatarType::Avatar_Empty;
    ProfileFrameType FrameType = ProfileFrameType::Frame_None;
    bool IsMe = false;
};

class EndlessLeagueManager final : public ContentManager {
public:
    static constexpr int WEEKLY_DUMMY_COUNT = 19;

    /// Every authored stage is cleared.
    bool IsContentUnlocked() const override;
    bool Initialize() override;

    /// One of the later stages that the player has cleared, and not one that introduces a gimmick.
    int GetRandomStageIndex() const;
    void OnArenaClear();
    void OnArenaFail() {}

    /// The present period, the pool's medals brought up to now.
    std::vector<EndlessLeagueRankData> GetRankingList();
    /// The period that ended, as it stood at its end.
    std::vector<EndlessLeagueRankData> GetResultRankingList() const;
    int GetMyRank();

    static int RankReward(int rank);
    static int GetMedalReward(Difficulty difficulty);
    std::string GetRemainWeeklyResetTime() const;
    /// Takes the coins of the last period; the caller grants them. False when there are none.
    bool CheckAndClaimPendingReward(int& amount, int& rank);
    /// A new period with new opponents, after the last one's result was seen.
    void StartNewWeeklyCycle();
    void SetLastActiveTime();
    /// 0 until the league is initialised.
    int64_t CurrentPeriodStartTime() const { return _currentPeriodStartTime; }
    int64_t CurrentPeriodEndTime() const { return _currentPeriodEndTime; }

private:
    void UpdatePeriodVariables();
    void HandleOfflineAndReset();
    void CheckWeeklyReset();
    void SnapshotAndFinalize();
    void InitializeWeeklyGroup();
    std::vector<EndlessLeagueRankData> Ranked(std::vector<EndlessLeagueRankData> rows) const;
    EndlessLeagueRankData MyRow() const;

    int64_t _currentPeriodStartTime = 0;
    int64_t _currentPeriodEndTime = 0;
};

} // namespace wf
