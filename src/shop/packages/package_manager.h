// The rule book of the shop's packs, one of each PackageType: whether a pack is on sale now, whether it was bought,
// how long is left, and which of its rewards may be claimed. It is the only keeper of the pack record (PackagePrefs).
//
// Three kinds of pack live here. The seasonal packs (tiger, chuseok, valentine, spring, april fools, family) sell on
// the dates of their table in assets/config/Package and, once bought, stay bought for good: their rows of rewards are
// claimed level by level or all at once. The weekly packs (weekend, one-choice, travel deal) sell in windows that open
// at 08:00 UTC, on Saturday for 48 hours or on Friday for 72, and may be bought once a window. The meow chef's pack
// sells once in each of the meow chef's cycles. All times are UTC.
//
//     if (Main::Package().IsWeekendSaleActive() && !Main::Package().IsWeekendPurchased()) ShowTheWeekendIcon();
#pragma once

#include "core/enums/content_enums.h"
#include "core/enums/reward_enums.h"
#include "core/manager.h"
#include "core/time/date_time.h"
#include "monetize/iap/product_ids.h"

#include <optional>
#include <string>
#include <vector>

namespace wf {

struct ExclusivePackDataSO;
struct PackageDataTableSO;
struct PackageRewardData;
class PackagePrefs;

class PackageManager final : public ContentManager {
public:
    /// The travel deal's tiers, from the first offer to the richest.
    static constexpr int kTravelDealTopTier = 6;
    /// The travel deal's looks, one a week.
    static constexpr int kTravelDealVariants = 4;

    /// Marks what a restored save holds as bought, and settles the travel deal's tier for this week.
    bool Initialize() override;
    /// Marks as bought every pack that has a purchase date, as it may after a save has been restored.
    void ValidatePurchase();
    /// At each lobby entry: the tiger's reveal once a run, the starter pack, the seasonal packs that offer themselves,
    /// and each weekly pack once a window.
    void EnqueueAnnoying() override;
    /// Each time the home tab shows: the meow chef's pack, once a cycle, from the meow chef's second stage.
    void EnqueueMeowChefPackPopupIfReady();

    const PackageDataTableSO* GetPackageData(PackageType type) const;
    const ExclusivePackDataSO* GetExclusivePackData(PackageType type) const;

    // ---- The seasonal packs' record and rewards.

    bool IsPurchased(PackageType type) const;
    /// Bought now, good for so many days (0: it runs out at once), at its highest level.
    bool PurchaseImmediate(PackageType type, int durationDays);
    /// The count of its rows; 0 without a table.
    int GetMaxLevel(PackageType type) const;
    /// Towards the next level, never past it. Only a bought pack below its highest level moves.
    void AddProgress(PackageType type, int amount);
    bool IsMaxLevel(PackageType type) const;
    /// Marks a row received. The caller grants it.
    bool ReceiveReward(PackageType type, int index);
    /// Bought, reached, not yet received, and in the table.
    bool CanClaimReward(PackageType type, int index) const;
    /// A bought pack past its end; one never bought, past its sale.
    bool IsExpired(PackageType type) const;
    /// The reached rows not yet received, in order.
    std::vector<PackageRewardData> GetUnclaimedRewards(PackageType type) const;

    // ---- Windows.

    /// By its table. An interval pack's cycles start at the first question after its start date.
    bool IsOnSale(PackageType type);
    /// Until a bought pack runs out, else until its sale ends; empty without either.
    std::string GetRemainTimeText(PackageType type);

    bool IsWeekendSaleActive() const;
    bool IsWeekendPurchased() const;
    TimeSpan GetWeekendRemainingTime() const;
    /// "hh:mm:ss", the hours counted whole.
    std::string GetWeekendRemainingTimeText() const;

    bool IsOneChoiceSaleActive() const;
    bool IsOneChoicePurchased() const;
    TimeSpan GetOneChoiceRemainingTime() const;
    std::string GetOneChoiceRemainingTimeText() const;

    /// For players of stage 50 or more who started at least a week ago.
    bool IsTravelDealActive() const;
    bool IsTravelDealPurchased() const;
    /// 0 to kTravelDealTopTier: one up for each week it was bought, one down for each it was not.
    int GetTravelDealCurrentTier() const;
    /// The product of that tier, or the last product; empty without any.
    Sku GetTravelDealSku(int tier) const;
    Sku GetTravelDealCurrentSku() const { return GetTravelDealSku(GetTravelDealCurrentTier()); }
    TimeSpan GetTravelDealRemainingTime() const;
    std::string GetTravelDealRemainingTimeText() const;
    /// 1 to kTravelDealVariants: this week's look.
    int GetTravelDealVariantIndex();

    bool IsMeowChefPackSaleActive() const;
    bool IsMeowChefPackPurchased() const;
    std::string GetMeowChefPackRemainingTimeText() const;

    /// Its place among the pack's products; -1 when it is none of them.
    int GetExclusiveIndexBySku(PackageType type, const Sku& sku) const;
    /// The window (or cycle) in which it is now counts as bought.
    void RecordCyclePurchase(PackageType type);

    // ---- Purchases.

    /// A popup that sells the pack has granted this purchase.
    void MarkPurchaseHandled(const Sku& sku) { _handled = sku; }
    /// By the popup of a seasonal pack whose rows are claimed one by one: marks the purchase handled and records the
    /// pack bought for its days, granting no rows. False, and nothing marked, for a product of no seasonal pack.
    bool GrantSeasonalPurchase(const Sku& sku);
    /// After every listener of a completed purchase: a pack that no popup granted (its popup was closed, or the store
    /// handed the purchase over again at a start) is granted here, as its popup would have granted it.
    void GrantIfUnhandled(const Sku& sku);

    /// "1d 5h", "3h 20m", "59m 3s"; "만료됨" once it has run out.
    static std::string FormatTimeSpan(TimeSpan span);

private:
    struct Window {
        DateTime start;
        DateTime end;
        bool Contains(DateTime time) const { return start <= time && time < end; }
    };
    static Window WeekendWindow(DateTime now);
    static Window FridayWindow(DateTime now);

    PackagePrefs& Record() const;
    bool IsBoughtIn(PackageType type, const Window& window) const;
    bool IsPopupShownThisCycle(PackageType type) const;
    void RecordPopupShown(PackageType type);
    bool IsIntervalOnSale(const PackageDataTableSO& table, DateTime now) const;
    void LevelUp(PackageType type);
    void EnqueueTigerReveal();
    void EnqueueAutomaticOffers();
    void SettleTravelDealTier();
    void RollTravelDealVariant();
    void GrantRows(PackageType type, ProfileGroup group);
    void GrantProduct(PackageType type, const Sku& sku);

    std::optional<Sku> _handled;
    bool _hasRevealed = false;
};

} // namespace wf
