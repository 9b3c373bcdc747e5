/*
 * Two sets of simulated players are kept here. The week's nine opponents are saved and gain points
 * by chance for the time that has passed; the large pool is rebuilt from fixed seeds at each
 * launch, and its stages and medals are computed from the clock. Initialize sets the week's
 * bounds, makes the pool, catches up on the time away and closes a week that has ended. While that
 * week's result is unclaimed, ordinary simulation rests until StartNewWeeklyCycle brings new
 * opponents. The lists are put together from these sets and the player's own records when asked
 * for.
 */
#include "events/competitive/leaderboard/leaderboard_manager.h"
#include "events/competitive/leaderboard/ui_leaderboard.h"

#include "core/data/data_manager.h"
#include "core/data/package_data.h"
#include "core/main.h"
#include "core/time/date_time.h"
#include "engine/base/random.h"
#include "events/competitive/endless_league/endless_league_manager.h"
#include "lobby/profile/profile_manager.h"
#include "platform/clock.h"
#include "save/prefs.h"
#include "save/records/events/endless_league_prefs.h"
#include "save/records/events/leaderboard_prefs.h"
#include "save/records/guide_prefs.h"
#include "save/records/play_prefs.h"
#include "save/records/profile_prefs.h"
#include "save/records/stat_prefs.h"
#include "ui/screens/annoy_manager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace wf {
namespace {

constexpr int64_t kSecondsPerDay = 24 * 3600;
constexpr int64_t kSecondsPerWeek = 7 * kSecondsPerDay;
constexpr char kGuide[] = "Leaderboard";
/// Korean, Japanese and other names among the week's nine.
constexpr std::array kCountryCounts{std::pair{COUNTRY_KR, 1}, std::pair{COUNTRY_JP, 1}, std::pair{COUNTRY_EN, 7}};
constexpr std::array kGrowthRates{0.05f, 0.05f, 0.05f, 0.03f, 0.03f, 0.03f, 0.03f, 0.01f, 0.01f};
// Drawn once for a whole simulated range, however many ticks it has.
constexpr float kLookChangeChance = 0.05f;
/// Up to this many ticks are drawn one by one; beyond, the count is drawn from the normal curve.
constexpr int kExactTicks = 100;
// 21.6, before the activity rate and the player's own variation scale it down or up.
constexpr float kMedalsPerHour = 12 * 1.8f;

LeaderboardPrefs& Week() {
    return Prefs::Get<LeaderboardPrefs>();
}

int64_t Now() {
    return WallClock::UnixSeconds();
}

struct AvailableLooks {
    std::vector<ProfileAvatarType> avatars;
    std::vector<ProfileFrameType> frames;
};

/// Whether a pack's look is sold at this moment; a look without dates is always there.
bool IsOutsideWindow(const ProfileMetadata& entry, DateTime now) {
    // The result is true when the look must be left out. A date that cannot be read leaves its
    // side of the window open.
    const std::optional<DateTime> start = DateTime::Parse(entry.StartDate);
    const std::optional<DateTime> end = DateTime::Parse(entry.EndDate);
    // An entry with a date of its own is judged by that alone. Without one, a look that is bought
    // takes the dates of its pack, and other looks are available.
    if (entry.StartDate.empty() && entry.EndDate.empty()) {
        if (entry.UnlockMethod != UnlockMethod::IAP)
            return false;
        const std::optional<PackageType> pack = ProfileExtensions::ToPackageType(entry.Group);
        const PackageDataTableSO* table =
            pack && Main::Data().HasPackageDataTables() ? Main::Data().GetPackageDataTable(*pack) : nullptr;
        // A look whose pack is unknown or has no table counts as available.
        if (!table)
            return false;
        const DateTime unset{};
        // Both end moments still belong to the window, and a date left at its default does not
        // limit it.
        return (table->StartDate != unset && now < table->StartDate) ||
               (table->EndDate != unset && now > table->EndDate);
    }
    return (start && now < *start) || (end && now > *end);
}

/// Made at first use and kept for the process.
AvailableLooks& Looks() {
    static AvailableLooks looks;
    // The lists are taken as finished only when both have entries; otherwise they are built again
    // at the next call.
    if (!looks.avatars.empty() && !looks.frames.empty())
        return looks;
    std::vector<ProfileAvatarType> blockedAvatars;
    std::vector<ProfileFrameType> blockedFrames;
    if (const ProfileDataSO* catalogue = Main::Profile().ProfileData()) {
        const DateTime now = DateTime::UtcNow();
        for (const ProfileMetadata& entry : catalogue->ProfileList) {
            if (IsOutsideWindow(entry, now)) {
                // One entry outside its window blocks its avatar and its frame, even if another
                // entry offers the same look.
                blockedAvatars.push_back(entry.AvatarType);
                blockedFrames.push_back(entry.FrameType);
            }
        }
    }
    looks = {};
    // Starts from the enum and not from the catalogue, so looks that the catalogue does not
    // mention are available too, and without a catalogue all but the empty values are.
    for (ProfileAvatarType avatar : EnumValues<ProfileAvatarType>()) {
        if (avatar != ProfileAvatarType::Avatar_Empty &&
            std::ranges::find(blockedAvatars, avatar) == blockedAvatars.end())
            looks.avatars.push_back(avatar);
    }
    for (ProfileFrameType frame : EnumValues<ProfileFrameType>()) {
        if (frame != ProfileFrameType::Frame_None && std::ranges::find(blockedFrames, frame) == blockedFrames.end())
            looks.frames.push_back(frame);
    }
    return looks;
}

// Plain text order, in which "V_10" comes before "V_2". The position in this order decides a pool
// player's medal rate, so changing it would change the medals.
bool IsByIdBefore(const LeaderboardData* a, const LeaderboardData* b) {
    return a->UserId < b->UserId;
}

} // namespace

