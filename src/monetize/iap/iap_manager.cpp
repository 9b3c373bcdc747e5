/*
 * Turns the store's outcomes into content for the player, a purchase history and reports.
 * Initialize hooks the handlers to the purchase events. The SKU of a completed purchase is noted
 * first; a purchase button that announces it has the catalogue content granted and clears the
 * note; the handler of the full purchase then covers what nobody granted, before it writes the
 * history and reports. Ownership is read back from that same history. The loading overlay follows
 * the store's show and hide events, with a time-out of its own.
 */
#include "monetize/iap/iap_manager.h"

#include "collection/lucky_pass/lucky_pass_manager.h"
#include "core/audio/audio_manager.h"
#include "core/boot/loading.h"
#include "core/data/config.h"
#include "core/main.h"
#include "engine/base/log.h"
#include "engine/render/screen.h"
#include "lobby/profile/profile_manager.h"
#include "monetize/analytics/direct_events.h"
#include "monetize/analytics/event_manager.h"
#include "monetize/iap/iap.h"
#include "monetize/iap/iap_group_data.h"
#include "monetize/iap/ui_item_with_condition.h"
#include "platform/crypto.h"
#include "save/prefs.h"
#include "save/records/additional_prefs.h"
#include "save/records/currency_prefs.h"
#include "save/records/guide_prefs.h"
#include "save/records/lucky_pass_prefs.h"
#include "save/records/play_prefs.h"
#include "shop/endless/endless_reward_purchase.h"
#include "shop/offers/ui_popup_offer.h"
#include "shop/packages/package_manager.h"
#include "shop/widgets/ui_iap_button.h"
#include "stage/lives/lives_manager.h"
#include "stage/ticket/ui_popup_purchase_infinite_time_ticket.h"
#include "ui/rewards/item_collector.h"
#include "ui/rewards/item_util.h"
#include "ui/screens/annoy_manager.h"

#include <cstring>

