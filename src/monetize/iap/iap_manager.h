// The game's side of purchases: the catalogue of what each product carries, the granting of it, the purchase history
// by which ownership is judged, and what a purchase reports. The store itself is behind IAP (iap.h).
//
//     if (!Main::IAP().IsPurchased(IAPGroupData::NoAdsGroup)) ShowInterstitial();
#pragma once

#include "core/enums/reward_enums.h"
#include "core/manager.h"
#include "engine/base/event.h"
#include "engine/base/json_fwd.h"
#include "engine/base/math.h"
#include "engine/routine/task.h"
#include "monetize/iap/product_ids.h"

#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace wf {

class AdditionalPrefs;
struct StorePurchase;
enum class PurchaseFailureReason;
enum class IAPLoadingType;

/// One content line of a product: minutes for UnlimitedLives.
struct IAPProductItem {
    CollectorItemType Type = CollectorItemType::None;
    int Amount = 0;
};

struct IAPCatalogItem {
    Sku SkuId;
    std::vector<IAPProductItem> List;
};

void from_json(const Json& json, IAPProductItem& item);
void from_json(const Json& json, IAPCatalogItem& item);

class IAPManager final : public ContentManager {
public:
    /// The products that remove interstitials and banners.
    static inline const std::vector<Sku> AdRemoveSkuIds{Sku("NoAds"), Sku("NoAdsBundle"), Sku("NoAdsBundleTest")};

    bool Initialize() override;
    void EnqueueAnnoying() override;

    // ---- Ownership, from the local purchase history alone.

    /// Owning any member of the id's group counts. False before Initialize.
    bool IsPurchased(const StoreId& id) const;
    /// Whether any of them is owned; false for none.
    bool IsPurchased(std::span<const StoreId> ids) const;
    /// Bought, and not cancelled.
    bool CheckPurchaseStatus(const StoreId& id) const;
    /// The no-ads bundle that this player is sold: "NoAdsBundle" or "NoAdsBundleTest", fixed by the player's id.
    Sku GetNoAdsBundleSkuId() const;
    /// Tells the ad-decision service that the no-ads bundle was shown.
    void TrackShowInAppProducts(const Sku& sku) const;

    // ---- The catalogue.

    const std::vector<IAPCatalogItem>& Catalog() const { return _catalog; }
    /// The first entry of the SKU, or null.
    const IAPCatalogItem* FindCatalogItem(const Sku& sku) const;

    /// "shop" inside a store page, "popup" elsewhere: where the latest purchase was started.
    const std::string& CurrentPurchaseRoute() const { return _currentPurchaseRoute; }
    void SetCurrentPurchaseRoute(std::string route) { _currentPurchaseRoute = std::move(route); }

    /// Once a run, as soon as the store can sell; the purchase buttons write their prices then.
    Event<> OnIAPReady;
    /// At the first purchase that the history counter sees.
    Event<> OnFirstPurchased;
    /// After a purchase of one of AdRemoveSkuIds.
    Event<> OnAdsPurchaseCompleted;

private:
    void BuildCatalog();
    void RaiseReady();

    void OnPurchaseCompletedButton(const Sku& sku, Vec2 startPosition);
    void OnPurchaseCompleted(const Sku& sku);
    void GrantIfUnannounced(const StorePurchase& purchase);
    void ClaimEndlessStepIfUnclaimed(const StorePurchase& purchase);
    void GrantPackIfUnhandled(const StorePurchase& purchase);
    void OnPurchaseCompletedWithArgs(const StorePurchase& purchase);
    void OnPurchaseCompletedWithArgsEvent(const StorePurchase& purchase);
    void OnIAPRevenuePaidEvent(const StorePurchase& purchase);
    void OnPurchaseFailed(const Sku& sku, PurchaseFailureReason reason);
    void OnShowLoading(IAPLoadingType type);
    void OnHideLoading(IAPLoadingType type, bool completed);
    /// A store that has not answered by then lets the player go on; the purchase stays pending with it, and is
    /// granted whenever it completes.
    Task<> TakeDownUnanswered(int showing);

    AdditionalPrefs* _prefs = nullptr;
    std::vector<IAPCatalogItem> _catalog;
    std::string _currentPurchaseRoute;
    bool _isReadyRaised = false;
    /// The SKU of the purchase being completed, until a purchase button announces it.
    std::optional<Sku> _unannounced;
    /// Counts the overlays shown for the store, so that a time-out takes down only its own.
    int _loadingShown = 0;
    std::mutex _lock;
};

} // namespace wf