bool LeaderboardManager::Initialize() {
    if (!ContentManager::Initialize())
        return false;
    _myCountryCode = Ranking::MyCountry();
    // Has to come first: the pool's stages are counted in hours from the start of this period, and
    // the catch-up compares the last active time with it.
    UpdatePeriodVariables();
    GenerateMasterPool();
    HandleOfflineAndReset();
    // Needed besides the call inside HandleOfflineAndReset, which is made only when the last
    // active time lies before this period. A new record gets its first reset time here.
    CheckWeeklyReset();
    if (Week().WeeklyDummies().empty())
        InitializeWeeklyGroup();
    return true;
}

void LeaderboardManager::EnqueueAnnoying() {
    if (!Prefs::Get<GuidePrefs>().GetGuide(kGuide) && IsJoined())
        Main::Annoy().EnqueuePanel<UI_Panel_Leaderboard_InfoPage>(true);
}

// ---- The week

void LeaderboardManager::UpdatePeriodVariables() {
    const int64_t now = Now();
    const DateTime today = DateTime::FromUnixSeconds(now).Date();
    // On a Wednesday, day 3, this steps back three days to reach Sunday at 12:00.
    const int64_t sundayNoon =
        today.AddHours(12).AddDays(-static_cast<int>(today.Weekday())).ToUnixSeconds(); // Sunday is day 0
    // On a Sunday at 11:00 the noon just found is still ahead, so the period is the one that began
    // a week earlier. At 12:00 exactly the new one begins.
    _currentPeriodStartTime = now < sundayNoon ? sundayNoon - kSecondsPerWeek : sundayNoon;
    _currentPeriodEndTime = _currentPeriodStartTime + kSecondsPerWeek;
}

void LeaderboardManager::HandleOfflineAndReset() {
    LeaderboardPrefs& week = Week();
    const int64_t lastActive = week.LastActiveTime.Value();
    const int64_t now = Now();
    // On a first start there is no time away to simulate; only the clock is set going.
    if (lastActive == 0)
        return week.LastActiveTime.SetValue(now);
    if (lastActive < _currentPeriodStartTime) {
        // The week ended while the player was away: the opponents finish it first.
        SimulateTimeRange(lastActive, _currentPeriodStartTime, true);
        // Rank and prize are fixed here, after the opponents have finished the week and before
        // anyone gains points for the new one. However many weeks went by, one result is made.
        CheckWeeklyReset();
        // The time is set to the start of the period, so that another launch before the claim does
        // not simulate the ended week a second time.
        if (!week.IsClaimed())
            return week.LastActiveTime.SetValue(_currentPeriodStartTime);
        SimulateTimeRange(_currentPeriodStartTime, now, false);
    } else {
        // The opponents must stay as the result shows them. The time passes without giving them
        // points.
        if (!week.IsClaimed())
            return week.LastActiveTime.SetValue(now);
        SimulateTimeRange(lastActive, now, false);
    }
    week.LastActiveTime.SetValue(now);
}

