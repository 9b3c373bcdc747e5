/*
 * Picks the month's theme by the season's clock, loads it with its pictures, turns cleared stages
 * into keys and levels, and works out when a season ends. Initialize must run first, since it
 * fills the data table and the record pointers that the rest reads. The getters of type, table and
 * theme look at the month first and start a new load when its theme differs. Load and
 * TryLoadWithRetry stop once _loadGeneration has moved on. Keys enter through
 * ValidateLuckyPassProcess; ProcessLevelUp turns them into levels, and past the last level
 * ProcessLuckyPassMax turns them into banked coins.
 */
#include "collection/lucky_pass/lucky_pass_manager.h"

#include "collection/lucky_pass/ui_lucky_pass_popups.h"

#include "core/data/config.h"
#include "core/data/data_manager.h"
#include "core/def.h"
#include "core/main.h"
#include "core/stage/stage_data.h"
#include "core/stage/stage_state.h"
#include "lobby/profile/profile_manager.h"
#include "monetize/analytics/event_manager.h"
#include "monetize/iap/ui_item_with_condition.h"
#include "platform/services/services.h"
#include "save/prefs.h"
#include "save/records/guide_prefs.h"
#include "save/records/lucky_pass_prefs.h"
#include "save/records/play_prefs.h"
#include "ui/rewards/item_util.h"
#include "ui/screens/annoy_manager.h"

#include <fmt/format.h>

#include <cmath>

