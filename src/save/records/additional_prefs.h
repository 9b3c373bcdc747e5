// The history of store purchases, a few counters for the ad and purchase rules, and the login streak.
#pragma once

#include "engine/base/event.h"
#include "save/pref_data.h"

#include <optional>
#include <string>
#include <vector>

namespace wf {

/// What has been bought of one product. Dates read "yyyy-MM-dd HH:mm:ss", in UTC but for the cancellation.
struct PurchaseInfo {
    std::string ProductID;
    std::string TransactionID; ///< of the latest purchase
    std::string PurchaseDate;
    std::optional<std::string> CancelDate;
    std::string FirstPurchaseDate;
    std::string LastPurchaseDate;
    int PurchaseCount = 0;

    void ListMembers(MemberList& list);
    const std::string& MergeKey() const { return ProductID; }
};

class AdditionalPrefs final : public PrefRecord<AdditionalPrefs> {
public:
    static constexpr std::string_view kKey = "AdditionalPrefs";

    /// In the order of first purchase.
    const std::vector<PurchaseInfo>& PurchaseInfoes() const { return _purchaseInfoes; }
    void AddPurchase(std::string_view productId, std::string_view transactionId);
    void CancelPurchase(std::string_view productId);
    /// Null for a product never bought. The pointer is good until the history changes.
    const PurchaseInfo* GetPurchaseInfo(std::string_view productId) const;
    int GetPurchaseCount(std::string_view productId) const;
    std::optional<std::string> GetFirstPurchaseDate(std::string_view productId) const;
    std::optional<std::string> GetLastPurchaseDate(std::string_view productId) const;

    /// Despite its name, a count: the interstitial ads watched. After 255 comes 0.
    uint8_t IsDayWatchInterstitial() const { return _isDayWatchInterstitial; }
    void SetIsDayWatchInterstitial(uint8_t count);
    /// Told the count when it is set to 1, 10, 20, 30, 40 or 50, which the attribution service wants to hear of.
    static inline Event<int> OnAdWatchMilestone;

    /// Purchases of the two smallest coin bundles.
    uint8_t ProductPurchaseCount() const { return _productPurchaseCount; }
    void SetProductPurchaseCount(uint8_t value) { Store(_productPurchaseCount, value); }
    /// Purchases of anything at all.
    int DaroridPurchaseCount() const { return _daroridPurchaseCount; }
    void SetDaroridPurchaseCount(int value) { Store(_daroridPurchaseCount, value); }

    int ConsecutiveLoginDays() const { return _consecutiveLoginDays; }
    void SetConsecutiveLoginDays(int value) { Store(_consecutiveLoginDays, value); }

    /// When the 24 hours of the two 8-bit counters began, as a binary date-time.
    int64_t DaySessionTime() const { return _daySessionTime; }
    void SetDaySessionTime(int64_t value) { Store(_daySessionTime, value); }
    /// Starts those counters afresh once the 24 hours are over.
    void PassByDayFromFirstSessionResetData();

private:
    void ListMembers(MemberList& list) override;

    std::vector<PurchaseInfo> _purchaseInfoes;
    int64_t _daySessionTime = 0;
    uint8_t _isDayWatchInterstitial = 0;
    uint8_t _productPurchaseCount = 0;
    int _daroridPurchaseCount = 0;
    int _consecutiveLoginDays = 1;
};

} // namespace wf