void LeaderboardManager::SimulateTimeRange(int64_t start, int64_t end, bool isCatchUp) {
    // An unclaimed result blocks ordinary simulation, but not the catch-up that finishes an old
    // week. An empty or backward range, as after the clock was set back, does nothing.
    if ((!Week().IsClaimed() && !isCatchUp) || end - start <= 0)
        return;
    // Whole ticks only; what is left of a begun tick gives nothing.
    const int ticks = static_cast<int>(static_cast<float>(end - start) / SIMULATE_INTERVAL);
    if (ticks < 1)
        return;
    Random& random = Random::Game();
    for (LeaderboardDummy& dummy : Week().WeeklyDummies()) {
        const float p = dummy.GrowthRate;
        int points = 0;
        if (ticks <= kExactTicks) {
            for (int i = 0; i < ticks; ++i)
                points += random.Value() < p;
        } else {
            // Box-Muller; the draws are below 1, so the logarithm is of a number above 0.
            const double u1 = random.Value();
            const double u2 = random.Value();
            const double z = std::sqrt(-2 * std::log(1 - u1)) * std::sin(2 * M_PI * (1 - u2));
            // For 400 ticks at 0.05 the mean is 20 and the deviation the root of 19, about 4.36. A
            // draw of z = 1 gives 24 points, and a very low draw that would go below zero is held
            // at 0.
            const double mean = static_cast<double>(p) * ticks;
            points = std::max(Ranking::RoundHalfEven(mean + z * std::sqrt(mean * (1 - p))), 0);
        }
        dummy.Score.Add(points);
        // An opponent that gained nothing keeps its look.
        if (points > 0 && random.Value() < kLookChangeChance) {
            dummy.AvatarType = GetRandomAvailableAvatar(random);
            dummy.FrameType = GetRandomAvailableFrame(random);
        }
    }
    // The opponents were changed in place, so the record is told once, after the last of them.
    Week().OnChanged();
}

void LeaderboardManager::CheckWeeklyReset() {
    LeaderboardPrefs& week = Week();
    // A record without a reset time joins the present period with nothing to claim.
    if (week.LastResetTime.Value() == 0) {
        week.LastResetTime.SetValue(_currentPeriodStartTime);
        week.SetIsClaimed(true);
        return;
    }
    // Nothing to close if this period is already the recorded one. If an earlier result still
    // waits, its rank and prize must not be overwritten.
    if (week.LastResetTime.Value() >= _currentPeriodStartTime || !week.IsClaimed())
        return;
    // Ties go the player's way.
    const int ahead = static_cast<int>(std::ranges::count_if(week.WeeklyDummies(), [&](const LeaderboardDummy& dummy) {
        return dummy.Score.Value() > week.MyScore.Value();
    }));
    // With 12 points against opponents on 15, 12 and 9, one is ahead, which makes rank 2 and a
    // prize of 500.
    week.LastRank.SetValue(ahead + 1);
    week.PendingRewardAmount.SetValue(RankReward(ahead + 1));
    if (ahead == 0)
        Prefs::Get<StatPrefs>().AddWCW();
    // This flag also keeps the week from being closed twice, since LastResetTime moves on only in
    // StartNewWeeklyCycle.
    week.SetIsClaimed(false);
}

