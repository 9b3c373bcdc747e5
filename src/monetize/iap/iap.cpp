/*
 * Connects the game's product list to the platform's store. Configure or ManuallyInitialize builds
 * the lookup map and starts InitializeStore, a coroutine that checks the connection, brings up the
 * services and hands over the products together with an IAPStore listener. PurchaseProduct and
 * RestorePurchase show the loading overlay and ask the store. Purchase answers return through the
 * listener, restore answers through a callback, and both raise the events of IAPCallback and hide
 * the overlay. A purchase is confirmed to the store only after the records that hold it are on the
 * disk.
 */
#include "monetize/iap/iap.h"

#include "core/network/n_connector.h"
#include "engine/base/log.h"
#include "engine/routine/task.h"
#include "engine/text/utf8.h"
#include "monetize/ads/ads.h"
#include "monetize/framework/monetization.h"
#include "platform/services/services.h"
#include "save/prefs.h"
#include "save/records/additional_prefs.h"

#include <map>

namespace wf {
namespace {

/// The store's listener, which turns its answers into the events of IAPCallback.
class IAPStore final : public StoreListener {
public:
    static constexpr std::string_view EnvironmentDefaultName = "production";

    explicit IAPStore(IAPSettingSO setting) : _setting(std::move(setting)) {}

    void OnInitialized() override {
        IAP::SetupInitialize();
        IAPCallback::OnInitializeComplete();
    }
    void OnInitializeFailed(const std::string& message) override {
        Log::Warning("[IAPStore] The store did not come up: {}", message);
    }
    PurchaseProcessingResult ProcessPurchase(const StorePurchase& purchase) override;
    void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) override {
        // The failure is told only for a product in the catalog, but the overlay is hidden in any
        // case, or it would go on blocking the game.
        if (const IAPCatalog* entry = IAP::GetCatalogWithID(StoreId(product.Id())))
            IAPCallback::OnPurchaseFailed(entry->productSku, reason);
        RaiseHideLoading(IAPLoadingType::Purchase, false);
    }

    static void RaiseShowLoading(IAPLoadingType type);
    static void RaiseHideLoading(IAPLoadingType type, bool completed);