namespace wf {
namespace {

/// The months that bring a theme of their own; the others keep the last one's.
const std::map<int, LuckyPassType>& PassTypeByMonth() {
    static const std::map<int, LuckyPassType> map = {
        {1, LuckyPassType::ChristmasPass},  {2, LuckyPassType::ValentinePass}, {3, LuckyPassType::SaintPatrickPass},
        {4, LuckyPassType::AprilFoolsPass}, {5, LuckyPassType::MotherPass},    {10, LuckyPassType::HalloweenPass},
        {11, LuckyPassType::MaplePass},
    };
    return map;
}

/// A load that has not answered in this many real seconds has failed.
constexpr float kLoadPatienceSeconds = 20;

std::pair<int, int> YearMonth(DateTime time) {
    return {time.Year(), time.Month()};
}

} // namespace

bool LuckyPassManager::Initialize() {
    if (!ContentManager::Initialize())
        return false;
    _luckyPassDataTable = Config::Load<LuckyPassDataTableSO>("LuckyPassDataTable");
    _monthType = GetPassTypeByMonth(SeasonNowUtc().Month());
    if (_luckyPassDataTable)
        _luckyPassDataTable->PassType = _monthType;
    _luckyPassPrefs = &Prefs::Get<LuckyPassPrefs>();
    _playerPrefs = &Prefs::Get<PlayPrefs>();
    _guidePrefs = &Prefs::Get<GuidePrefs>();
    UIItemWithPurchaseCondition::Register(
        PurchaseProduct::LuckyPass, [this] { return _luckyPassPrefs->IsPurchased.Value(); },
        [this] { return ValidateStageLevel(); });
    // A level-up replays on the pass panel only for what happened since the game started.
    _luckyPassPrefs->Level.DisplayValueSync();
    _luckyPassPrefs->Progress.DisplayValueSync();
    return true;
}

// ---- The month and its theme

wf::LuckyPassType LuckyPassManager::GetPassTypeByMonth(int month) {
    // Walks back from the month to the last one with a theme: 8 tries 8, 7 and 6 and finds 5. A
    // month below 1 wraps by adding 12, so 0 becomes 12.
    for (int back = 0; back < 12; ++back) {
        int look = month - back;
        if (look <= 0)
            look += 12;
        if (const auto found = PassTypeByMonth().find(look); found != PassTypeByMonth().end())
            return found->second;
    }
    return LuckyPassType::LuckyPass;
}

DateTime LuckyPassManager::SeasonNowUtc() {
    // On 1 May at 07:59 UTC this gives 30 April 23:59, so the old season still runs; a minute
    // later it gives 1 May 00:00.
    return DateTime::UtcNow().AddHours(-SEASON_RESET_HOUR_UTC);
}

void LuckyPassManager::ValidateAndReloadIfMonthChanged() {
    if (!_luckyPassDataTable)
        return;
    // Themes are compared, not months: from June to July the May theme stays and nothing reloads.
    // The comparison is with _monthType, because after a fallback the table's PassType names the
    // plain pass and would differ at every look.
    const wf::LuckyPassType monthType = GetPassTypeByMonth(SeasonNowUtc().Month());
    if (monthType == _monthType)
        return;
    // The release has to come first: with the old theme still held, LoadResourceSOAsync would
    // return at once, and with the old load still running it would join that one.
    ReleaseCachedResources();
    _monthType = monthType;
    _luckyPassDataTable->PassType = monthType;
    LoadResourceSO();
}

wf::LuckyPassType LuckyPassManager::LuckyPassType() {
    ValidateAndReloadIfMonthChanged();
    return _luckyPassDataTable ? _luckyPassDataTable->PassType : _monthType;
}

const LuckyPassDataTableSO* LuckyPassManager::LuckyPassDataTable() {
    ValidateAndReloadIfMonthChanged();
    return _luckyPassDataTable ? &*_luckyPassDataTable : nullptr;
}

const LuckyPassResurceSO* LuckyPassManager::LuckyPassResurce() {
    ValidateAndReloadIfMonthChanged();
    // The pointer leads into the optional, which a change of month empties. Callers should fetch
    // it anew instead of keeping it.
    return _luckyPassResurce ? &*_luckyPassResurce : nullptr;
}

const Sprite* LuckyPassManager::GetSprite(const SpriteReference& reference) const {
    const auto found = _spriteCache.find(reference);
    return found == _spriteCache.end() ? nullptr : found->second;
}

void LuckyPassManager::OnForeground() {
    ValidateAndReloadIfMonthChanged();
    // After all attempts have failed, the theme and the handle are empty and no task runs, so
    // coming back to the foreground tries again. The look at _loading covers the waits between
    // attempts, when the handle is empty too.
    if (!_luckyPassResurce && !_resourceHandle.IsValid() && !_loading.IsRunning())
        LoadResourceSO();
}

void LuckyPassManager::LoadResourceSO() {
    LoadResourceSOAsync();
}

Task<bool> LuckyPassManager::LoadResourceSOAsync() {
    if (!_luckyPassDataTable) {
        Log::Error("[LuckyPass] The pass data table is missing.");
        co_return false;
    }
    if (_luckyPassResurce)
        co_return true;
    if (_loading.IsRunning()) {
        // Later callers join the load under way instead of starting a second. They await a copy,
        // since a release may empty _loading meanwhile.
        const Task<bool> running = _loading;
        co_return co_await running;
    }
    _loading = Load(_loadGeneration);
    const Task<bool> loading = _loading;
    co_return co_await loading;
}

// Each step looks whether the theme was let go meanwhile (the month changed): such a load ends without a word.
Task<bool> LuckyPassManager::Load(int generation) {
    // A try after a failed one starts again from the month's own theme.
    _luckyPassDataTable->PassType = _monthType;
    const std::string key(NameOf(_monthType));
    bool loaded = co_await TryLoadWithRetry(key, generation);
    // A stale load must stop before it touches the table: PassType already belongs to the new
    // month's load.
    if (generation != _loadGeneration)
        co_return false;
    if (!loaded && key != NameOf(LuckyPassType::LuckyPass)) {
        Log::Warning("[LuckyPass] '{}' load failed. Falling back to default LuckyPass.", key);
        _luckyPassDataTable->PassType = LuckyPassType::LuckyPass;
        loaded = co_await TryLoadWithRetry(std::string(NameOf(LuckyPassType::LuckyPass)), generation);
        if (generation != _loadGeneration)
            co_return false;
    }
    if (!loaded) {
        Log::Error("[LuckyPass] All load attempts including fallback failed.");
        co_return false;
    }
    co_await PreloadAllSprites();
    if (generation != _loadGeneration)
        co_return false;
    _isResourceLoaded = true;
    OnLuckyResourceLoaded();
    co_return true;
}

// At worst one theme takes five loads of 20 seconds and 15 seconds of waits between them, 115 in
// all, before this gives up; the fallback can take as long again. On success the handle stays held
// until ReleaseCachedResources.
Task<bool> LuckyPassManager::TryLoadWithRetry(std::string key, int generation) {
    for (int attempt = 1; attempt <= MAX_LOAD_RETRY; ++attempt) {
        _resourceHandle.Release();
        // The local copy stays with this attempt even if a newer load replaces _resourceHandle
        // during the wait.
        const AssetHandle handle = _resourceHandle = Services::Get<AssetDelivery>().LoadAssetAsync(key);
        const bool answered = co_await UntilWithin(kLoadPatienceSeconds, [&] { return handle.IsDone(); });
        // This check comes before any release: after a change of month _resourceHandle may belong
        // to the newer load.
        if (generation != _loadGeneration)
            co_return false;
        if (handle.Status() == LoadStatus::Succeeded) {
            try {
                _luckyPassResurce = Json::parse(handle.Text()).get<LuckyPassResurceSO>();
                co_return true;
            } catch (const std::exception& error) {
                Log::Error("[LuckyPass] Load '{}' attempt {}/{} exception: {}", key, attempt, MAX_LOAD_RETRY,
                           error.what());
            }
        } else {
            Log::Warning("[LuckyPass] Load '{}' attempt {}/{} failed (status={}, ex={})", key, attempt, MAX_LOAD_RETRY,
                         answered ? NameOf(handle.Status()) : std::string_view("TimedOut"), handle.Error());
        }
        // A failed load holds nothing, so that a later try starts afresh.
        _resourceHandle.Release();
        _resourceHandle = {};
        if (attempt < MAX_LOAD_RETRY)
            co_await RealSeconds(RETRY_BASE_DELAY * static_cast<float>(1 << (attempt - 1)));
        if (generation != _loadGeneration)
            co_return false;
    }
    co_return false;
}

Task<> LuckyPassManager::PreloadAllSprites() {
    _spriteCache.clear();
    const std::vector<SpriteReference> references = _luckyPassResurce->AllSpriteReferences();
    std::vector<AssetHandle> loads;
    for (const SpriteReference& reference : references)
        loads.push_back(Services::Get<AssetDelivery>().LoadSpriteAsync(reference));
    // Stored before the wait, so that a release in the meantime finds these handles and lets them
    // go.
    _spriteHandles.insert(_spriteHandles.end(), loads.begin(), loads.end());
    co_await UntilWithin(kLoadPatienceSeconds, [&] { return std::ranges::all_of(loads, &AssetHandle::IsDone); });
    // loads and references run in step, so index i is the same picture in both. A reference listed
    // twice keeps its first entry.
    for (size_t i = 0; i < loads.size(); ++i) {
        if (loads[i].Sprite())
            _spriteCache.try_emplace(references[i], loads[i].Sprite());
        else
            Log::Error("[LuckyPass] The picture '{}' did not load: {}", references[i], loads[i].Error());
    }
}

void LuckyPassManager::ReleaseCachedResources() {
    // Moving the number on is what ends a running load: it compares its own copy with this one
    // after waiting and gives up when they differ.
    ++_loadGeneration;
    _loading = {};
    for (const AssetHandle& handle : _spriteHandles)
        handle.Release();
    _spriteHandles.clear();
    _spriteCache.clear();
    _resourceHandle.Release();
    _resourceHandle = {};
    _luckyPassResurce.reset();
    _isResourceLoaded = false;
}

std::string_view LuckyPassManager::PanelPrefabName() {
    return CurrentUIVersion() == LuckyPassUIVersion::V2 ? "UI_Panel_LuckyPass" : "UI_Panel_LuckyPass_Legacy";
}

std::string_view LuckyPassManager::ItemPrefabName() {
    return CurrentUIVersion() == LuckyPassUIVersion::V2 ? "UI_LuckyPassItem" : "UI_LuckyPassItem_Legacy";
}

// ---- The levels

const LuckyPassData* LuckyPassManager::ActiveEntry(int level) const {
    // The keys are bytes: without the range check, level 256 would be cast to 0 and find the entry
    // of level 0.
    if (!_luckyPassDataTable || level < 0 || level > 255)
        return nullptr;
    const LuckyPassTable& table = _luckyPassDataTable->GetActiveTable();
    const auto found = table.find(static_cast<uint8_t>(level));
    return found == table.end() ? nullptr : &found->second;
}

uint8_t LuckyPassManager::GetMaxLevel() const {
    if (!_luckyPassDataTable)
        return 0;
    const LuckyPassTable& table = _luckyPassDataTable->GetActiveTable();
    return table.empty() ? 0 : table.rbegin()->first;
}

bool LuckyPassManager::IsMaxLevel() const {
    // Level is the one being worked on. With a top level of 30 this is true at 30, and also at 31,
    // when the last one is complete.
    return _luckyPassPrefs->Level.Value() >= GetMaxLevel();
}

bool LuckyPassManager::ValidateStageLevel() const {
    // The counter already stands on the next stage, so clearing stage 20 makes it 21 and opens the
    // pass.
    return _playerPrefs && _playerPrefs->Stage.Value() > kUnlockStage;
}

std::vector<CollectorItem> LuckyPassManager::ResolveProfileRewards(std::vector<CollectorItem> source,
                                                                   wf::LuckyPassType passType) {
    for (CollectorItem& item : source) {
        const bool isProfile =
            item.Type == CollectorItemType::ProfileAvatar || item.Type == CollectorItemType::ProfileFrame;
        if (isProfile && item.Profile == ProfileGroup::None)
            item.Profile = ProfileExtensions::ToProfileGroup(passType);
    }
    return source;
}

std::vector<CollectorItem> LuckyPassManager::GetResolvedReward(const LuckyPassData& data, bool isPremium) {
    const PhasedRewardContainer& container = isPremium ? data.RewardPremium : data.RewardNormal;
    return ResolveProfileRewards(container.GetFinalRewards(), LuckyPassType());
}

std::optional<int> LuckyPassManager::PointsFor(Difficulty difficulty) {
    switch (difficulty) {
    case Difficulty::Normal:
        return Def::LUCKYPASS_REWARD_AMOUNT_NORMAL;
    case Difficulty::Hard:
        return Def::LUCKYPASS_REWARD_AMOUNT_HARD;
    case Difficulty::SuperHard:
        return Def::LUCKYPASS_REWARD_AMOUNT_VERY_HARD;
    }
    Log::Error("[LuckyPass] No keys for the difficulty {}.", static_cast<int>(difficulty));
    return std::nullopt;
}

void LuckyPassManager::ValidateLuckyPassProcess(const StageData& stageData) {
    if (!ValidateStageLevel() || !_guidePrefs->GetGuide(Def::GUIDE_NAME_LUCKYPASS))
        return;
    const LuckyPassData* entry = ActiveEntry(_luckyPassPrefs->Level.Value());
    if (!entry) {
        // No entry has two causes: past the last level the keys go to the bonus bank, while a gap
        // in the table below it credits nothing.
        if (GetMaxLevel() < _luckyPassPrefs->Level.Value())
            ProcessLuckyPassMax(&stageData);
        return;
    }
    // Endless mode takes the current stage, if there is one. Otherwise the cleared stage is the
    // one before the counter, and if its data is missing it counts as Normal.
    Difficulty difficulty = Difficulty::Normal;
    if (StageState::IsEndlessMode && StageState::CurrentStage)
        difficulty = StageState::CurrentStage->Difficulty;
    else if (const StageData* cleared = Main::Data().GetStageData(_playerPrefs->Stage.Value() - 1))
        difficulty = cleared->Difficulty;
    const std::optional<int> points = PointsFor(difficulty);
    if (!points)
        return;
    // Progress is one byte: 253 + 5 stops at 255, where the cast alone would turn 258 into 2.
    _luckyPassPrefs->Progress.SetValue(
        static_cast<uint8_t>(std::min(255, _luckyPassPrefs->Progress.Value() + *points)));
    Main::Annoy().EnqueueItem(CollectorItemType::LuckyPass, *points);
    ProcessLevelUp(entry->RequiredExp);
}

// Pays for one level after another: with 12 keys and levels asking 5, 6 and 8, the first leaves 7,
// the second leaves 1, and the third stays open with 1 of 8.
void LuckyPassManager::ProcessLevelUp(int requiredExp) {
    auto& level = _luckyPassPrefs->Level;
    auto& progress = _luckyPassPrefs->Progress;
    if (progress.Value() < requiredExp)
        return;
    const int max = GetMaxLevel();
    while (progress.Value() >= requiredExp && level.Value() <= max) {
        progress.SetValue(static_cast<uint8_t>(progress.Value() - requiredExp));
        level.SetValue(static_cast<uint8_t>(level.Value() + 1));
        if (level.Value() % 5 == 0) {
            const int tier = level.Value();
            Main::Event().SendFirebaseEvent("bpw_seasonpass_tier_reached", {{"tier", std::to_string(tier)}});
            Main::Event().SendEvent("bpw_seasonpass_tier_reached", "tier", tier);
        }
        // Level may come to stand at max + 1; that marks the pass as complete and sends later keys
        // to the bank.
        if (level.Value() > max)
            break;
        const LuckyPassData* next = ActiveEntry(level.Value());
        if (!next)
            break;
        requiredExp = next->RequiredExp;
    }
    if (level.Value() > max) {
        // The pass is complete: what is left over goes nowhere.
        const LuckyPassData* last = ActiveEntry(max);
        const int lastExp = last ? last->RequiredExp : 0;
        // The remainder below one requirement stays: with 10 asked, 23 becomes 3. A requirement of
        // 0 is skipped, since taking away nothing would never end.
        while (lastExp > 0 && progress.Value() >= lastExp)
            progress.SetValue(static_cast<uint8_t>(progress.Value() - lastExp));
    }
}

void LuckyPassManager::ProcessLuckyPassMax(const StageData* stageData) {
    const LuckyPassData* last = ActiveEntry(GetMaxLevel());
    if (!last)
        return;
    auto& progress = _luckyPassPrefs->Progress;
    if (stageData) {
        const std::optional<int> points = PointsFor(stageData->Difficulty);
        if (!points)
            return;
        progress.SetValue(static_cast<uint8_t>(std::min(255, progress.Value() + *points)));
        // The keys count twice here, for Progress and for the bonus. Were
        // LUCKYPASS_BONUS_POINT_MAX 10, then 8 + 5 = 13 would bank the coins once and keep 3. One
        // payout suffices while a stage brings no more than that maximum.
        int bonus = _luckyPassPrefs->BonusPoint() + *points;
        if (bonus >= Def::LUCKYPASS_BONUS_POINT_MAX) {
            // The bank is 16 bits wide, and stops at its top rather than wrapping to nothing.
            const int stored = _luckyPassPrefs->BonusStoredPoint() + Def::LUCKYPASS_BONUS_CURRENCY;
            _luckyPassPrefs->SetBonusStoredPoint(static_cast<uint16_t>(std::min(stored, 65535)));
            bonus -= Def::LUCKYPASS_BONUS_POINT_MAX;
        }
        _luckyPassPrefs->SetBonusPoint(static_cast<uint8_t>(bonus));
    }
    const int lastExp = last->RequiredExp;
    while (lastExp > 0 && progress.Value() >= lastExp)
        progress.SetValue(static_cast<uint8_t>(progress.Value() - lastExp));
}

void LuckyPassManager::CheckAndProcessLevelUp() {
    if (IsMaxLevel())
        return;
    const int level = _luckyPassPrefs->Level.Value();
    if (const LuckyPassData* entry = ActiveEntry(level))
        ProcessLevelUp(entry->RequiredExp);
    else
        Log::Warning("LuckyPass: 현재 레벨 {}의 데이터를 찾을 수 없습니다.", level);
}

// The bank is read and left as it is, so it is up to the caller to ask once per season.
void LuckyPassManager::GetBonusStoredPoint(Vec2 position) {
    const int coins = _luckyPassPrefs->BonusStoredPoint();
    if (_luckyPassPrefs->IsPurchased.Value() && coins > 0)
        ItemUtil::SaveWithItemsData({CollectorItemType::Currency, coins}, position);
}

void LuckyPassManager::ClearLuckyPassData() {
    _luckyPassPrefs->Clear();
    _luckyPassPrefs->OnChanged();
}

// ---- The season

double LuckyPassManager::GetSecondsUntilNextMonth() {
    // The season's month comes from the shifted clock, but its end is a UTC moment and is measured
    // against UTC. On 1 January at 03:00 UTC the season is still December, its end is 1 January
    // 08:00, and 18000 seconds are left.
    const DateTime season = SeasonNowUtc();
    const bool isDecember = season.Month() == 12;
    const DateTime next = DateTime::FromDate(isDecember ? season.Year() + 1 : season.Year(),
                                             isDecember ? 1 : season.Month() + 1, 1, SEASON_RESET_HOUR_UTC);
    return (next - DateTime::UtcNow()).TotalSeconds();
}

std::string LuckyPassManager::GetRemainTimerText() {
    const int64_t seconds = std::max<int64_t>(0, static_cast<int64_t>(GetSecondsUntilNextMonth()));
    const int64_t days = seconds / 86400;
    // 5 days and 12:59 hours show as "05d 12h", 5 days and 30 minutes as "05d 01h", and the last
    // 59 seconds as "00d 00h".
    int64_t hours = seconds % 86400 / 3600;
    // Minutes left of the last hour count as an hour.
    if (hours == 0 && seconds % 3600 / 60 > 0)
        hours = 1;
    return fmt::format("{:02}d {:02}h", days, hours);
}

bool LuckyPassManager::IsNewMonthStarted(int64_t lastResetTime) {
    if (lastResetTime <= 0)
        return true;
    const std::optional<DateTime> last = DateTime::FromBinary(lastResetTime);
    if (!last)
        return true;
    // Both moments are put on the season's clock: a stamp of 1 May 07:00 UTC belongs to April, so
    // at 08:00 the same day a new season has begun.
    return YearMonth(last->AddHours(-SEASON_RESET_HOUR_UTC)) < YearMonth(SeasonNowUtc());
}

bool LuckyPassManager::ValidateResetMonth() const {
    return IsNewMonthStarted(_luckyPassPrefs->LastMonthTime());
}

bool LuckyPassManager::HasUnclaimedRewards() const {
    if (!_luckyPassDataTable || !_luckyPassPrefs)
        return false;
    const int level = _luckyPassPrefs->Level.Value();
    const bool premium = _luckyPassPrefs->IsPurchased.Value();
    // Only levels with a claim entry are looked at, and level 0 is left out, in the same way as in
    // GetUnclaimedRewards.
    for (const auto& [key, claim] : _luckyPassPrefs->ReceiveRewards()) {
        if (key > 0 && key < level && _luckyPassDataTable->Table.contains(key) &&
            (!claim.NormalReceived || (premium && !claim.PremiumReceived)))
            return true;
    }
    return false;
}

// Profile items take their group from the table passed in, not from the theme in force, so the
// caller decides which pass the rewards belong to.
std::vector<CollectorItem> LuckyPassManager::GetUnclaimedRewards(const LuckyPassDataTableSO& rewardTable) const {
    std::vector<CollectorItem> rewards;
    const int level = _luckyPassPrefs->Level.Value();
    const bool premium = _luckyPassPrefs->IsPurchased.Value();
    const auto add = [&](const PhasedRewardContainer& container) {
        for (CollectorItem& item : ResolveProfileRewards(container.GetFinalRewards(), rewardTable.PassType))
            rewards.push_back(std::move(item));
    };
    for (const auto& [key, claim] : _luckyPassPrefs->ReceiveRewards()) {
        const auto entry = rewardTable.Table.find(key);
        if (key == 0 || key >= level || entry == rewardTable.Table.end())
            continue;
        if (!claim.NormalReceived)
            add(entry->second.RewardNormal);
        if (premium && !claim.PremiumReceived)
            add(entry->second.RewardPremium);
    }
    return rewards;
}

void LuckyPassManager::EnqueueAnnoying() {
    if (!ValidateStageLevel())
        return;
    // At most one popup per call: the reveal has to wait until the guide is marked as seen.
    if (!_guidePrefs->GetGuide(Def::GUIDE_NAME_LUCKYPASS))
        Main::Annoy().EnqueuePopup<UI_Popup_LuckyPassGuide>();
    else if (ValidateResetMonth())
        Main::Annoy().EnqueuePopup<UI_Popup_LuckyPassReveal>();
}

} // namespace wf
