/*
 * Keeps the purchase history and the counts that belong to one day. AddPurchase creates or updates
 * a product's entry, CancelPurchase marks it and the getters read it, all by way of FindPurchase.
 * The day's counts start again in PassByDayFromFirstSessionResetData, which has to be called,
 * since nothing here watches the clock.
 */
#include "save/records/additional_prefs.h"

#include "engine/base/log.h"
#include "save/format/member_list.h"

namespace wf {
namespace {

constexpr uint8_t kAdWatchMilestones[] = {1, 10, 20, 30, 40, 50};

bool CheckProductId(std::string_view productId) {
    if (productId.empty())
        Log::Error("[AdditionalData] 유효하지 않은 Product ID입니다.");
    return !productId.empty();
}

/// Of two entries for one product, which an old save may hold, the later counts.
template <class History>
auto* FindPurchase(History& history, std::string_view productId) {
    // The pointer leads into the history itself, so a change made through it reaches the saved
    // entry. It must not be kept once entries are added or removed.
    const auto found = std::ranges::find(history.rbegin(), history.rend(), productId, &PurchaseInfo::ProductID);
    return found == history.rend() ? nullptr : &*found;
}

} // namespace

void PurchaseInfo::ListMembers(MemberList& list) {
    list.Add("_productID", ProductID, "ProductID");
    list.Add("_transactionID", TransactionID, "TransactionID");
    list.Add("_purchaseDate", PurchaseDate, "PurchaseDate");
    list.Add("_cancelDate", CancelDate, "CancelDate");
    list.Add("_firstPurchaseDate", FirstPurchaseDate, "FirstPurchaseDate");
    list.Add("_lastPurchaseDate", LastPurchaseDate, "LastPurchaseDate");
    list.Add("_purchaseCount", PurchaseCount, "PurchaseCount");
}

void AdditionalPrefs::ListMembers(MemberList& list) {
    // A value set through the list passes through the setter, so on the live record it can raise a
    // milestone just as in play.
    const auto adsWatched = Property([this] { return _isDayWatchInterstitial; },
                                     [this](uint8_t count) { SetIsDayWatchInterstitial(count); });
    list.Add("_purchaseInfoes", _purchaseInfoes, "PurchaseInfoes");
    list.Add("_daySessionTime", _daySessionTime, "DaySessionTime");
    list.Add("_isDayWatchInterstitial", Field(adsWatched), "IsDayWatchInterstitial");
    list.Add("_productPurchaseCount", _productPurchaseCount, "ProductPurchaseCount");
    list.Add("_daroridPurchaseCount", _daroridPurchaseCount, "DaroridPurchaseCount");
    list.Add("_consecutiveLoginDays", _consecutiveLoginDays, "ConsecutiveLoginDays");
}

void AdditionalPrefs::AddPurchase(std::string_view productId, std::string_view transactionId) {
    if (!CheckProductId(productId))
        return;
    const std::string now = DateTime::UtcNow().ToString();
    PurchaseInfo* info = FindPurchase(_purchaseInfoes, productId);
    if (!info) {
        info = &_purchaseInfoes.emplace_back();
        info->ProductID = productId;
        info->FirstPurchaseDate = now;
    }
    info->TransactionID = transactionId;
    info->PurchaseDate = info->LastPurchaseDate = now;
    // Buying again lifts an earlier cancellation, while FirstPurchaseDate stays as it was.
    info->CancelDate.reset();
    ++info->PurchaseCount;
    OnChanged();
}

// Sets the cancel date and nothing else: the entry and its count stay, so GetPurchaseCount still
// includes the cancelled purchase.
void AdditionalPrefs::CancelPurchase(std::string_view productId) {
    if (!CheckProductId(productId))
        return;
    PurchaseInfo* info = FindPurchase(_purchaseInfoes, productId);
    if (!info)
        return Log::Warning("[AdditionalData] 취소하려는 Product ID '{}'의 구매 기록이 없습니다.", productId);
    info->CancelDate = DateTime::Now().ToString();
    OnChanged();
}

const PurchaseInfo* AdditionalPrefs::GetPurchaseInfo(std::string_view productId) const {
    return productId.empty() ? nullptr : FindPurchase(_purchaseInfoes, productId);
}

int AdditionalPrefs::GetPurchaseCount(std::string_view productId) const {
    const PurchaseInfo* info = GetPurchaseInfo(productId);
    return info ? info->PurchaseCount : 0;
}

std::optional<std::string> AdditionalPrefs::GetFirstPurchaseDate(std::string_view productId) const {
    const PurchaseInfo* info = GetPurchaseInfo(productId);
    return info ? std::optional(info->FirstPurchaseDate) : std::nullopt;
}

std::optional<std::string> AdditionalPrefs::GetLastPurchaseDate(std::string_view productId) const {
    const PurchaseInfo* info = GetPurchaseInfo(productId);
    return info ? std::optional(info->LastPurchaseDate) : std::nullopt;
}

// The value is a count, not a flag. The event needs an exact match, so 10 raises it and 11 does
// not, and as Store compares nothing, setting 10 twice raises it twice.
void AdditionalPrefs::SetIsDayWatchInterstitial(uint8_t count) {
    Store(_isDayWatchInterstitial, count);
    if (IsLive() && std::ranges::count(kAdWatchMilestones, count) > 0)
        OnAdWatchMilestone.Raise(count);
}

void AdditionalPrefs::PassByDayFromFirstSessionResetData() {
    const DateTime now = DateTime::UtcNow();
    // The day is 24 hours from the stored start, not a calendar day: after 23 hours nothing
    // happens, while at exactly 24 both counts drop to zero and a new period begins at the time of
    // this call.
    if (now - DateTime::FromBinary(_daySessionTime).value_or(DateTime()) < TimeSpan::FromDays(1))
        return;
    // The PurchaseCount in each product's entry is a running total and is not reset here.
    _isDayWatchInterstitial = _productPurchaseCount = 0;
    SetDaySessionTime(now.ToBinary());
}

} // namespace wf