    const IAPSettingSO& Setting() const { return _setting; }

private:
    IAPSettingSO _setting;
};

std::map<Sku, IAPCatalog> gSkuToCatalogMap;
std::shared_ptr<IAPStore> gIapStore;
/// Granted and recorded, but not yet on the disk when they came, so the store still holds them as pending.
std::vector<StorePurchase> gUnconfirmed;

Store& TheStore() {
    return Services::Get<Store>();
}

/// A purchase that an earlier run granted and recorded, but could not confirm.
bool IsRecorded(const StorePurchase& purchase) {
    const PurchaseInfo* info = Prefs::Get<AdditionalPrefs>().GetPurchaseInfo(purchase.product.Id());
    // Both product and transaction must match: buying the same product again brings a new
    // transaction and counts as new.
    return info && info->TransactionID == purchase.transactionId;
}

PurchaseProcessingResult IAPStore::ProcessPurchase(const StorePurchase& purchase) {
    const IAPCatalog* entry = IAP::GetCatalogWithID(StoreId(purchase.product.Id()));
    // A recorded purchase that the store delivers again raises no events, so it is not granted
    // twice; it goes straight on to Complete.
    const bool isNew = entry && !IsRecorded(purchase);
    if (isNew) {
        // The events come before the save below, so that what their handlers grant and record is
        // part of what is written.
        IAPCallback::OnPurchaseCompleted(entry->productSku);
        IAPCallback::OnPurchaseCompletedWithArgs(purchase);
    }
    RaiseHideLoading(IAPLoadingType::Purchase, true);
    // What was granted and recorded must be on the disk before the store forgets the purchase; otherwise it comes
    // again at the next start.
    if (isNew && !Prefs::SaveAllAndWait()) {
        Log::Warning("[IAPStore] {} is kept pending until the records are saved.", purchase.product.Id());
        // Kept so that PurchaseProduct can confirm it later in this run, once a save succeeds.
        gUnconfirmed.push_back(purchase);
        return PurchaseProcessingResult::Pending;
    }
    return PurchaseProcessingResult::Complete;
}

template <class... Args>
void RaiseSafely(const Event<Args...>& event, Args... args) {
    // A handler that throws must not stop the steps after the event, such as starting the purchase
    // once the overlay is shown.
    try {
        event(args...);
    } catch (const std::exception& error) {
        Log::Error("[IAPStore] {}", error.what());
    }
}

void IAPStore::RaiseShowLoading(IAPLoadingType type) {
    RaiseSafely(IAPCallback::OnShowLoading, type);
}

void IAPStore::RaiseHideLoading(IAPLoadingType type, bool completed) {
    // Set ahead of the event, so handlers already find app-open ads allowed again. This undoes the
    // block set in PurchaseProduct, and runs after a restore as well.
    ADS::AppOpenAvailable = true;
    RaiseSafely(IAPCallback::OnHideLoading, type, completed);
}

// Takes the listener by value: the coroutine outlives the call that starts it and needs its own
// share across each wait.
Task<> InitializeStore(std::shared_ptr<IAPStore> listener) {
    try {
        // With the check switched off nothing is awaited here. The switch comes from
        // Monetization::Settings, not from the listener's setting, so Monetization::Configure has
        // to run earlier for the file's value to count.
        if (Monetization::Settings.UseNetworkValidate &&
            !co_await NConnector::ValidationConnectionAsync(NetworkValidationType::All))
            co_return;
        const Promise<bool> services;
        TheStore().InitializeServices(std::string(IAPStore::EnvironmentDefaultName), services.Resolver());
        // Waits without a time limit; no answer or a false one ends the start, and the store is
        // not initialized.
        const std::optional<bool> isServiceUp = co_await services.Within(std::numeric_limits<float>::infinity());
        if (!isServiceUp.value_or(false))
            co_return;
        std::vector<StoreProductDefinition> products;
        for (const IAPCatalog& catalog : listener->Setting().IAPCatalog) {
            // A product without a store id cannot be asked for, so it is left out here, though it
            // stays in the lookup map.
            if (catalog.androidID.IsEmpty())
                continue;
            products.push_back({catalog.androidID.Value(), catalog.productType, catalog.title,
                                StorePrice::Parse(catalog.price).value_or(StorePrice{0, 2}), catalog.currency});
        }
        // The listener is moved away last, since the loop above still reads its products.
        TheStore().Initialize(std::move(products), std::move(listener));
    } catch (const std::exception& error) {
        Log::Warning("[IAP] {}", error.what());
    }
}

bool IsCurrencySymbol(char32_t c) {
    // Tests single code points, so currencies written in letters, such as "USD" or "kr", are not
    // recognised and stay in the price.
    return c == U'$' || (c >= 0xA2 && c <= 0xA5) || c == 0x58F || c == 0x60B || c == 0x7FE || c == 0x7FF ||
           c == 0x9F2 || c == 0x9F3 || c == 0x9FB || c == 0xAF1 || c == 0xBF9 || c == 0xE3F || c == 0x17DB ||
           (c >= 0x20A0 && c <= 0x20C0) || c == 0xA838 || c == 0xFDFC || c == 0xFE69 || c == 0xFF04 || c == 0xFFE0 ||
           c == 0xFFE1 || c == 0xFFE5 || c == 0xFFE6 || (c >= 0x11FDD && c <= 0x11FE0) || c == 0x1E2FF || c == 0x1ECB0;
}

} // namespace

ProductData ProductData::Of(const StoreProduct& product) {
    // Keeps a pointer to the product, not a copy, so the result must not be used after the store
    // has let go of that product.
    return {product.definition.kind,           &product, product.hasReceipt, false, product.definition.price,
            product.definition.isoCurrencyCode};
}

void IAP::Configure(const MonetizationSettingSO& settings) {
    if (_isInitialized)
        return Log::Error("[IAP] Already initialized.");
    _iapSetting = settings.IAPSetting;
    // Without AutoInitialize the setting is only stored, and waits for ManuallyInitialize.
    if (_iapSetting->AutoInitialize)
        BuildMapAndInitialize();
}

void IAP::ManuallyInitialize() {
    if (_isInitialized)
        return Log::Error("[IAP] Already initialized.");
    BuildMapAndInitialize();
}

void IAP::BuildMapAndInitialize() {
    // If Configure has not run, an empty setting is used and the catalog has no products.
    const IAPSettingSO setting = _iapSetting.value_or(IAPSettingSO{});
    gSkuToCatalogMap.clear();
    // When two entries share a SKU the first one stays, since try_emplace does not overwrite.
    for (const IAPCatalog& catalog : setting.IAPCatalog)
        gSkuToCatalogMap.try_emplace(catalog.productSku, catalog);
    gIapStore = std::make_shared<IAPStore>(setting);
    InitializeStore(gIapStore);
}

