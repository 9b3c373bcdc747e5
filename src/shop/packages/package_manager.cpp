/*
 * Decides when packs are on sale, records what was bought, claimed or shown, and queues their
 * popups for the lobby. Nearly all state sits in PackagePrefs, while the pack tables come from the
 * data manager, so the answers are worked out afresh from record, table and current UTC time.
 * Seasonal packs follow the dates or intervals of their table; the weekend, one-choice and travel
 * deals follow weekly windows, and the meow chef's pack follows that event's cycle. Initialize
 * must run first, since it repairs old records and settles the travel deal's tier. A completed
 * purchase is recorded by its popup's path or, failing that, granted by GrantIfUnhandled.
 */
#include "shop/packages/package_manager.h"

#include "core/data/data_manager.h"
#include "core/data/package_data.h"
#include "core/def.h"
#include "core/main.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/render/screen.h"
#include "events/progression/meow_chef/meow_chef_manager.h"
#include "lobby/profile/profile_manager.h"
#include "monetize/iap/iap_manager.h"
#include "save/prefs.h"
#include "save/records/guide_prefs.h"
#include "save/records/package_prefs.h"
#include "save/records/play_prefs.h"
#include "save/records/profile_prefs.h"
#include "shop/offers/ui_popup_offer.h"
#include "shop/packages/exclusive_pack_popups.h"
#include "shop/packages/tiger_package.h"
#include "ui/rewards/item_util.h"
#include "ui/screens/annoy_manager.h"

#include <fmt/format.h>

#include <algorithm>