namespace wf {
namespace {

const StoreId kStarterPack("bpw_starter_pack");
/// How long the overlay waits for the store's answer to a purchase or a restore.
constexpr float kStoreAnswerSeconds = 30;

int NextStage() {
    return Prefs::Get<PlayPrefs>().Stage.Value();
}

// A type without a case here, such as None, writes nothing. LuckyPass ignores the amount: it only
// sets a flag, so a second grant leaves the flag as it was.
void WriteContent(const IAPProductItem& item) {
    CurrencyPrefs& currency = Prefs::Get<CurrencyPrefs>();
    const auto addTo = [&](PrefValue<int>& counter) { counter.SetValue(counter.Value() + item.Amount); };
    switch (item.Type) {
    case CollectorItemType::Currency:
        return currency.AddCurrency(item.Amount);
    case CollectorItemType::Lives:
        return Main::Lives().Add(item.Amount);
    case CollectorItemType::UnlimitedLives:
        return Main::Lives().AddUnlimitedTime(item.Amount);
    case CollectorItemType::Clock:
        return addTo(currency.Clock);
    case CollectorItemType::Balloon:
        return addTo(currency.Balloon);
    case CollectorItemType::Churu:
        return addTo(currency.Churu);
    case CollectorItemType::Rocket:
        return addTo(currency.Rocket);
    case CollectorItemType::InfiniteTimeTicket:
        return addTo(currency.InfiniteTimeTicket);
    case CollectorItemType::LuckyPass:
        // The premium track of this month's pass, and its avatar and frame.
        Prefs::Get<LuckyPassPrefs>().IsPurchased.SetValue(true);
        return ItemUtil::UnlockAndShowProfile(ProfileExtensions::ToProfileGroup(Main::Lucky().LuckyPassType()));
    default:
        return;
    }
}

} // namespace

void from_json(const Json& json, IAPProductItem& item) {
    const CollectorItem reward = json.get<CollectorItem>();
    item = {reward.Type, reward.Amount};
}

// An entry without a SkuId throws at json.at, since nothing could look it up.
void from_json(const Json& json, IAPCatalogItem& item) {
    item.SkuId = Sku(json.at("SkuId").get<std::string>());
    Config::Read(json, "List", item.List);
}

bool IAPManager::Initialize() {
    if (!ContentManager::Initialize())
        return false;
    // Set before the conditions and handlers below are registered: until then IsPurchased answers
    // false, and the handlers that record a purchase use the pointer without a check.
    _prefs = &Prefs::Get<AdditionalPrefs>();
    BuildCatalog();

    // The second condition holds from stage 25 on, the same bound as the stage >= 25 in
    // EnqueueAnnoying; keep the two in step.
    UIItemWithPurchaseCondition::Register(
        PurchaseProduct::NoAds, [this] { return IsPurchased(IAPGroupData::NoAdsGroup); },
        [] { return NextStage() > 24; });
    UIItemWithPurchaseCondition::Register(
        PurchaseProduct::StarterPack, [this] { return IsPurchased(kStarterPack); }, [] { return NextStage() > 13; });

    // In this order: the grant of a purchase comes before its record.
    UI_IAPButton::OnPurchaseComplete.Add(this, &IAPManager::OnPurchaseCompletedButton);
    IAPCallback::OnPurchaseCompleted.Add(this, &IAPManager::OnPurchaseCompleted);
    // One listener makes all six calls, so their order is fixed here and does not hang on the
    // order of registration. The three grants come first, and the first-purchase and revenue
    // reports follow.
    IAPCallback::OnPurchaseCompletedWithArgs.Add(this, [this](const StorePurchase& purchase) {
        GrantIfUnannounced(purchase);
        ClaimEndlessStepIfUnclaimed(purchase);
        GrantPackIfUnhandled(purchase);
        OnPurchaseCompletedWithArgs(purchase);
        OnPurchaseCompletedWithArgsEvent(purchase);
        OnIAPRevenuePaidEvent(purchase);
    });
    IAPCallback::OnShowLoading.Add(this, &IAPManager::OnShowLoading);
    IAPCallback::OnHideLoading.Add(this, &IAPManager::OnHideLoading);
    IAPCallback::OnPurchaseFailed.Add(this, &IAPManager::OnPurchaseFailed);
    IAPCallback::OnInitializeComplete.Add(this, &IAPManager::RaiseReady);
    // The store may have come up before this manager listened, and then the event above has
    // already passed. RaiseReady lets only one of the two ways through.
    if (IAP::IsInitialized())
        RaiseReady();
    return true;
}

void IAPManager::BuildCatalog() {
    _catalog = Config::Load<std::vector<IAPCatalogItem>>("IAPCatalog").value_or(std::vector<IAPCatalogItem>{});
}

// The pointer leads into _catalog and holds only until the catalogue is loaded again.
const IAPCatalogItem* IAPManager::FindCatalogItem(const Sku& sku) const {
    const auto found = std::ranges::find(_catalog, sku, &IAPCatalogItem::SkuId);
    return found != _catalog.end() ? &*found : nullptr;
}

void IAPManager::RaiseReady() {
    // The flag is set before the event is raised, so a listener that leads back here does not
    // raise it twice.
    if (!std::exchange(_isReadyRaised, true))
        OnIAPReady();
}

// ---- Ownership

bool IAPManager::CheckPurchaseStatus(const StoreId& id) const {
    // Looks at this id alone and leaves groups aside; that is what the span overload of
    // IsPurchased builds on.
    const PurchaseInfo* info = _prefs ? _prefs->GetPurchaseInfo(id.Value()) : nullptr;
    return info && (!info->CancelDate || info->CancelDate->empty());
}

bool IAPManager::IsPurchased(const StoreId& id) const {
    if (!_prefs)
        return false;
    // With a record of bpw_no_ads_bundle alone, asking for bpw_no_ads finds NoAdsGroup and answers
    // true. The span overload does not look up groups again, so the two overloads cannot call each
    // other without end.
    if (const std::vector<StoreId>* group = IAPGroupData::GetGroup(id))
        return IsPurchased(*group);
    return CheckPurchaseStatus(id);
}

bool IAPManager::IsPurchased(std::span<const StoreId> ids) const {
    return std::ranges::any_of(ids, [this](const StoreId& id) { return CheckPurchaseStatus(id); });
}

Sku IAPManager::GetNoAdsBundleSkuId() const {
    const std::string digest = Crypto::Md5(Prefs::Get<PlayPrefs>().ZazeID());
    uint32_t firstWord = 0;
    // Reads the first four bytes with the lowest first: 01 02 03 04 gives 0x04030201. Only the
    // parity counts below, so the first byte decides: 01 is odd and gives "NoAdsBundleTest", 02
    // gives "NoAdsBundle". The cast keeps a negative char from spreading its sign over the higher
    // bits. A change here would move players to the other bundle.
    for (int i = 3; i >= 0; --i)
        firstWord = firstWord << 8 | static_cast<uint8_t>(digest[static_cast<size_t>(i)]);
    return Sku(firstWord % 2 == 1 ? "NoAdsBundleTest" : "NoAdsBundle");
}

void IAPManager::TrackShowInAppProducts(const Sku& sku) const {
    const std::string_view product = sku == Sku("NoAdsBundleTest") ? "bpw_no_ads_bundle_test" : "bpw_no_ads_bundle";
    SendAdDecisionEvent("showInAppProducts",
                        {EventParam::List("products", {{{"productID", product}, {"name", "ad_remove_item"}}})});
}

// ---- Granting

void IAPManager::OnPurchaseCompleted(const Sku& sku) {
    // Kept until OnPurchaseCompletedButton clears it or GrantIfUnannounced takes it.
    _unannounced = sku;
    // The history gets this purchase only later, in OnPurchaseCompletedWithArgs. A listener of
    // OnAdsPurchaseCompleted should therefore act on the event itself, as IsPurchased may still
    // say no.
    if (std::ranges::find(AdRemoveSkuIds, sku) != AdRemoveSkuIds.end())
        OnAdsPurchaseCompleted();
}

void IAPManager::OnPurchaseCompletedButton(const Sku& sku, Vec2 startPosition) {
    // Cleared before the catalogue is searched, so a SKU without an entry also counts as announced
    // and is not tried a second time by GrantIfUnannounced. The note of a different SKU stays.
    if (_unannounced == sku)
        _unannounced.reset();
    const IAPCatalogItem* item = FindCatalogItem(sku);
    if (!item) {
        Log::Error("[ZIZIZUB-IAP] [IAPEvents] OnPurchaseCompleteButton({}): Cannot find catalog item.", sku.Value());
        return;
    }
    for (const IAPProductItem& line : item->List) {
        WriteContent(line);
        ItemCollector::Collect({line.Type, line.Amount}, startPosition,
                               {.direction = ItemUtil::GetDirection(line.Type)});
    }
}

// A purchase that completes while no purchase button of its product is on the screen (one delivered again at start,
// or one whose popup was closed meanwhile) is announced by nobody. It was paid for, so it is granted all the same.
void IAPManager::GrantIfUnannounced(const StorePurchase& purchase) {
    // Takes the SKU and empties the note in one step, so a purchase that a button has already
    // announced finds nothing here and is not granted twice.
    if (const std::optional<Sku> sku = std::exchange(_unannounced, std::nullopt)) {
        Log::Info("[ZIZIZUB-IAP] {} ({}) was announced by no button: granted here.", sku->Value(),
                  purchase.product.Id());
        // There is no button to start from, so the items set out from the middle of the screen.
        OnPurchaseCompletedButton(*sku, Screen::Bounds().Center());
    }
}

// A paid step of the endless reward chain carries nothing in the catalogue: its page grants it, and when the page is
// not there to (closed, or not yet opened after a start), it is granted here, so that it is never lost.
void IAPManager::ClaimEndlessStepIfUnclaimed(const StorePurchase& purchase) {
    // The purchase carries the store's id while the claim goes by SKU, so the settings' catalogue
    // translates. An id that it does not hold claims nothing.
    if (const IAPCatalog* entry = IAP::GetCatalogWithID(StoreId(purchase.product.Id())))
        EndlessRewardPurchase::ClaimIfUnclaimed(entry->productSku);
}

// A pack carries nothing in the catalogue either: the popup that sells it grants it. When none did (it was closed when
// the store answered, or the store handed the purchase over again at a start), the packs' manager grants it here.
void IAPManager::GrantPackIfUnhandled(const StorePurchase& purchase) {
    if (const IAPCatalog* entry = IAP::GetCatalogWithID(StoreId(purchase.product.Id())))
        Main::Package().GrantIfUnhandled(entry->productSku);
}

// ---- Records and reports

void IAPManager::OnPurchaseCompletedWithArgs(const StorePurchase& purchase) {
    const std::string& productId = purchase.product.Id();
    // Without an id there is nothing to record: no history entry, no payment event, no sound, and
    // the counter stays as it is.
    if (productId.empty()) {
        Log::Error("[ZIZIZUB-IAP] [IAPEvents] OnPurchaseCompleteWithArgs(): Invalid event.");
        return;
    }
    // Comes before the sum below, which has to include this purchase for the milestones to fall on
    // the right one.
    _prefs->AddPurchase(productId, purchase.transactionId);

    // Adds up the counts of all products: three purchases of one and two of another make 5, which
    // is a milestone. At 2, 3, 4 or from 6 on nothing is sent.
    int purchases = 0;
    for (const PurchaseInfo& info : _prefs->PurchaseInfoes())
        purchases += info.PurchaseCount;
    if (purchases == 1 || purchases == 5)
        SendAttributionEvent("bpw_purchase_milestone", {{"milestone", purchases}});

    const StoreProductDefinition& product = purchase.product.definition;
    // is_first_pay depends on the counter still being 0, so the increment has to stay at the end
    // of this method.
    Main::Event().SendEvent("te_payment", {{"order_id", purchase.transactionId},
                                           {"product_id", productId},
                                           {"revenue", product.price.ToDouble()},
                                           {"is_first_pay", _prefs->DaroridPurchaseCount() == 0},
                                           {"currency", product.isoCurrencyCode},
                                           {"product_name", product.title}});
    std::string lowered = productId;
    // The unsigned char matters: std::tolower is undefined for negative values other than EOF.
    std::ranges::transform(lowered, lowered.begin(), [](unsigned char c) { return std::tolower(c); });
    // The match is on any part of the id: bpw_starter_pack plays Buy02, bpw_no_ads plays Buy01.
    Main::Audio().PlaySFX(lowered.find("pack") != std::string::npos ? SFX::Buy02 : SFX::Buy01, 1);

    if (_prefs->DaroridPurchaseCount() == 0)
        OnFirstPurchased();
    _prefs->SetDaroridPurchaseCount(_prefs->DaroridPurchaseCount() + 1);
}

void IAPManager::OnPurchaseCompletedWithArgsEvent(const StorePurchase& purchase) {
    const auto isProductOf = [&](std::string_view sku) {
        const StoreProduct* product = IAP::GetProductWithSku(Sku(sku));
        return product && product->Id() == purchase.product.Id();
    };
    // Zero stands for every other product, and also for a coin product that the store does not
    // know, as isProductOf is false without a product.
    const int coins = isProductOf("Coin_1000") ? 1000 : isProductOf("Coin_5000") ? 5000 : 0;
    if (coins == 0)
        return;
    // The cast keeps the sum to eight bits, so 255 is followed by 0.
    _prefs->SetProductPurchaseCount(static_cast<uint8_t>(_prefs->ProductPurchaseCount() + 1));
    // A revenue event of the attribution service, which names the product among its attributes.
    const StoreProductDefinition& product = purchase.product.definition;
    SendAttributionEvent("bpw_coin_purchase", {{"product_id", purchase.product.Id()},
                                               {"coin_amount", coins},
                                               {"revenue", product.price.ToDouble()},
                                               {"currency", product.isoCurrencyCode}});
}

void IAPManager::OnIAPRevenuePaidEvent(const StorePurchase& purchase) {
    Log::Info("[ZIZIZUB-IAP] [IAPEvents] OnIAPRevenuePaidEvent()");
    // The lock is held until the event has been sent, and std::mutex is not recursive: nothing
    // called from here may enter this method again on the same thread.
    const std::scoped_lock lock(_lock);
    // The fallback stays in the member, so CurrentPurchaseRoute also returns "shop" from then on.
    if (_currentPurchaseRoute.empty())
        _currentPurchaseRoute = "shop";
    const StoreProductDefinition& product = purchase.product.definition;
    SendAdDecisionEvent(
        "airflux.ecommerce.order.completed",
        {{"transactionID", purchase.transactionId},
         {"value", product.price.ToDouble()},
         {"currency", product.isoCurrencyCode},
         EventParam::List("products", {{{"productID", purchase.product.Id()}, {"name", product.title}}}),
         {"purchaseRoute", _currentPurchaseRoute}});
}

// Only reports. The overlay is taken down by OnHideLoading, not here.
void IAPManager::OnPurchaseFailed(const Sku& sku, PurchaseFailureReason reason) {
    Main::Event().SendEvent("te_payment_fail", {{"product_id", sku.Value()}, {"fail_reason", NameOf(reason)}});
}

void IAPManager::OnShowLoading(IAPLoadingType) {
    if (LoadingOverlay* loader = Main::Loader()) {
        loader->Show(LoadingType::IAPProcess);
        // Each showing gets its own number. If overlay 1 is hidden and a second purchase shows
        // overlay 2, the wait of the first ends with 1 against 2 and leaves the second alone.
        TakeDownUnanswered(++_loadingShown);
    }
}

Task<> IAPManager::TakeDownUnanswered(int showing) {
    co_await RealSeconds(kStoreAnswerSeconds);
    // Fetched only after the wait, since the overlay may have gone or may be showing another kind
    // of loading by then.
    LoadingOverlay* loader = Main::Loader();
    if (showing != _loadingShown || !loader || loader->CurrentLoadingType() != LoadingType::IAPProcess)
        co_return;
    Log::Warning("[IAPManager] The store has not answered in {} s; the purchase stays pending with it.",
                 kStoreAnswerSeconds);
    loader->Hide();
}

void IAPManager::OnHideLoading(IAPLoadingType, bool) {
    // A purchase delivered again at start-up hides nothing: the splash is not its overlay.
    if (LoadingOverlay* loader = Main::Loader(); loader && loader->CurrentLoadingType() == LoadingType::IAPProcess)
        loader->Hide();
}

// ---- Lobby offers

void IAPManager::EnqueueAnnoying() {
    GuidePrefs& guides = Prefs::Get<GuidePrefs>();
    const int stage = NextStage();
    AnnoyManager& annoy = Main::Annoy();
    // At stage 24 only the ticket offer can be queued; from 25 on both can, the no-ads one first.
    // A set guide flag holds back its own offer, and owning any product of NoAdsGroup holds back
    // the first.
    if (!guides.GetGuide("RemoveAds") && !IsPurchased(IAPGroupData::NoAdsGroup) && stage >= 25)
        annoy.EnqueuePopupDeferred<UI_Popup_RemoveAds>();
    if (!guides.GetGuide("InfiniteTimeTicket") && stage >= 24)
        annoy.EnqueuePopup<UI_Popup_PurchaseInfiniteTimeTicket>();
}

} // namespace wf
