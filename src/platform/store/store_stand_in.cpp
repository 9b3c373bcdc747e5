/*
 * Plays the part of an online store, with a ledger file in place of a server. InitiatePurchase
 * sends a request down one of several paths: refused, kept waiting, asked on a sheet, or answered
 * at once; those that succeed meet in Pay, the others in Decline. Pay writes the purchase down as
 * pending and Deliver hands it to the listener, whose answer decides whether
 * ConfirmPendingPurchase runs now or is left to the game. Initialize must come first, since it
 * sets the listener that the other steps call and leads to ComeUp, which loads the ledger.
 */
#include "platform/store/store_stand_in.h"

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "engine/scene/templates.h"
#include "engine/scene/world.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/label.h"
#include "platform/files.h"
#include "platform/main_thread_queue.h"
#include "platform/services/stand_in_art.h"
#include "platform/untrusted_json.h"
#include "platform/uuid.h"

namespace wf {
namespace {

constexpr std::string_view kLedgerFile = "store/purchases.json";

Json Describe(const StoreProduct& product) {
    return {{"id", product.Id()},
            {"price", product.definition.price.ToString()},
            {"currency", product.definition.isoCurrencyCode}};
}

} // namespace

// The button handlers on an open sheet hold a pointer to this object, so the sheet must not
// outlive it.
StoreStandIn::~StoreStandIn() {
    CloseSheet();
}

void StoreStandIn::InitializeServices(const std::string& environment, std::function<void(bool ok)> onDone) {
    Record("InitializeServices", {{"environment", environment}});
    Answer(std::move(onDone));
}

void StoreStandIn::Initialize(std::vector<StoreProductDefinition> products, std::shared_ptr<StoreListener> listener) {
    Record("Initialize", {{"products", products.size()}});
    _listener = std::move(listener);
    Answer([this, products = std::move(products)](bool ok) mutable {
        if (!ok)
            return _listener->OnInitializeFailed("The store is not available.");
        ComeUp(std::move(products));
    });
}

void StoreStandIn::ComeUp(std::vector<StoreProductDefinition> products) {
    _ledger = ReadLedger();
    _products.clear();
    for (StoreProductDefinition& definition : products) {
        const bool isOwned = definition.kind != ProductKind::Consumable &&
                             std::ranges::find(_ledger.owned, definition.id) != _ledger.owned.end();
        // The key is copied first, because the definition, its id included, is moved into the
        // product.
        std::string id = definition.id;
        _products.insert_or_assign(std::move(id), StoreProduct{std::move(definition), isOwned});
    }
    // Must be set before the listener is called and the pending purchases are delivered: until
    // then WithId returns null for every product.
    _isUp = true;
    _listener->OnInitialized();
    // A purchase that was paid but never confirmed, as when the game was killed in between.
    for (const auto& [transactionId, id] : std::map(_ledger.pending)) {
        // The loop walks a copy of the map, because Deliver may confirm the purchase and so erase
        // its entry. A purchase whose product is not among those asked for is passed over and
        // stays pending.
        if (const StoreProduct* product = WithId(id))
            Deliver({*product, transactionId});
    }
    WatchAwaiting();
}

const StoreProduct* StoreStandIn::WithId(std::string_view id) const {
    const auto found = _products.find(id);
    return _isUp && found != _products.end() ? &found->second : nullptr;
}

void StoreStandIn::InitiatePurchase(std::string_view id) {
    Record("InitiatePurchase", {{"id", id}});
    const StoreProduct* product = WithId(id);
    // The callbacks run after this call has returned, when the caller's string_view may no longer
    // be valid, so they capture this copy.
    const std::string productId(id);
    if (!product)
        return Answer([this, productId](bool) { Decline(productId, PurchaseFailureReason::ProductUnavailable); });
    // This comes before the check for a silent store, so a product already awaiting an answer is
    // not queued twice. An open sheet blocks every product, not just its own.
    if (IsPending(productId) || !_asking.empty())
        return Refuse(productId, PurchaseFailureReason::ExistingPurchasePending);
    if (Mode() == ServiceMode::Never)
        return Await(productId);
    if (Mode() == ServiceMode::Ask)
        return AskPlayer(*product);
    Answer([this, productId](bool ok) {
        if (ok)
            Pay(productId);
        else
            Decline(productId, PurchaseFailureReason::PaymentDeclined);
    });
}

void StoreStandIn::AskPlayer(const StoreProduct& product) {
    _asking = product.Id();
    Node* sheet = Templates::Instantiate(StandInArt::kStoreSheet, &World::Persistent());
    if (!sheet) {
        // Left set, it would make InitiatePurchase refuse every later purchase as already pending.
        _asking.clear();
        return Decline(product.Id(), PurchaseFailureReason::PurchasingUnavailable);
    }
    _sheet = sheet;
    sheet->Need<Label>("txtProduct").SetText(product.definition.title);
    sheet->Need<Label>("txtPrice")
        .SetText(product.definition.isoCurrencyCode + " " + product.definition.price.ToString());
    Record("ShowSheet", Describe(product));
    const auto answer = [this, id = product.Id()](bool buys) {
        CloseSheet();
        Answer([this, id, buys](bool ok) {
            // Cancelling is reported as UserCancelled whatever the store answers; PaymentDeclined
            // is only for a player who chose to buy.
            if (buys && ok)
                Pay(id);
            else
                Decline(id, buys ? PurchaseFailureReason::PaymentDeclined : PurchaseFailureReason::UserCancelled);
        });
    };
    sheet->Need<Button>("btnBuy").OnClick.Add([answer] { answer(true); });
    sheet->Need<Button>("btnCancel").OnClick.Add([answer] { answer(false); });
}

void StoreStandIn::CloseSheet() {
    _asking.clear();
    if (Node* sheet = _sheet.Get(); sheet && !sheet->IsDoomed())
        sheet->Destroy();
    _sheet = {};
}

void StoreStandIn::Pay(const std::string& id) {
    // Looked up again, because an awaiting id can come from the ledger of an earlier run, when
    // other products were on sale.
    const StoreProduct* product = WithId(id);
    if (!product)
        return Decline(id, PurchaseFailureReason::ProductUnavailable);
    const std::string transactionId = "GPA." + NewUuid();
    _ledger.pending[transactionId] = id;
    // A payment that the store cannot write down would be lost if the game went before confirming it, so none is taken.
    if (!WriteLedger()) {
        // Memory has to match the file again. An entry left here would count as pending in
        // IsPending and block another try at the same product.
        _ledger.pending.erase(transactionId);
        return Decline(id, PurchaseFailureReason::PurchasingUnavailable);
    }
    Record("Paid", {{"id", id}, {"transaction", transactionId}});
    Deliver({*product, transactionId});
}

void StoreStandIn::Decline(const std::string& id, PurchaseFailureReason reason) {
    Record("Declined", {{"id", id}, {"reason", NameOf(reason)}});
    // The listener needs a product even for an id that the store does not know, so it gets a bare
    // one that carries just the id.
    if (const StoreProduct* product = WithId(id))
        _listener->OnPurchaseFailed(*product, reason);
    else
        _listener->OnPurchaseFailed(StoreProduct{{.id = id}}, reason);
}

void StoreStandIn::Refuse(const std::string& id, PurchaseFailureReason reason) {
    MainThreadQueue::PostAfter(Delay(), [this, id, reason] { Decline(id, reason); });
}

void StoreStandIn::Await(const std::string& id) {
    _ledger.awaiting.push_back(id);
    WriteLedger();
    Record("Awaiting", {{"id", id}});
    WatchAwaiting();
}

void StoreStandIn::WatchAwaiting() {
    // With nothing awaiting, the exchange is not reached and the flag stays false. Otherwise it
    // lets one timer run at a time, however many requests come in.
    if (_ledger.awaiting.empty() || std::exchange(_isWatching, true))
        return;
    MainThreadQueue::PostAfter(1, [this] {
        // Cleared first, or the call to WatchAwaiting below would return at once and the watch
        // would end.
        _isWatching = false;
        if (Mode() == ServiceMode::Never)
            return WatchAwaiting();
        AnswerAwaiting();
    });
}

void StoreStandIn::AnswerAwaiting() {
    // Relies on Answer calling back later, not within this loop: Settle erases from the very list
    // that is walked here.
    for (const std::string& id : _ledger.awaiting)
        Answer([this, id](bool ok) { Settle(id, ok); });
}

void StoreStandIn::Settle(const std::string& id, bool ok) {
    const auto awaiting = std::ranges::find(_ledger.awaiting, id);
    // One request can get two answers. If another product starts a new watch before the first
    // answer arrives, AnswerAwaiting asks for both again; the second answer finds the id gone and
    // must not pay twice.
    if (awaiting == _ledger.awaiting.end())
        return; // answered already
    _ledger.awaiting.erase(awaiting);
    if (ok)
        return Pay(id); // which writes the ledger, with the purchase pending in place of the request
    WriteLedger();
    Decline(id, PurchaseFailureReason::PaymentDeclined);
}

void StoreStandIn::Deliver(const StorePurchase& purchase) {
    if (_listener->ProcessPurchase(purchase) == PurchaseProcessingResult::Complete)
        ConfirmPendingPurchase(purchase);
}

void StoreStandIn::ConfirmPendingPurchase(const StorePurchase& purchase) {
    // Confirming the same transaction again, or one that the ledger does not know, has no effect.
    if (_ledger.pending.erase(purchase.transactionId) == 0)
        return;
    Record("Confirm", {{"id", purchase.product.Id()}, {"transaction", purchase.transactionId}});
    if (const auto found = _products.find(purchase.product.Id());
        found != _products.end() && found->second.definition.kind != ProductKind::Consumable) {
        found->second.hasReceipt = true;
        if (std::ranges::find(_ledger.owned, found->first) == _ledger.owned.end())
            _ledger.owned.push_back(found->first);
    }
    // A single write both drops the pending entry and adds the owned product, so the file does not
    // hold one change without the other.
    WriteLedger();
}

void StoreStandIn::RestoreTransactions(std::function<void(bool ok, std::string message)> onDone) {
    Record("RestoreTransactions");
    Answer([onDone = std::move(onDone)](bool) { onDone(false, "Restoring is not supported on this platform."); });
}

bool StoreStandIn::IsPending(const std::string& id) const {
    return std::ranges::any_of(_ledger.pending, [&](const auto& entry) { return entry.second == id; }) ||
           std::ranges::find(_ledger.awaiting, id) != _ledger.awaiting.end();
}

StoreStandIn::Ledger StoreStandIn::ReadLedger() const {
    Ledger ledger;
    const std::string path = Files::DataPath(kLedgerFile);
    if (!Files::Exists(path))
        return ledger;
    try {
        const Json file = ParseUntrustedJson(Files::Read(path));
        for (const auto& [transactionId, id] : file.at("pending").items())
            ledger.pending[transactionId] = id.get<std::string>();
        ledger.owned = file.at("owned").get<std::vector<std::string>>();
        // May be absent, unlike the other two lists: without "pending" or "owned", at() throws and
        // the file is set aside.
        if (file.contains("awaiting"))
            ledger.awaiting = file.at("awaiting").get<std::vector<std::string>>();
    } catch (const std::exception& error) {
        Log::Error("[Store] {}: {}", path, error.what());
        Files::SetAside(path);
    }
    return ledger;
}

bool StoreStandIn::WriteLedger() const {
    try {
        Files::WriteAtomic(
            Files::DataPath(kLedgerFile),
            Json{{"pending", _ledger.pending}, {"owned", _ledger.owned}, {"awaiting", _ledger.awaiting}}.dump(2));
        return true;
    } catch (const FileError& error) {
        Log::Error("[Store] {}", error.what());
        return false;
    }
}

} // namespace wf