void LeaderboardManager::InitializeWeeklyGroup() {
    Random& random = Random::Game();
    std::vector<LeaderboardDummy> dummies;
    for (const auto& [country, count] : kCountryCounts) {
        const std::vector<std::string> names = Ranking::GetNamesByCountry(country, count);
        for (int i = 0; i < count; ++i) {
            LeaderboardDummy& dummy = dummies.emplace_back();
            dummy.AvatarType = GetRandomAvailableAvatar(random);
            dummy.FrameType = GetRandomAvailableFrame(random);
            // A list with fewer names than opponents starts again from its first name. It has at
            // least one, as the loader falls back to "Player", so the remainder is never taken by
            // zero.
            dummy.ProfileName = names[i % names.size()];
            dummy.UserId = Ranking::NewShortId();
            const size_t made = dummies.size() - 1;
            dummy.GrowthRate = made < kGrowthRates.size() ? kGrowthRates[made] : 0.01f;
        }
    }
    // Must follow the loop, where country and growth rate go by position; afterwards the saved
    // order shows neither.
    random.Shuffle(dummies);
    Week().SetWeeklyDummies(std::move(dummies));
    _cachedWeeklyList.clear();
}

// Call this once the prize has been taken. Points count from this moment: the last active time
// becomes now, so the new opponents gain nothing for the part of the week that passed before the
// result was seen.
void LeaderboardManager::StartNewWeeklyCycle() {
    LeaderboardPrefs& week = Week();
    week.ResetWeeklyProgress();
    week.LastResetTime.SetValue(_currentPeriodStartTime);
    InitializeWeeklyGroup();
    week.SetIsClaimed(true);
    week.LastActiveTime.SetValue(Now());
    _cachedWeeklyList.clear();
}

// Amount and rank are filled in even when the answer is false, so a rank without a prize can still
// be shown. The amount is cleared at once and a second call finds nothing, but the week stays
// unclaimed until StartNewWeeklyCycle.
bool LeaderboardManager::CheckAndClaimPendingReward(int& amount, int& rank) {
    LeaderboardPrefs& week = Week();
    amount = week.PendingRewardAmount.Value();
    rank = week.LastRank.Value();
    if (amount <= 0)
        return false;
    week.PendingRewardAmount.SetValue(0);
    return true;
}

void LeaderboardManager::SetLastActiveTime() {
    Week().LastActiveTime.SetValue(Now());
}

// Clears before the joining stage earn no points.
void LeaderboardManager::GameClear() {
    if (!IsJoined())
        return;
    Week().MyScore.Add(1);
    ForgetLists();
}

bool LeaderboardManager::IsJoined() const {
    return Prefs::Get<PlayPrefs>().Stage.Value() >= JOIN_STAGE;
}

int LeaderboardManager::RankReward(int rank) {
    switch (rank) {
    case 1:
        return 1000;
    case 2:
        return 500;
    case 3:
        return 250;
    default:
        return 0;
    }
}

// 93600 seconds give "1d 02h", 3900 give "01h 05m", and the last minute reads "00h 00m". Past the
// end the text stays at zero until the period's bounds are worked out again.
std::string LeaderboardManager::GetRemainWeeklyResetTime() const {
    const int64_t seconds = _currentPeriodEndTime - Now();
    if (seconds <= 0)
        return "00:00:00";
    const int64_t hours = seconds / 3600;
    if (hours >= 24)
        return fmt::format("{}d {:02}h", hours / 24, hours % 24);
    return fmt::format("{:02}h {:02}m", hours, seconds / 60 % 60);
}

std::vector<LeaderboardData> LeaderboardManager::GetListData(LeaderboardType type) {
    switch (type) {
    case LeaderboardType::Weekly:
        return GetWeeklyList();
    case LeaderboardType::World:
    case LeaderboardType::Country:
        RefreshMasterPool();
        return GetFilteredMasterList(type == LeaderboardType::World);
    default:
        return {};
    }
}

std::vector<LeaderboardData> LeaderboardManager::GetWeeklyList() {
    std::vector<LeaderboardData> rows;
    for (const LeaderboardDummy& dummy : Week().WeeklyDummies()) {
        rows.push_back({.PlayerName = dummy.ProfileName,
                        .Stage = dummy.Score.Value(),
                        .AvatarType = dummy.AvatarType,
                        .FrameType = dummy.FrameType,
                        .UserId = dummy.UserId,
                        .CountryCode = _myCountryCode});
    }
    // The rank in this row is only provisional; the numbering after the sort replaces it.
    rows.push_back(GetMyData(LeaderboardType::Weekly));
    std::ranges::stable_sort(rows, [](const LeaderboardData& a, const LeaderboardData& b) {
        // Opponents' ids are hexadecimal digits and sort before "ME", so on equal points an
        // opponent stands above the player.
        return a.Stage != b.Stage ? a.Stage > b.Stage : Ranking::IsBefore(a.UserId, b.UserId);
    });
    for (size_t i = 0; i < rows.size(); ++i)
        rows[i].Rank = static_cast<int>(i) + 1;
    _cachedWeeklyList = rows;
    return rows;
}