void IAP::PurchaseProduct(const Sku& sku) {
    if (!Monetization::IsActivate || !_isInitialized)
        return;
    // Looked up first: a purchase that cannot start must not leave the overlay blocking the game.
    const IAPCatalog* entry = GetCatalogWithSku(sku);
    if (!entry) {
        Log::Error("[IAP] PurchaseProduct({}): there is no such product.", sku.Value());
        return;
    }
    // The store sells no product again while a purchase of it is pending.
    if (!gUnconfirmed.empty() && Prefs::SaveAllAndWait()) {
        // The exchange empties the list before the first confirmation, so a purchase added
        // meanwhile goes to the fresh list and does not disturb this loop.
        for (const StorePurchase& purchase : std::exchange(gUnconfirmed, {}))
            TheStore().ConfirmPendingPurchase(purchase);
    }
    IAPStore::RaiseShowLoading(IAPLoadingType::Purchase);
    // Must come before InitiatePurchase: if the store answered within that call, RaiseHideLoading
    // would allow the ads first and this line would then block them for good.
    ADS::AppOpenAvailable = false; // until the purchase has ended
    TheStore().InitiatePurchase(entry->androidID.Value());
}

void IAP::RestorePurchase() {
    if (!Monetization::IsActivate || !_isInitialized)
        return;
    IAPStore::RaiseShowLoading(IAPLoadingType::Restore);
    TheStore().RestoreTransactions([](bool ok, const std::string& message) {
        Log::Info("[IAP] Restore: {}", message);
        if (ok)
            IAPCallback::OnRestoreCompleted();
        else
            IAPCallback::OnRestoreFailed();
        IAPStore::RaiseHideLoading(IAPLoadingType::Restore, ok);
    });
}

std::optional<ProductData> IAP::GetProductData(const Sku& sku) {
    // While the kit is off or the store is not up, callers get default data; an empty optional is
    // kept for a product that cannot be found.
    if (!Monetization::IsActivate || !_isInitialized)
        return ProductData{};
    if (const StoreProduct* product = GetProductWithSku(sku))
        return ProductData::Of(*product);
    return std::nullopt;
}

std::string IAP::GetProductLocalPriceString(const Sku& sku, bool isNoCurrencyCode) {
    const std::optional<ProductData> data = GetProductData(sku);
    if (!data)
        return "";
    return isNoCurrencyCode ? RemoveCurrencySymbols(data->GetLocalPrice()) : data->GetLocalPrice();
}

std::string IAP::RemoveCurrencySymbols(std::string_view price) {
    std::u32string kept;
    // Works on decoded code points, because a symbol may take several bytes in UTF-8. "$ 4.99"
    // loses the symbol and then the blank in front, which leaves "4.99"; "4,99 €" becomes "4,99".
    for (const char32_t c : DecodeUtf8(price)) {
        if (!IsCurrencySymbol(c))
            kept.push_back(c);
    }
    // Includes the no-break space, 0xA0. Blanks are trimmed only at the ends, so one that
    // separates groups of digits stays.
    const auto isBlank = [](char32_t c) { return c == U' ' || c == U'\t' || c == U'\n' || c == U'\r' || c == 0xA0; };
    while (!kept.empty() && isBlank(kept.back()))
        kept.pop_back();
    const auto first = std::ranges::find_if_not(kept, isBlank);
    return EncodeUtf8(std::u32string_view(first, kept.end()));
}

const IAPCatalog* IAP::GetCatalogWithSku(const Sku& sku) {
    // The pointer leads into the map and is valid until BuildMapAndInitialize clears it.
    const auto found = gSkuToCatalogMap.find(sku);
    return found != gSkuToCatalogMap.end() ? &found->second : nullptr;
}

const IAPCatalog* IAP::GetCatalogWithID(const StoreId& id) {
    // The map is ordered by SKU, so an id has to be searched for entry by entry; if two SKUs share
    // one id, the first in that order is returned.
    for (const auto& [sku, catalog] : gSkuToCatalogMap) {
        if (catalog.androidID == id)
            return &catalog;
    }
    return nullptr;
}

const StoreProduct* IAP::GetProductWithSku(const Sku& sku) {
    const IAPCatalog* entry = GetCatalogWithSku(sku);
    // Null when the SKU is not in the catalog, and also when the store has no product for its id.
    return entry ? TheStore().WithId(entry->androidID.Value()) : nullptr;
}

} // namespace wf