namespace wf {
namespace {

constexpr int kWindowStartHour = 8;
// Counted from 08:00 on the first day: 48 hours run from Saturday to Monday 08:00, and 72 hours
// from Friday to Monday 08:00.
constexpr int kWeekendWindowHours = 48;
constexpr int kFridayWindowHours = 72;
constexpr double kTravelDealMinimumDays = 7.0;

/// What a purchase of a seasonal pack records when it completes: the days it runs, and the set its popup unlocks
/// (none for the tiger and chuseok packs, whose rows are claimed one by one).
struct SeasonalPurchase {
    std::string_view sku;
    PackageType type;
    int durationDays;
    std::optional<ProfileGroup> grantsRowsAndSet;
};

constexpr SeasonalPurchase kSeasonalPurchases[] = {
    {"TigerPack", PackageType::Tiger, 30, std::nullopt},
    {"ChuseokPack", PackageType::Chuseok, 30, std::nullopt},
    {"ValentinePack", PackageType::Valentine, 30, ProfileGroup::ValentinePack},
    {"SpringPack", PackageType::Spring, 0, ProfileGroup::SpringPack},
    {"AprilFoolsPack", PackageType::AprilFools, 0, ProfileGroup::AprilFoolsPack},
    {"FamilyPack", PackageType::Family, 0, ProfileGroup::FamilyPack},
};

// The result points into the constant table above, so it stays valid; null means that the product
// is not a seasonal pack.
const SeasonalPurchase* FindSeasonal(const Sku& sku) {
    const auto seasonal = std::ranges::find(kSeasonalPurchases, sku.Value(), &SeasonalPurchase::sku);
    return seasonal == std::end(kSeasonalPurchases) ? nullptr : seasonal;
}

// The packs whose products GrantIfUnhandled searches. They can be bought again in a later cycle,
// so their record is a last purchase time and not a lasting purchased flag.
constexpr PackageType kExclusivePacks[] = {PackageType::Weekend, PackageType::OneChoice, PackageType::TravelDeal,
                                           PackageType::MeowChef};

int NextStage() {
    return Prefs::Get<PlayPrefs>().Stage.Value();
}

DateTime Now() {
    return DateTime::UtcNow();
}

// An end that has passed gives zero, never a negative span.
TimeSpan Remaining(DateTime end) {
    return std::max(end - Now(), TimeSpan{});
}

/// Today's 08:00, or yesterday's before it.
DateTime AnchorDay(DateTime now) {
    // The pack day turns at 08:00 UTC and not at midnight. At 07:59 on a Monday the anchor is
    // still Sunday 08:00, which keeps the weekend window open for its last hours.
    const DateTime today = now.Date().AddHours(kWindowStartHour);
    return now < today ? today.AddDays(-1) : today;
}

int Weekday(DateTime day) {
    return static_cast<int>(day.Weekday());
}

} // namespace

bool PackageManager::Initialize() {
    if (!ContentManager::Initialize())
        return false;
    ValidatePurchase();
    SettleTravelDealTier();
    return true;
}

PackagePrefs& PackageManager::Record() const {
    return Prefs::Get<PackagePrefs>();
}

// A record with a purchase date but no purchased flag is brought into line by setting the flag. A
// record without a date was never bought and is left alone.
void PackageManager::ValidatePurchase() {
    PackagePrefs& prefs = Record();
    for (const PackageType type : EnumValues<PackageType>()) {
        PackagePurchaseInfo purchase = prefs.GetPurchaseInfo(type);
        if (purchase.PurchaseDate == DateTime{} || purchase.IsPurchased)
            continue;
        purchase.IsPurchased = true;
        prefs.UpdatePurchaseInfo(type, purchase);
    }
}

const PackageDataTableSO* PackageManager::GetPackageData(PackageType type) const {
    return Main::Data().GetPackageDataTable(type);
}

const ExclusivePackDataSO* PackageManager::GetExclusivePackData(PackageType type) const {
    return Main::Data().GetExclusivePackData(type);
}

// ---- Record and rewards

bool PackageManager::IsPurchased(PackageType type) const {
    return Record().IsPurchased(type);
}

// A bought pack goes straight to its top level, so every row is within reach at once. False means
// that writing the record threw, and the caller should not go on to give the rewards.
bool PackageManager::PurchaseImmediate(PackageType type, int durationDays) {
    try {
        Record().SetPurchaseRecord(type, durationDays);
        Record().SetLevel(type, GetMaxLevel(type));
        return true;
    } catch (const std::exception& error) {
        Log::Error("[Package] Purchase failed: {}", error.what());
        return false;
    }
}

// One level per table row; a pack without a table has 0, which IsMaxLevel then takes as already
// full.
int PackageManager::GetMaxLevel(PackageType type) const {
    const PackageDataTableSO* table = GetPackageData(type);
    return table ? static_cast<int>(table->Rewards.size()) : 0;
}

bool PackageManager::IsMaxLevel(PackageType type) const {
    return Record().GetLevel(type) >= GetMaxLevel(type);
}

void PackageManager::AddProgress(PackageType type, int amount) {
    // The top-level check also guards the row lookup below: past it, the pack has a table and the
    // level is the index of an existing row.
    if (!IsPurchased(type) || IsMaxLevel(type))
        return;
    const int level = Record().GetLevel(type);
    const int progress = Record().GetProgress(type);
    const int required = GetPackageData(type)->Rewards[static_cast<size_t>(level)].RequiredValue;
    // Progress never runs past the current row, and the surplus is dropped. With 3 of 5 done,
    // adding 10 adds only 2; LevelUp then moves one level on and leaves 0 progress.
    amount = std::min(amount, required - progress);
    if (amount <= 0)
        return;
    Record().SetProgress(type, progress + amount);
    LevelUp(type);
}

void PackageManager::LevelUp(PackageType type) {
    PackagePrefs& prefs = Record();
    const PackageDataTableSO* table = GetPackageData(type);
    // The loop goes on after a level is gained, so that following rows which require 0 are passed
    // in the same call. Progress is read again each time because the step before has spent some of
    // it.
    for (int level = prefs.GetLevel(type); level < GetMaxLevel(type); ++level) {
        const int required = table->Rewards[static_cast<size_t>(level)].RequiredValue;
        if (prefs.GetProgress(type) < required)
            return;
        prefs.SetLevel(type, level + 1);
        prefs.SetProgress(type, prefs.GetProgress(type) - required);
    }
}

// Only marks the row as taken; the items are given by the caller. Neither the level nor the range
// of the index is looked at here, which is what CanClaimReward is for. A second call for the same
// row returns false.
bool PackageManager::ReceiveReward(PackageType type, int index) {
    if (!IsPurchased(type) || Record().IsRewardReceived(type, index))
        return false;
    Record().SetRewardReceived(type, index);
    return true;
}

// A table may have lost rows since the pack was bought at its old length: a level past the table's end reaches
// nothing that is not there.
bool PackageManager::CanClaimReward(PackageType type, int index) const {
    // Rows count from 0 while levels count what has been reached: at level 3 the rows 0, 1 and 2
    // can be claimed.
    return IsPurchased(type) && !Record().IsRewardReceived(type, index) && 0 <= index &&
           index < std::min(Record().GetLevel(type), GetMaxLevel(type));
}

// Once bought, the pack lives until the end date of the purchase, even if the sale has closed.
// Before that the table's end date decides, and a pack without a table does not expire.
bool PackageManager::IsExpired(PackageType type) const {
    if (IsPurchased(type))
        return Now() > Record().GetPurchaseInfo(type).EndPackageDate;
    const PackageDataTableSO* table = GetPackageData(type);
    return table && Now() > table->EndDate;
}

std::vector<PackageRewardData> PackageManager::GetUnclaimedRewards(PackageType type) const {
    std::vector<PackageRewardData> unclaimed;
    const PackageDataTableSO* table = GetPackageData(type);
    if (!IsPurchased(type) || !table)
        return unclaimed;
    const int level = Record().GetLevel(type);
    for (size_t index = 0; index < table->Rewards.size(); ++index) {
        const PackageRewardData& row = table->Rewards[index];
        // Here the row's own Level is compared, not its position as in CanClaimReward; the two
        // agree while the rows are numbered 1, 2, 3 and so on.
        if (row.Level <= level && !Record().IsRewardReceived(type, static_cast<int>(index)))
            unclaimed.push_back(row);
    }
    return unclaimed;
}

// ---- Seasonal windows

bool PackageManager::IsOnSale(PackageType type) {
    const PackageDataTableSO* table = GetPackageData(type);
    const DateTime now = Now();
    if (!table || IsPurchased(type) || now < table->StartDate)
        return false;
    switch (table->DisplayType) {
    case PackageDisplayType::None:
    case PackageDisplayType::LimitedTime:
        return now <= table->EndDate;
    case PackageDisplayType::Interval:
        // The first query within the sale period starts the interval clock, so asking can write to
        // the record. The start is kept from then on, or the cycle would begin anew with every
        // call.
        if (Record().GetSaleStartTime(type) == DateTime{})
            Record().SetSaleStartTime(type, now);
        return IsIntervalOnSale(*table, now);
    }
    return false;
}

// So many days on and so many off, over and over from the first day the pack was seen on sale, until a cycle would
// begin after the end date.
bool PackageManager::IsIntervalOnSale(const PackageDataTableSO& table, DateTime now) const {
    const DateTime start = Record().GetSaleStartTime(table.PackageType);
    if (start == DateTime{})
        return now <= table.EndDate;
    // With 3 days on and 4 off the cycle is 7 days. Nine days after the start, one cycle has
    // passed and 2 days are left over, which is below 3, so the pack is on sale; after 11 days the
    // rest is 4 and it is not.
    const TimeSpan cycle = TimeSpan::FromDays(table.ExposureDays + table.RestDays);
    // A table with neither exposure nor rest days would make the divisions below divide by zero.
    if (cycle.Ticks <= 0)
        return false;
    const TimeSpan elapsed = now - start;
    const int64_t cycles = elapsed.Ticks / cycle.Ticks;
    // It is the start of the current cycle that is held against the end date, so a cycle that
    // began in time still runs its full exposure days.
    if (start + TimeSpan{cycles * cycle.Ticks} > table.EndDate)
        return false;
    return TimeSpan{elapsed.Ticks % cycle.Ticks} < TimeSpan::FromDays(table.ExposureDays);
}

std::string PackageManager::GetRemainTimeText(PackageType type) {
    const PackageDataTableSO* table = GetPackageData(type);
    if (!table)
        return {};
    // Stays unset for a pack that is not bought and has no interval or limited time to count down,
    // and the text is then empty.
    DateTime end;
    const DateTime start = Record().GetSaleStartTime(type);
    if (IsPurchased(type)) {
        end = Record().GetPurchaseInfo(type).EndPackageDate;
    } else if (table->DisplayType == PackageDisplayType::Interval && start != DateTime{}) {
        const TimeSpan cycle = TimeSpan::FromDays(table->ExposureDays + table->RestDays);
        const int64_t cycles = cycle.Ticks > 0 ? (Now() - start).Ticks / cycle.Ticks : 0;
        // The end of the current exposure: with 3 days on and 4 off, 9 days after the start this
        // is day 10, so one day is left. It must use the same cycle as IsIntervalOnSale, or the
        // text and the sale would disagree.
        end = start + TimeSpan::FromDays(table->ExposureDays) + TimeSpan{cycles * cycle.Ticks};
    } else if (table->DisplayType == PackageDisplayType::LimitedTime) {
        end = table->EndDate;
    }
    return end == DateTime{} ? std::string() : FormatTimeSpan(end - Now());
}

// Shows the two largest units that matter: 26 hours give "1d 2h", 90 minutes "1h 30m" and 59 and a
// half minutes "59m 30s". A span of zero or less gets the expired text.
std::string PackageManager::FormatTimeSpan(TimeSpan span) {
    if (span.Ticks <= 0)
        return "만료됨";
    if (span.Days() >= 1)
        return fmt::format("{}d {}h", span.Days(), span.Hours());
    if (span.TotalHours() < 1)
        return fmt::format("{}m {}s", span.Minutes(), span.Seconds());
    return fmt::format("{}h {}m", span.Hours(), span.Minutes());
}

// ---- Weekly windows

PackageManager::Window PackageManager::WeekendWindow(DateTime now) {
    const DateTime anchor = AnchorDay(now);
    // Steps back to the latest Saturday, with Sunday as 0: Saturday gives (6 + 1) % 7 = 0 days,
    // Sunday 1 and Friday 6. From Monday 08:00 to the next Saturday the result is therefore the
    // weekend just gone.
    const DateTime start = anchor.AddDays(-((Weekday(anchor) + 1) % 7));
    return {start, start.AddHours(kWeekendWindowHours)};
}

PackageManager::Window PackageManager::FridayWindow(DateTime now) {
    const DateTime anchor = AnchorDay(now);
    // The same step back to the latest Friday: Friday gives (5 + 2) % 7 = 0 days, Saturday 1 and
    // Thursday 6.
    const DateTime start = anchor.AddDays(-((Weekday(anchor) + 2) % 7));
    return {start, start.AddHours(kFridayWindowHours)};
}

bool PackageManager::IsBoughtIn(PackageType type, const Window& window) const {
    // An unset time means never bought. A purchase from an earlier week falls outside the window,
    // so the pack can be bought again without resetting anything.
    const DateTime bought = Record().GetLastPurchaseTime(type);
    return bought != DateTime{} && window.Contains(bought);
}

bool PackageManager::IsWeekendSaleActive() const {
    // The stage has to be past 14, so the sale first shows at 15.
    return NextStage() > 14 && WeekendWindow(Now()).Contains(Now());
}

bool PackageManager::IsWeekendPurchased() const {
    return IsBoughtIn(PackageType::Weekend, WeekendWindow(Now()));
}

TimeSpan PackageManager::GetWeekendRemainingTime() const {
    // Between weekends the window found is the past one, so the time left is zero.
    return Remaining(WeekendWindow(Now()).end);
}

std::string PackageManager::GetWeekendRemainingTimeText() const {
    const TimeSpan left = GetWeekendRemainingTime();
    // Total hours are used because the window is longer than a day: 30 hours and 5 minutes read
    // "30:05:00", where the plain hour part would be 6.
    return fmt::format("{:02}:{:02}:{:02}", static_cast<int64_t>(left.TotalHours()), left.Minutes(), left.Seconds());
}

bool PackageManager::IsOneChoiceSaleActive() const {
    return NextStage() > 23 && FridayWindow(Now()).Contains(Now());
}

bool PackageManager::IsOneChoicePurchased() const {
    return IsBoughtIn(PackageType::OneChoice, FridayWindow(Now()));
}

TimeSpan PackageManager::GetOneChoiceRemainingTime() const {
    return Remaining(FridayWindow(Now()).end);
}

std::string PackageManager::GetOneChoiceRemainingTimeText() const {
    return FormatTimeSpan(GetOneChoiceRemainingTime());
}

bool PackageManager::IsTravelDealActive() const {
    const DateTime firstSession = DateTime::FromBinary(Prefs::Get<PlayPrefs>().FirstSessionTime()).value_or(DateTime{});
    // Besides the window and the stage, seven full days must have passed since the first session,
    // measured as elapsed time and not as calendar dates.
    return FridayWindow(Now()).Contains(Now()) && NextStage() >= Def::LEVEL_TRAVELDEAL_REVEAL &&
           (Now() - firstSession).TotalDays() >= kTravelDealMinimumDays;
}

bool PackageManager::IsTravelDealPurchased() const {
    return IsBoughtIn(PackageType::TravelDeal, FridayWindow(Now()));
}

TimeSpan PackageManager::GetTravelDealRemainingTime() const {
    return Remaining(FridayWindow(Now()).end);
}

std::string PackageManager::GetTravelDealRemainingTimeText() const {
    return FormatTimeSpan(GetTravelDealRemainingTime());
}

// ---- The travel deal's tier and look

int PackageManager::GetTravelDealCurrentTier() const {
    return std::clamp(Record().TravelDealTier(), 0, kTravelDealTopTier);
}

Sku PackageManager::GetTravelDealSku(int tier) const {
    const ExclusivePackDataSO* pack = GetExclusivePackData(PackageType::TravelDeal);
    if (!pack || pack->Products.empty())
        return Sku();
    const int last = static_cast<int>(pack->Products.size()) - 1;
    // A tier beyond the list takes the last product: with 3 products, tier 5 gives the third. The
    // empty check above has to come first, since an empty list would have no valid range to clamp
    // to.
    return Sku(pack->Products[static_cast<size_t>(std::clamp(tier, 0, last))].SkuId);
}

// Once a Friday key, at a start: a week bought moves the tier up, a week skipped moves it down. The very first
// settlement has no week before it and keeps the tier.
void PackageManager::SettleTravelDealTier() {
    PackagePrefs& prefs = Record();
    // The start stays the same from Friday 08:00 until the next Friday 08:00, so its date serves
    // as the key of the week, even after the sale has closed.
    const DateTime week = FridayWindow(Now()).start;
    const std::string key = week.ToDateString();
    if (key == prefs.TravelDealLastSettleDate())
        return;
    if (!prefs.TravelDealLastSettleDate().empty()) {
        const bool bought = IsBoughtIn(PackageType::TravelDeal, {week.AddDays(-7), week});
        // One settlement moves the tier by one step at most, however many weeks went by, as only
        // the last week is looked at. At tier 0 a skipped week leaves it at 0.
        prefs.SetTravelDealTier(std::clamp(prefs.TravelDealTier() + (bought ? 1 : -1), 0, kTravelDealTopTier));
    }
    prefs.SetTravelDealLastSettleDate(key);
    RollTravelDealVariant();
}

// A stored number within 1 to kTravelDealVariants is kept; otherwise one is drawn and stored, so
// that later calls show the same look.
int PackageManager::GetTravelDealVariantIndex() {
    const int stored = Record().TravelDealVariantIndex();
    if (1 <= stored && stored <= kTravelDealVariants)
        return stored;
    const int drawn = Random::Game().Range(1, kTravelDealVariants + 1);
    Record().SetTravelDealVariantIndex(drawn);
    return drawn;
}

// A new week always looks different from the last.
void PackageManager::RollTravelDealVariant() {
    const int stored = Record().TravelDealVariantIndex();
    int drawn = Random::Game().Range(1, kTravelDealVariants + 1);
    // Draws again until the number differs from the stored one, which needs at least two variants
    // to come to an end. Without a valid stored number the first draw stands.
    while (1 <= stored && stored <= kTravelDealVariants && drawn == stored)
        drawn = Random::Game().Range(1, kTravelDealVariants + 1);
    Record().SetTravelDealVariantIndex(drawn);
}

// ---- The meow chef's pack

bool PackageManager::IsMeowChefPackSaleActive() const {
    const MeowChefManager& chef = Main::MeowChef();
    return chef.IsContentUnlocked() && chef.IsScheduleActive();
}

bool PackageManager::IsMeowChefPackPurchased() const {
    const DateTime bought = Record().GetLastPurchaseTime(PackageType::MeowChef);
    return bought != DateTime{} && bought >= Main::MeowChef().CurrentCycleStartUtc();
}

std::string PackageManager::GetMeowChefPackRemainingTimeText() const {
    return Main::MeowChef().GetRemainTimeText();
}

// ---- Exclusive products

int PackageManager::GetExclusiveIndexBySku(PackageType type, const Sku& sku) const {
    // Gives -1 both for a pack without data and for a product it does not hold; otherwise the
    // position in Products, which GrantProduct uses as an index.
    const ExclusivePackDataSO* pack = GetExclusivePackData(type);
    if (!pack)
        return -1;
    const auto found = std::ranges::find(pack->Products, sku.Value(), &ExclusivePackProduct::SkuId);
    return found == pack->Products.end() ? -1 : static_cast<int>(found - pack->Products.begin());
}

void PackageManager::RecordCyclePurchase(PackageType type) {
    Record().SetLastPurchaseTime(type, Now());
}

bool PackageManager::IsPopupShownThisCycle(PackageType type) const {
    const DateTime shown = Record().GetLastPopupShownTime(type);
    if (shown == DateTime{})
        return false;
    switch (type) {
    case PackageType::Weekend:
        return WeekendWindow(Now()).Contains(shown);
    case PackageType::OneChoice:
    case PackageType::TravelDeal:
        return FridayWindow(Now()).Contains(shown);
    case PackageType::MeowChef:
        return shown >= Main::MeowChef().CurrentCycleStartUtc();
    // The other packs have no cycle here, so they never count as shown.
    default:
        return false;
    }
}

void PackageManager::RecordPopupShown(PackageType type) {
    Record().SetLastPopupShownTime(type, Now());
}

// ---- Lobby offers

void PackageManager::EnqueueAnnoying() {
    EnqueueTigerReveal();
    // The starter pack's popup marks its guide seen as it first opens, so it comes once.
    if (NextStage() >= Def::LEVEL_STARTERPACK_REVEAL &&
        !Prefs::Get<GuidePrefs>().GetGuide(Def::GUIDE_NAME_STARTERPACK) &&
        !Main::IAP().IsPurchased(StoreId("bpw_starter_pack")))
        Main::Annoy().EnqueuePopup<UI_Popup_PurchaseStarterPack>();
    EnqueueAutomaticOffers();

    AnnoyManager& annoy = Main::Annoy();
    if (IsWeekendSaleActive() && !IsWeekendPurchased() && !IsPopupShownThisCycle(PackageType::Weekend)) {
        // Recorded as it is queued, so that coming back to the lobby in the same window does not
        // queue it again. The three weekly packs are checked separately and may all queue on one
        // entry.
        RecordPopupShown(PackageType::Weekend);
        annoy.EnqueuePopup<UI_Popup_PurchaseWeekendPack>();
    }
    if (IsOneChoiceSaleActive() && !IsOneChoicePurchased() && !IsPopupShownThisCycle(PackageType::OneChoice)) {
        RecordPopupShown(PackageType::OneChoice);
        annoy.EnqueuePopup<UI_Popup_PurchaseOneChoicePack>();
    }
    if (IsTravelDealActive() && !IsTravelDealPurchased() && !IsPopupShownThisCycle(PackageType::TravelDeal)) {
        RecordPopupShown(PackageType::TravelDeal);
        annoy.EnqueuePopup<UI_Popup_PurchaseTravelDealPack>();
    }
}

// The reveal waits for the run's first lobby: opened during the boot scene, the first scene switch would take it away
// unseen.
void PackageManager::EnqueueTigerReveal() {
    // The flag is set on the first call whatever comes of it, so the reveal is considered once in
    // this manager's life.
    if (std::exchange(_hasRevealed, true))
        return;
    // Worth showing only for a bought pack that has run out with rows still unclaimed.
    const PackagePurchaseInfo purchase = Record().GetPurchaseInfo(PackageType::Tiger);
    if (purchase.IsPurchased && purchase.PurchaseDate != DateTime{} && IsExpired(PackageType::Tiger) &&
        !GetUnclaimedRewards(PackageType::Tiger).empty())
        Main::Annoy().EnqueuePopup<UI_Popup_TigerPackageReveal>();
}

// Every lobby entry, until its guide has been seen, its product is owned or its sale is over.
void PackageManager::EnqueueAutomaticOffers() {
    GuidePrefs& guides = Prefs::Get<GuidePrefs>();
    for (const PackageType type : EnumValues<PackageType>()) {
        const PackageDataTableSO* table = GetPackageData(type);
        // IsOnSale comes last on purpose: for an interval pack it can start the sale clock, which
        // should not happen here while the guide, stage or ownership checks still rule the offer
        // out. An empty guide name or product id skips its own check.
        if (!table || !table->UseAutoAnnoy || (!table->GuideName.empty() && guides.GetGuide(table->GuideName)) ||
            NextStage() < table->RevealLevel ||
            (!table->IapSkuId.empty() && Main::IAP().IsPurchased(StoreId(table->IapSkuId))) || !IsOnSale(type))
            continue;
        Main::Annoy().EnqueuePopupByName(table->PopupTypeName);
    }
}

void PackageManager::EnqueueMeowChefPackPopupIfReady() {
    // Stage index 0 holds the offer back even while the sale is active, and nothing is recorded
    // then, so a later call can still queue it.
    if (!IsMeowChefPackSaleActive() || IsMeowChefPackPurchased() || IsPopupShownThisCycle(PackageType::MeowChef) ||
        Main::MeowChef().CurrentStageIndex() == 0)
        return;
    RecordPopupShown(PackageType::MeowChef);
    Main::Annoy().EnqueuePopup<UI_Popup_PurchaseMeowChefPack>();
}

// ---- Purchases that a popup grants

bool PackageManager::GrantSeasonalPurchase(const Sku& sku) {
    const SeasonalPurchase* seasonal = FindSeasonal(sku);
    if (!seasonal)
        return false;
    // Only the mark and the purchase record are made here; the rows' items and the profile set are
    // not given, unlike in GrantIfUnhandled.
    MarkPurchaseHandled(sku);
    return PurchaseImmediate(seasonal->type, seasonal->durationDays);
}

// ---- Purchases that no popup granted

void PackageManager::GrantIfUnhandled(const Sku& sku) {
    // The mark is read and cleared in one step, so it covers one completion at most. A later
    // purchase of the same product is not mistaken for the handled one.
    if (std::exchange(_handled, std::nullopt) == sku)
        return;
    if (const SeasonalPurchase* seasonal = FindSeasonal(sku)) {
        Log::Info("[Package] {} was completed away from its popup: granted here.", sku.Value());
        // If the record could not be written, nothing is given.
        if (!PurchaseImmediate(seasonal->type, seasonal->durationDays))
            return;
        // The tiger and chuseok packs end here with just their record, as their rows are claimed
        // later.
        if (seasonal->grantsRowsAndSet)
            GrantRows(seasonal->type, *seasonal->grantsRowsAndSet);
        return;
    }
    for (const PackageType type : kExclusivePacks) {
        // The first pack that lists the product takes the purchase; a product found in none of
        // them is passed over without a grant.
        if (GetExclusiveIndexBySku(type, sku) >= 0) {
            Log::Info("[Package] {} was completed away from its popup: granted here.", sku.Value());
            RecordCyclePurchase(type);
            return GrantProduct(type, sku);
        }
    }
}

void PackageManager::GrantRows(PackageType type, ProfileGroup group) {
    if (const PackageDataTableSO* table = GetPackageData(type)) {
        for (size_t index = 0; index < table->Rewards.size(); ++index) {
            // Needs the purchase on record already, since ReceiveReward marks nothing for a pack
            // that is not bought.
            ReceiveReward(type, static_cast<int>(index));
            ItemUtil::SaveWithItemsData(table->Rewards[index], Screen::Bounds().Center());
        }
    }
    ProfilePrefs& profile = Prefs::Get<ProfilePrefs>();
    profile.UnlockPremiumAvatar(ProfileExtensions::GetAvatarType(group));
    // Some groups may come with an avatar but no frame, and Frame_None must not be unlocked as if
    // it were one.
    if (const ProfileFrameType frame = ProfileExtensions::GetFrameType(group); frame != ProfileFrameType::Frame_None)
        profile.UnlockPremiumFrame(frame);
}

void PackageManager::GrantProduct(PackageType type, const Sku& sku) {
    const ExclusivePackDataSO* pack = GetExclusivePackData(type);
    const int index = GetExclusiveIndexBySku(type, sku);
    if (!pack || index < 0)
        return;
    // No row is marked as received, because these products are tracked by purchase time alone.
    for (const CollectorItem& reward : pack->Products[static_cast<size_t>(index)].Rewards)
        ItemUtil::SaveWithItemsData({reward.Type, reward.Amount}, Screen::Bounds().Center());
}

} // namespace wf