LeaderboardData LeaderboardManager::GetMyData(LeaderboardType type) {
    const ProfilePrefs& profile = Prefs::Get<ProfilePrefs>();
    LeaderboardData me{.PlayerName = Prefs::Get<PlayPrefs>().ProfileName(),
                       .AvatarType = profile.ProfileAvatarType.Value(),
                       .FrameType = profile.ProfileFrameType.Value(),
                       .UserId = "ME",
                       .CountryCode = _myCountryCode,
                       .IsMe = true};
    if (type == LeaderboardType::Weekly) {
        me.Stage = Week().MyScore.Value();
        // Counts the rows that GetWeeklyList would place above the player, by the same rule but
        // without sorting. With 5 points against 7, 5 and 2 the player is third.
        me.Rank =
            1 + static_cast<int>(std::ranges::count_if(Week().WeeklyDummies(), [&](const LeaderboardDummy& dummy) {
                return dummy.Score.Value() > me.Stage ||
                       (dummy.Score.Value() == me.Stage && Ranking::IsBefore(dummy.UserId, me.UserId));
            }));
        return me;
    }
    // Other types get the profile alone, with rank 0.
    if (type != LeaderboardType::World && type != LeaderboardType::Country)
        return me;
    RefreshMasterPool();
    me = MyPoolRow();
    const bool isWorld = type == LeaderboardType::World;
    // In the World view the player is measured against the whole pool, not just the first
    // TOP_BOT_COUNT players that the list shows, so the rank can be a larger number than the list
    // has rows.
    me.Rank = 1 + static_cast<int>(std::ranges::count_if(_masterPool, [&](const LeaderboardData& bot) {
                  if (!isWorld && bot.CountryCode != _myCountryCode)
                      return false;
                  if (bot.Stage != me.Stage)
                      return bot.Stage > me.Stage;
                  if (bot.MedalCount != me.MedalCount)
                      return bot.MedalCount > me.MedalCount;
                  // "V_" ids sort after "ME", so a pool player equal in stage and medals does not
                  // push the player down.
                  return Ranking::IsBefore(bot.UserId, me.UserId);
              }));
    return me;
}

void LeaderboardManager::ForgetLists() {
    _cachedWeeklyList.clear();
    _cachedWorldData.clear();
    _cachedCountryData.clear();
}

// ---- The pool

void LeaderboardManager::GenerateMasterPool() {
    // Made once for the process; later calls leave the pool as it is.
    if (!_masterPool.empty())
        return;
    _maxStage = Main::Data().GetMaxStageIndex();
    // With 300 stages the slow zone starts at 250. With 51 or fewer it starts at 1.
    _hellZoneStart = std::max(_maxStage - 50, 1);
    std::array<std::vector<std::string>, 3> names;
    for (int country : {COUNTRY_KR, COUNTRY_JP, COUNTRY_EN})
        names[country] = Ranking::LoadNamesFromFile(Ranking::NicknameAsset(country));

    const float m = static_cast<float>(_maxStage);
    _masterPool.resize(TOTAL_VIRTUAL_POOL_COUNT);
    for (int n = 0; n < TOTAL_VIRTUAL_POOL_COUNT; ++n) {
        // Each player has a generator of its own, so that the pool is the same in every launch and leaves the
        // game's numbers alone.
        Random random(static_cast<uint64_t>(n) + 12345);
        LeaderboardData& bot = _masterPool[n];
        // Of every twenty players two are Korean, two Japanese and sixteen other.
        const int country = n % 20 < 2 ? COUNTRY_KR : n % 20 < 4 ? COUNTRY_JP : COUNTRY_EN;
        // The draws from this generator have a fixed order: name, growth rate where there is one,
        // avatar, frame. A draw added or moved would change what the later ones give.
        bot.PlayerName = random.Pick(names[country]);
        // These players start on the last stage and stay there, so the pool has medal earners from
        // the first hour of a week.
        if (n < TOP_BOT_COUNT) {
            bot.InitialStage = m;
            bot.GrowthRate = 0;
        } else {
            bot.GrowthRate = random.Range(0.004f, 0.02f);
            // Falls evenly from 90 to 50 percent of the stages over 19000 players. With 300 stages
            // the first starts at 270, the one halfway at 210 and the last at 150.
            const float along = std::clamp(static_cast<float>(n - TOP_BOT_COUNT) / 19000.0f, 0.0f, 1.0f);
            bot.InitialStage = 0.9f * m + (std::max(0.5f * m, 1.0f) - 0.9f * m) * along;
        }
        bot.UserId = fmt::format("V_{}", n);
        bot.AvatarType = GetRandomAvailableAvatar(random);
        bot.FrameType = GetRandomAvailableFrame(random);
        bot.CountryCode = country;
    }

    _topBotOrder.resize(TOP_BOT_COUNT);
    std::iota(_topBotOrder.begin(), _topBotOrder.end(), 0);
    std::ranges::stable_sort(_topBotOrder, {}, [this](int i) { return std::string_view(_masterPool[i].UserId); });
    RefreshMasterPool();
}

