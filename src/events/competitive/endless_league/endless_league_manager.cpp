/*
 * Runs the league in periods of fixed length, with the player set against nineteen dummies. A
 * period's end freezes the medal counts, the player's rank and the reward into the record and
 * marks the result unclaimed; StartNewWeeklyCycle then clears the progress, draws a new group and
 * marks it claimed. That claimed flag, together with the last reset time, decides whether a period
 * still has to be closed. The period bounds are plain members, so UpdatePeriodVariables must run
 * before anything that compares against them.
 */
#include "events/competitive/endless_league/endless_league_manager.h"

#include "core/data/data_manager.h"
#include "core/def.h"
#include "core/main.h"
#include "core/schedule/schedule_config.h"
#include "core/stage/stage_data.h"
#include "core/stage/stage_state.h"
#include "core/time/date_time.h"
#include "engine/base/random.h"
#include "events/competitive/leaderboard/leaderboard_manager.h"
#include "lobby/profile/profile_manager.h"
#include "platform/clock.h"
#include "save/prefs.h"
#include "save/records/events/endless_league_prefs.h"
#include "save/records/play_prefs.h"
#include "save/records/profile_prefs.h"
#include "ui/screens/annoy_manager.h"

#include <algorithm>
#include <cmath>

namespace wf {
namespace {

constexpr int64_t kSecondsPerDay = 24 * 3600;
/// Korean, Japanese and other names among the nineteen.
constexpr std::array kCountryCounts{std::pair{COUNTRY_KR, 2}, std::pair{COUNTRY_JP, 2}, std::pair{COUNTRY_EN, 15}};

EndlessLeaguePrefs& League() {
    return Prefs::Get<EndlessLeaguePrefs>();
}

int64_t Now() {
    return WallClock::UnixSeconds();
}

} // namespace

// Open once the player's next stage has no data, which means that the stages have run out. Stage 1
// or lower never counts, even if no data is found.
bool EndlessLeagueManager::IsContentUnlocked() const {
    const int next = Prefs::Get<PlayPrefs>().Stage.Value();
    return next > 1 && !Main::Data().GetStageData(next);
}

bool EndlessLeagueManager::Initialize() {
    if (!ContentManager::Initialize())
        return false;
    // The order matters: the two checks below compare with the period's start. A group is drawn
    // only if the record has none, so a restart keeps the same rivals.
    UpdatePeriodVariables();
    HandleOfflineAndReset();
    CheckWeeklyReset();
    if (League().WeeklyDummies().empty())
        InitializeWeeklyGroup();
    return true;
}

// Draws from the upper half of what the player has passed, leaving out the newest 100 stages. With
// 3000 stages, all cleared, last becomes 2900 and first 1450.
int EndlessLeagueManager::GetRandomStageIndex() const {
    constexpr int kFirstStage = 1001;
    constexpr int kNewestStagesSpared = 100;
    constexpr int kMaxDraws = 50;

    int last = std::max(Prefs::Get<PlayPrefs>().Stage.Value() - 1, 1);
    if (const int stages = Main::Data().GetMaxStageIndex(); stages > kNewestStagesSpared)
        last = std::min(last, stages - kNewestStagesSpared);
    const int first = std::max(last / 2, kFirstStage);
    for (int draws = 1;; ++draws) {
        const int stage = Random::Game().Range(first, last + 1);
        // Tutorial stages are drawn again, but the fiftieth draw is taken whatever it is, so the
        // loop always ends.
        if (!Def::IsGimmickTutorialStage(stage) || draws == kMaxDraws)
            return stage;
    }
}

// Periods are counted from a Monday, 2025-01-06, at the reset hour.
void EndlessLeagueManager::UpdatePeriodVariables() {
    const ContentsScheduleConfigSO* schedule = ScheduleConfig();
    // At least one day, since the length is a divisor below. Without a schedule the period is 14
    // days and resets at 12 UTC.
    const int days = schedule ? std::max(schedule->EndlessLeaguePeriodDays, 1) : 14;
    const int resetHour = schedule ? schedule->EndlessLeagueResetHourUTC : 12;
    const int64_t epoch = DateTime::FromDate(2025, 1, 6, resetHour).ToUnixSeconds();
    const int64_t length = days * kSecondsPerDay;
    // Floor rather than whole-number division, for a clock set before the epoch: 3 days before it
    // gives -1 and a period that has begun, where truncation would give 0 and a start still to
    // come.
    const int64_t periods = static_cast<int64_t>(std::floor(static_cast<double>(Now() - epoch) / length));
    _currentPeriodStartTime = epoch + periods * length;
    _currentPeriodEndTime = _currentPeriodStartTime + length;
}

// Notices that a period began since the player was last active. A stamp of 0 means none was ever
// stored and counts as no absence.
void EndlessLeagueManager::HandleOfflineAndReset() {
    EndlessLeaguePrefs& league = League();
    const int64_t lastActive = league.LastActiveTime.Value();
    if (lastActive != 0 && lastActive < _currentPeriodStartTime) {
        CheckWeeklyReset();
        // While a result waits, the stamp is the new period's start instead of the present; it is
        // then no longer older than the period, so the next call skips this branch.
        if (!league.IsClaimed())
            return league.LastActiveTime.SetValue(_currentPeriodStartTime);
    }
    league.LastActiveTime.SetValue(Now());
}

// Closes the old period once. On a first run there is nothing to close, so it only notes the
// period and counts it as claimed.
void EndlessLeagueManager::CheckWeeklyReset() {
    EndlessLeaguePrefs& league = League();
    if (league.LastResetTime.Value() == 0) {
        league.LastResetTime.SetValue(_currentPeriodStartTime);
        league.SetIsClaimed(true);
    } else if (league.LastResetTime.Value() < _currentPeriodStartTime && league.IsClaimed()) {
        SnapshotAndFinalize();
    }
}

// Freezes the result. LastResetTime is left alone here and moves on in StartNewWeeklyCycle.
void EndlessLeagueManager::SnapshotAndFinalize() {
    EndlessLeaguePrefs& league = League();
    // Longer than a period when the player was away for several.
    const float hours = static_cast<float>(_currentPeriodStartTime - league.LastResetTime.Value()) / 3600.0f;
    for (EndlessLeagueDummy& dummy : league.WeeklyDummies()) {
        dummy.FinalMedalCount =
            dummy.SourceBotId ? Main::Leaderboard().CalculateBotMedalsForDuration(*dummy.SourceBotId, hours) : 0;
    }
    // Ties go the player's way.
    const int ahead = static_cast<int>(std::ranges::count_if(league.WeeklyDummies(), [&](const EndlessLeagueDummy& d) {
        return d.FinalMedalCount > league.MedalCount.Value();
    }));
    league.LastRank.SetValue(ahead + 1);
    league.PendingRewardAmount.SetValue(RankReward(ahead + 1));
    league.SetIsClaimed(false);
}

// Draws nineteen dummies, country by country, from the bots at the top stage, and makes up the
// shortfall. If 11 bots come for the 15 places, 4 fillers are added.
void EndlessLeagueManager::InitializeWeeklyGroup() {
    std::vector<EndlessLeagueDummy> dummies;
    for (const auto& [country, count] : kCountryCounts) {
        const std::vector<LeaderboardData> bots = Main::Leaderboard().GetMaxStageBotProfiles(count, country);
        for (const LeaderboardData& bot : bots) {
            EndlessLeagueDummy& dummy = dummies.emplace_back();
            dummy.AvatarType = bot.AvatarType;
            dummy.FrameType = bot.FrameType;
            dummy.ProfileName = bot.PlayerName;
            dummy.UserId = Ranking::NewShortId();
            // The dummy gets a new id of its own; this one is the link through which its medals
            // are looked up. Fillers leave it unset and so count 0.
            dummy.SourceBotId = bot.UserId;
        }
        // Too few at the top: fillers, who never win a medal.
        const int missing = count - static_cast<int>(bots.size());
        if (missing <= 0)
            continue;
        const std::vector<std::string> names = Ranking::GetNamesByCountry(country, missing);
        for (int i = 0; i < missing; ++i) {
            EndlessLeagueDummy& dummy = dummies.emplace_back();
            dummy.AvatarType = Random::Game().Pick(EnumValues<ProfileAvatarType>());
            dummy.FrameType = ProfileRandom::GetRandomFrame();
            // Wraps round when fewer names come back than were asked for.
            dummy.ProfileName = names[i % names.size()];
            dummy.UserId = Ranking::NewShortId();
        }
    }
    // Without this the list would stay grouped by country, with each country's fillers after its
    // bots.
    Random::Game().Shuffle(dummies);
    League().SetWeeklyDummies(std::move(dummies));
}

// Adds the player's row, sorts by medals and then by name, and numbers the rows from 1. Equal
// counts still get different ranks, as the rank is the place in the list.
std::vector<EndlessLeagueRankData> EndlessLeagueManager::Ranked(std::vector<EndlessLeagueRankData> rows) const {
    rows.push_back(MyRow());
    std::ranges::stable_sort(rows, [](const EndlessLeagueRankData& a, const EndlessLeagueRankData& b) {
        return a.MedalCount != b.MedalCount ? a.MedalCount > b.MedalCount
                                            : Ranking::IsBefore(a.PlayerName, b.PlayerName);
    });
    for (size_t i = 0; i < rows.size(); ++i)
        rows[i].Rank = static_cast<int>(i) + 1;
    return rows;
}

EndlessLeagueRankData EndlessLeagueManager::MyRow() const {
    const EndlessLeaguePrefs& league = League();
    const ProfilePrefs& profile = Prefs::Get<ProfilePrefs>();
    return {.PlayerName = Prefs::Get<PlayPrefs>().ProfileName(),
            .Score = league.ArenaScore.Value(),
            .MedalCount = league.MedalCount.Value(),
            .AvatarType = profile.ProfileAvatarType.Value(),
            .FrameType = profile.ProfileFrameType.Value(),
            .IsMe = true};
}

// The standing at this moment: the pool is refreshed before the bots' counts are read.
std::vector<EndlessLeagueRankData> EndlessLeagueManager::GetRankingList() {
    LeaderboardManager& pool = Main::Leaderboard();
    pool.RefreshMasterPool();
    std::vector<EndlessLeagueRankData> rows;
    for (const EndlessLeagueDummy& dummy : League().WeeklyDummies()) {
        const int medals = dummy.SourceBotId ? pool.GetBotMedalCount(*dummy.SourceBotId) : 0;
        rows.push_back({.PlayerName = dummy.ProfileName,
                        .Score = medals,
                        .MedalCount = medals,
                        .AvatarType = dummy.AvatarType,
                        .FrameType = dummy.FrameType});
    }
    return Ranked(std::move(rows));
}

// The standing as SnapshotAndFinalize froze it, so it has to be read before StartNewWeeklyCycle
// replaces the group.
std::vector<EndlessLeagueRankData> EndlessLeagueManager::GetResultRankingList() const {
    std::vector<EndlessLeagueRankData> rows;
    for (const EndlessLeagueDummy& dummy : League().WeeklyDummies()) {
        rows.push_back({.PlayerName = dummy.ProfileName,
                        .Score = dummy.FinalMedalCount,
                        .MedalCount = dummy.FinalMedalCount,
                        .AvatarType = dummy.AvatarType,
                        .FrameType = dummy.FrameType});
    }
    return Ranked(std::move(rows));
}

// Builds the whole live list, pool refresh included, at each call.
int EndlessLeagueManager::GetMyRank() {
    const std::vector<EndlessLeagueRankData> rows = GetRankingList();
    const auto me = std::ranges::find_if(rows, &EndlessLeagueRankData::IsMe);
    return me == rows.end() ? static_cast<int>(rows.size()) : me->Rank;
}

// Counts one cleared arena stage, and does nothing while the league is locked. The high score is
// compared after the score has gone up, so a new best is stored at once.
void EndlessLeagueManager::OnArenaClear() {
    if (!IsContentUnlocked())
        return;
    EndlessLeaguePrefs& league = League();
    league.ArenaScore.Add(1);
    league.HighScore.SetValue(std::max(league.HighScore.Value(), league.ArenaScore.Value()));
    // With no current stage the clear counts as Normal, worth 1 medal.
    const Difficulty played = StageState::CurrentStage ? StageState::CurrentStage->Difficulty : Difficulty::Normal;
    const int medals = GetMedalReward(played);
    league.MedalCount.Add(medals);
    Main::Annoy().EnqueueItem(CollectorItemType::EndlessLeague, medals);
}

int EndlessLeagueManager::RankReward(int rank) {
    if (rank == 1)
        return 3000;
    if (rank == 2)
        return 2000;
    if (rank == 3)
        return 1000;
    // Ranks 4 to 10 get 250; rank 11 and lower get nothing, and so does a rank below 1.
    return rank >= 4 && rank <= 10 ? 250 : 0;
}

int EndlessLeagueManager::GetMedalReward(Difficulty difficulty) {
    switch (difficulty) {
    case Difficulty::Hard:
        return 3;
    case Difficulty::SuperHard:
        return 5;
    default:
        return 1;
    }
}

// Two units at most, rounded down: 100000 seconds read "01d 03h", 5000 read "01h 23m", and the
// last 59 seconds "00h 00m".
std::string EndlessLeagueManager::GetRemainWeeklyResetTime() const {
    const int64_t seconds = _currentPeriodEndTime - Now();
    if (seconds <= 0)
        return "00:00";
    const int64_t hours = seconds / 3600;
    if (hours >= 24)
        return fmt::format("{:02}d {:02}h", hours / 24, hours % 24);
    return fmt::format("{:02}h {:02}m", hours, seconds / 60 % 60);
}

// Hands the frozen reward out once: the amount is zeroed, so a second call returns false. Both
// outputs are written even then, so a rank without a reward can still be read.
bool EndlessLeagueManager::CheckAndClaimPendingReward(int& amount, int& rank) {
    EndlessLeaguePrefs& league = League();
    amount = league.PendingRewardAmount.Value();
    rank = league.LastRank.Value();
    if (amount <= 0)
        return false;
    league.PendingRewardAmount.SetValue(0);
    return true;
}

// Starts the player afresh in the current period.
void EndlessLeagueManager::StartNewWeeklyCycle() {
    EndlessLeaguePrefs& league = League();
    league.ResetWeeklyProgress();
    // Has to be the current start before the result counts as claimed, or CheckWeeklyReset would
    // close the old period again.
    league.LastResetTime.SetValue(_currentPeriodStartTime);
    InitializeWeeklyGroup();
    league.SetIsClaimed(true);
    league.LastActiveTime.SetValue(Now());
}

void EndlessLeagueManager::SetLastActiveTime() {
    League().LastActiveTime.SetValue(Now());
}

} // namespace wf
