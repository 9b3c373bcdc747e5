// The store that sells the game's products, on the platform's online services. It knows products by their store ids
// only. Every callback comes on the main thread, in a later frame than the call that caused it.
//
// A purchase stays pending until it is confirmed: the store hands every unconfirmed one to the listener again, each
// time it comes up, until it is.
#pragma once

#include "engine/base/enum_names.h"
#include "platform/store/store_price.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace wf {

enum class ProductKind { Consumable, NonConsumable, Subscription };
WF_ENUM_NAMES(ProductKind, Consumable, NonConsumable, Subscription);

enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown,
};
WF_ENUM_NAMES(PurchaseFailureReason, PurchasingUnavailable, ExistingPurchasePending, ProductUnavailable,
              SignatureInvalid, UserCancelled, PaymentDeclined, DuplicateTransaction, Unknown);

/// What the game asks the store to sell. The title and price are what the store's own listing holds.
struct StoreProductDefinition {
    std::string id;
    ProductKind kind = ProductKind::Consumable;
    std::string title;
    StorePrice price;
    std::string isoCurrencyCode = "USD";
};

struct StoreProduct {
    StoreProductDefinition definition;
    /// An owned product that is not used up.
    bool hasReceipt = false;

    const std::string& Id() const { return definition.id; }
};

/// A completed payment.
struct StorePurchase {
    StoreProduct product;
    std::string transactionId;
};

enum class PurchaseProcessingResult {
    /// Confirmed at once.
    Complete,
    /// To be confirmed later with ConfirmPendingPurchase, or delivered again at the next start.
    Pending,
};

class StoreListener {
public:
    virtual ~StoreListener() = default;
    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(const std::string& message) = 0;
    virtual PurchaseProcessingResult ProcessPurchase(const StorePurchase& purchase) = 0;
    virtual void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) = 0;
};

class Store {
public:
    virtual ~Store() = default;

    /// Brings up the online services that the store runs on.
    virtual void InitializeServices(const std::string& environment, std::function<void(bool ok)> onDone) = 0;
    /// Asks for the products; the listener hears whether the store came up, and of every purchase from then on.
    virtual void Initialize(std::vector<StoreProductDefinition> products, std::shared_ptr<StoreListener> listener) = 0;
    /// Null for a product that the store does not sell, or before it came up.
    virtual const StoreProduct* WithId(std::string_view id) const = 0;

    virtual void InitiatePurchase(std::string_view id) = 0;
    virtual void ConfirmPendingPurchase(const StorePurchase& purchase) = 0;
    /// Only some platforms restore; the others answer false.
    virtual void RestoreTransactions(std::function<void(bool ok, std::string message)> onDone) = 0;
};

} // namespace wf