// A start that lies ahead of the clock counts as 0 hours.
float LeaderboardManager::HoursSince(int64_t start) const {
    return std::max(0.0f, static_cast<float>(Now() - start) / 3600.0f);
}

// Computed from the starting stage each time and not added to the last value, so repeated
// refreshes do no harm and a new period puts the climbers back.
void LeaderboardManager::UpdateMasterPoolStages() {
    const float hours = HoursSince(_currentPeriodStartTime);
    for (LeaderboardData& bot : _masterPool)
        bot.Stage = ComputeCurrentStage(bot.InitialStage, bot.GrowthRate, hours);
}

void LeaderboardManager::UpdateMasterPoolMedals() {
    // Before the league has a period of its own, the medals count from the start of the week.
    const int64_t leagueStart = Main::EndlessLeague().CurrentPeriodStartTime();
    const float hours = HoursSince(leagueStart > 0 ? leagueStart : _currentPeriodStartTime);
    std::vector<LeaderboardData*> candidates;
    for (LeaderboardData& bot : _masterPool) {
        // Cleared for everyone first, because a player who is no longer on the last stage must not
        // keep medals from before.
        bot.MedalCount = 0;
        if (bot.Stage >= _maxStage)
            candidates.push_back(&bot);
    }
    std::ranges::stable_sort(candidates, IsByIdBefore);
    const int count = static_cast<int>(candidates.size());
    for (int i = 0; i < count; ++i) {
        LeaderboardData& bot = *candidates[i];
        // Dropping the sign bit keeps the remainder in BaseMedalRate from being negative.
        const int hash = HashUserId(bot.UserId) & 0x7FFFFFFF;
        bot.MedalCount = ComputeMedalsWithDailyVariation(hash, BaseMedalRate(i, count, hash), hours);
    }
}

// The first in id order earns the most and the last the least. With a neutral variation of 1 that
// is 0.30 x 21.6 = 6.48 medals an hour against 1.08. A single candidate counts as first, which
// avoids dividing by zero.
float LeaderboardManager::BaseMedalRate(int indexInOrder, int count, int hash) const {
    const float ratio = count > 1 ? static_cast<float>(indexInOrder) / static_cast<float>(count - 1) : 0.0f;
    const float variation = 0.8f + 0.4f * static_cast<float>(hash % 10000) / 10000.0f;
    return GetMedalActivityRate(ratio) * variation * kMedalsPerHour;
}

// The order matters: medals go to those whose stage, as just updated, is the last.
void LeaderboardManager::RefreshMasterPool() {
    UpdateMasterPoolStages();
    UpdateMasterPoolMedals();
}

