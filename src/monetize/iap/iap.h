// The store, as the game sees it: a static facade over the platform's store service. It maps the game's SKUs to store
// ids, brings the store up with the products of the settings, starts purchases, and re-publishes every outcome as the
// events of IAPCallback. It grants nothing: its listeners do (IAPManager, the purchase buttons, the selling popups).
//
// One completed purchase raises, in this order: OnPurchaseCompleted(sku), OnPurchaseCompletedWithArgs(purchase),
// OnHideLoading(Purchase, true). It is confirmed to the store only once all that it changed is on the disk: at once,
// or before the next purchase finds it saved. Until then the store delivers it again at every start, and one that the
// history already holds is then only confirmed.
#pragma once

#include "engine/base/event.h"
#include "monetize/iap/iap_settings.h"

#include <optional>

namespace wf {

struct MonetizationSettingSO;

enum class IAPLoadingType { Purchase, Restore };
WF_ENUM_NAMES(IAPLoadingType, Purchase, Restore);

/// What is known of one product in the store.
struct ProductData {
    ProductKind ProductType = ProductKind::Consumable;
    /// None in the default snapshot.
    const StoreProduct* Product = nullptr;
    /// The store holds a receipt for it.
    bool IsPurchased = false;
    bool IsSubscribed = false;
    StorePrice Price{0, 2};
    std::string ISOCurrencyCode = "USD";

    static ProductData Of(const StoreProduct& product);
    /// "1.99"
    std::string GetLocalPrice() const { return Price.ToString(); }
};

struct IAPCallback {
    static inline Event<> OnInitializeComplete;
    static inline Event<const Sku&> OnPurchaseCompleted;
    static inline Event<const StorePurchase&> OnPurchaseCompletedWithArgs;
    static inline Event<const Sku&, PurchaseFailureReason> OnPurchaseFailed;
    static inline Event<> OnRestoreCompleted;
    static inline Event<> OnRestoreFailed;
    static inline Event<IAPLoadingType> OnShowLoading;
    /// With whether the purchase or restore went through.
    static inline Event<IAPLoadingType, bool> OnHideLoading;
};

class IAP {
public:
    /// At the module's start. Brings the store up only when the settings say AutoInitialize.
    static void Configure(const MonetizationSettingSO& settings);
    /// Brings the store up with the settings that Configure kept.
    static void ManuallyInitialize();
    static bool IsInitialized() { return _isInitialized; }
    /// Marks the store as up; the store's listener calls it when the store has come up.
    static void SetupInitialize() { _isInitialized = true; }

    /// Only while the monetisation is active and the store is up. A SKU without a product is refused at once.
    static void PurchaseProduct(const Sku& sku);
    static void RestorePurchase();

    /// The store's snapshot of the SKU's product; none for a SKU that the store does not sell. While the store is
    /// down or the monetisation inactive, a default snapshot: 0.00 USD.
    static std::optional<ProductData> GetProductData(const Sku& sku);
    /// Empty when there is no snapshot.
    static std::string GetProductLocalPriceString(const Sku& sku, bool isNoCurrencyCode);
    /// "₩1,200" gives "1,200" and "US$ 0.99" gives "US 0.99".
    static std::string RemoveCurrencySymbols(std::string_view price);

    static const IAPCatalog* GetCatalogWithSku(const Sku& sku);
    static const IAPCatalog* GetCatalogWithID(const StoreId& id);
    static const StoreProduct* GetProductWithSku(const Sku& sku);

private:
    static void BuildMapAndInitialize();

    static inline bool _isInitialized = false;
    static inline std::optional<IAPSettingSO> _iapSetting;
};

} // namespace wf
