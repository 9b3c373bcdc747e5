// The store on this machine. A purchase shows a sheet with the product, its price and Buy and Cancel, and says that no
// money is taken. What was bought is kept in "store/purchases.json" of the data folder: the purchases not yet
// confirmed, handed to the game again at every start, and the products that are owned for good. A payment that cannot
// be written down there, as on a full disk, is declined.
//
// Told "ok" it buys without asking; "fail" declines every payment; "never" takes the request and falls silent. A
// request that it took in silence is kept in the same file and answered once the store answers again, in this run or
// at a later start: paid when it works, declined when it fails. As a real store does, it refuses a second purchase of
// a product while one is pending.
#pragma once

#include "engine/base/handle.h"
#include "platform/services/stand_in.h"
#include "platform/store/store.h"

#include <map>

namespace wf {

class Node;

class StoreStandIn : public Store, StandIn {
public:
    StoreStandIn() : StandIn("store") {}
    ~StoreStandIn() override;

    void InitializeServices(const std::string& environment, std::function<void(bool ok)> onDone) override;
    void Initialize(std::vector<StoreProductDefinition> products, std::shared_ptr<StoreListener> listener) override;
    const StoreProduct* WithId(std::string_view id) const override;
    void InitiatePurchase(std::string_view id) override;
    void ConfirmPendingPurchase(const StorePurchase& purchase) override;
    void RestoreTransactions(std::function<void(bool ok, std::string message)> onDone) override;

private:
    struct Ledger {
        /// By transaction id.
        std::map<std::string, std::string> pending;
        std::vector<std::string> owned;
        /// Products asked for while the store was silent, in order.
        std::vector<std::string> awaiting;
    };

    void ComeUp(std::vector<StoreProductDefinition> products);
    void AskPlayer(const StoreProduct& product);
    void CloseSheet();
    void Pay(const std::string& id);
    void Decline(const std::string& id, PurchaseFailureReason reason);
    /// Answers even while the store is silent: the store knows its own purchases without asking the bank.
    void Refuse(const std::string& id, PurchaseFailureReason reason);
    void Await(const std::string& id);
    /// Looks again each second, while requests await, for the store to answer.
    void WatchAwaiting();
    void AnswerAwaiting();
    void Settle(const std::string& id, bool ok);
    void Deliver(const StorePurchase& purchase);
    bool IsPending(const std::string& id) const;

    Ledger ReadLedger() const;
    /// False, and logged, when the file cannot be written.
    bool WriteLedger() const;

    std::map<std::string, StoreProduct, std::less<>> _products;
    std::shared_ptr<StoreListener> _listener;
    Ledger _ledger;
    bool _isUp = false;
    bool _isWatching = false;
    /// The product on the sheet, while it is open.
    std::string _asking;
    Handle<Node> _sheet;
};

} // namespace wf