// The result refers to the cached list, which the next call for the same view fills anew and
// ForgetLists empties. Copy it to keep it.
std::vector<LeaderboardData>& LeaderboardManager::GetFilteredMasterList(bool isWorld) {
    std::vector<LeaderboardData>& rows = isWorld ? _cachedWorldData : _cachedCountryData;
    rows.clear();
    if (isWorld) {
        rows.assign(_masterPool.begin(), _masterPool.begin() + std::min<size_t>(TOP_BOT_COUNT, _masterPool.size()));
    } else {
        for (const LeaderboardData& bot : _masterPool) {
            if (bot.CountryCode == _myCountryCode)
                rows.push_back(bot);
        }
    }
    rows.push_back(MyPoolRow());
    // Rows equal in both values keep the order in which they were added, the pool's players first
    // and the player last.
    std::ranges::stable_sort(rows, [](const LeaderboardData& a, const LeaderboardData& b) {
        return a.Stage != b.Stage ? a.Stage > b.Stage : a.MedalCount > b.MedalCount;
    });
    // Cut after sorting, so the player's own row can fall off the end. GetMyData still gives the
    // rank then.
    if (!isWorld && rows.size() > GLOBAL_DISPLAY_COUNT)
        rows.resize(GLOBAL_DISPLAY_COUNT);
    for (size_t i = 0; i < rows.size(); ++i)
        rows[i].Rank = static_cast<int>(i) + 1;
    return rows;
}

// The stage is capped at the last one, so a player who has gone beyond it is level with the pool's
// best, and medals decide.
LeaderboardData LeaderboardManager::MyPoolRow() const {
    const ProfilePrefs& profile = Prefs::Get<ProfilePrefs>();
    return {.PlayerName = Prefs::Get<PlayPrefs>().ProfileName(),
            .Stage = std::min(Prefs::Get<PlayPrefs>().Stage.Value(), _maxStage),
            .MedalCount = Prefs::Get<EndlessLeaguePrefs>().MedalCount.Value(),
            .AvatarType = profile.ProfileAvatarType.Value(),
            .FrameType = profile.ProfileFrameType.Value(),
            .UserId = "ME",
            .CountryCode = _myCountryCode,
            .IsMe = true};
}

// A negative country code takes players from every country. Fewer than the count come back when
// not enough have reached the last stage, and their medals are those of the last refresh.
std::vector<LeaderboardData> LeaderboardManager::GetMaxStageBotProfiles(int count, int countryCode) {
    UpdateMasterPoolStages();
    std::vector<LeaderboardData> bots;
    for (const LeaderboardData& bot : _masterPool) {
        if (bot.Stage >= _maxStage && (countryCode < 0 || bot.CountryCode == countryCode))
            bots.push_back(bot);
    }
    Random::Game().Shuffle(bots);
    if (static_cast<int>(bots.size()) > count)
        bots.resize(std::max(count, 0));
    return bots;
}

// As of the last medal update; an unknown id has 0.
int LeaderboardManager::GetBotMedalCount(std::string_view botUserId) const {
    const auto bot = std::ranges::find(_masterPool, botUserId, &LeaderboardData::UserId);
    return bot == _masterPool.end() ? 0 : bot->MedalCount;
}

// Chosen by starting stage, so the group and each player's place in it stay the same while others
// climb. The same id and duration thus give the same medals whenever it is asked, which lets a
// past period be worked out later.
int LeaderboardManager::CalculateBotMedalsForDuration(std::string_view botUserId, float elapsedHours) const {
    std::vector<const LeaderboardData*> candidates;
    for (const LeaderboardData& bot : _masterPool) {
        if (bot.InitialStage >= static_cast<float>(_maxStage))
            candidates.push_back(&bot);
    }
    std::ranges::stable_sort(candidates, IsByIdBefore);
    const auto found = std::ranges::find(candidates, botUserId, &LeaderboardData::UserId);
    if (found == candidates.end())
        return 0;
    const int hash = HashUserId(botUserId) & 0x7FFFFFFF;
    const int count = static_cast<int>(candidates.size());
    return ComputeMedalsWithDailyVariation(
        hash, BaseMedalRate(static_cast<int>(found - candidates.begin()), count, hash), elapsedHours);
}

ProfileAvatarType LeaderboardManager::GetRandomAvailableAvatar(Random& random) {
    return random.Pick(Looks().avatars);
}

ProfileFrameType LeaderboardManager::GetRandomAvailableFrame(Random& random) {
    return random.Pick(Looks().frames);
}

// ---- The formulas

int LeaderboardManager::ComputeCurrentStage(float initialStage, float growthRate, float elapsedHours) const {
    // With 300 stages and the zone at 250, a player from 240 at a rate of 0.02 climbs 2 stages an
    // hour and reaches the zone after 5 hours. Five more at a fifth of the speed add 2, which
    // makes 252 after 10 hours.
    const float perHour = 100 * growthRate;
    const float zone = static_cast<float>(_hellZoneStart);
    float start = initialStage;
    float hours = elapsedHours;
    float stage = start;
    bool isDone = false;
    if (start < zone) {
        // A player who does not climb never reaches the zone; infinity says so without a division
        // by zero.
        const float untilZone = perHour <= 0 ? std::numeric_limits<float>::infinity() : (zone - start) / perHour;
        if (hours <= untilZone) {
            stage = start + perHour * hours;
            isDone = true;
        } else {
            hours -= untilZone;
            start = zone;
        }
    }
    if (!isDone)
        stage = start < static_cast<float>(_maxStage) && hours > 0 ? start + 0.2f * perHour * hours : start;
    // Rounding puts a climber at 299.5 on stage 300 already, and the cap holds everyone there.
    return std::min(Ranking::RoundHalfEven(static_cast<double>(stage)), _maxStage);
}

// Drops steeply at first: 0.30 for the first in order, about 0.081 in the middle and 0.05 for the
// last.
float LeaderboardManager::GetMedalActivityRate(float ratio) {
    const float rest = 1 - ratio;
    return rest * rest * rest * 0.25f + 0.05f;
}

// The same spread as in BaseMedalRate, from 0.8 to just under 1.2, so the two must be changed
// together.
float LeaderboardManager::GetBotVariation(std::string_view userId) {
    const int hash = HashUserId(userId) & 0x7FFFFFFF;
    return 0.8f + 0.4f * static_cast<float>(hash % 10000) / 10000.0f;
}

// Gives a player busy and quiet days, from 0.2 to just under 2.5 times the base rate. It depends
// on the hash and the day alone, so a past day never changes when it is computed again.
float LeaderboardManager::GetDailyActivityMultiplier(int botHash, int dayIndex) {
    // In 32 bits, wrapping round as the signed arithmetic of the formula does.
    const uint32_t mixed = static_cast<uint32_t>(botHash) ^ (static_cast<uint32_t>(dayIndex) * 7919u);
    const int x = static_cast<int>((mixed * 1103515245u + 12345u) & 0x7FFFFFFFu);
    return static_cast<float>(x % 10000) / 10000.0f * 2.3f + 0.2f;
}

// Days are counted from the start of the duration, not from midnight. For 30 hours at a base rate
// of 2, with multipliers of 1 and 0.5, the first day gives 48 and the six hours of the second give
// 6, so 54 medals.
int LeaderboardManager::ComputeMedalsWithDailyVariation(int botHash, float baseRatePerHour, float elapsedHours) {
    if (elapsedHours <= 0)
        return 0;
    const int days = static_cast<int>(elapsedHours / 24);
    float total = 0;
    for (int d = 0; d < days; ++d)
        total += GetDailyActivityMultiplier(botHash, d) * baseRatePerHour * 24;
    if (const float rest = elapsedHours - 24.0f * static_cast<float>(days); rest > 0)
        total += rest * GetDailyActivityMultiplier(botHash, days) * baseRatePerHour;
    return Ranking::RoundHalfEven(total);
}

// Characters at even and odd positions feed two separate sums: in "V_7" the V and the 7 go to one
// and the underscore to the other. The unsigned arithmetic wraps round by rule, so an id hashes
// alike on every platform. The result may be negative, which is why callers mask it.
int LeaderboardManager::HashUserId(std::string_view userId) {
    uint32_t a = 5381;
    uint32_t b = 5381;
    for (size_t i = 0; i < userId.size(); i += 2) {
        a = (a * 33) ^ static_cast<unsigned char>(userId[i]);
        if (i + 1 < userId.size())
            b = (b * 33) ^ static_cast<unsigned char>(userId[i + 1]);
    }
    return static_cast<int>(a + b * 1566083941u);
}

} // namespace wf
