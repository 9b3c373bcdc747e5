/*
 * Sells the seasonal packs through one shared popup and opens those popups from the lobby icons
 * and the valentine button. A popup's PackagePackDef decides what it sells, how long the pack runs
 * and where it hears of the purchase. A matching purchase is recorded through PackageManager
 * first, then each row is marked and paid, then the popup closes. The family pack adds a hop loop
 * that runs from the end of opening until the popup is disabled.
 */
#include "shop/packages/package_pack_popups.h"

#include "engine/base/random.h"
#include "engine/particles/particles.h"
#include "engine/tween/tween.h"

#include "core/data/package_data.h"
#include "core/main.h"
#include "monetize/iap/iap.h"
#include "monetize/iap/iap_manager.h"
#include "save/prefs.h"
#include "save/records/guide_prefs.h"
#include "save/records/play_prefs.h"
#include "shop/offers/ui_popup_offer.h"
#include "shop/packages/lucky_pass_effects.h"
#include "shop/packages/package_manager.h"
#include "shop/widgets/ui_iap_button.h"
#include "ui/base/ui_text.h"
#include "ui/rewards/item_util.h"
#include "ui/screens/ui_manager.h"
#include "ui/widgets/ui_remain_time.h"

namespace wf {
namespace {

/// The stage from which the packs' icons show.
constexpr int kIconStage = 18;

PackageManager& Package() {
    return Main::Package();
}

} // namespace

// ---- The popups

void UI_Popup_PackagePack::Initialize() {
    _effect = Find<LuckyPassMainEffect>();
    _btnPurchase = Need<UI_IAPButton>("btnPurchase");
    // The valentine pack hears of its purchases for as long as the popup exists, in its pool too.
    if (_def.listensToStore)
        IAPCallback::OnPurchaseCompleted.Add(this, &UI_Popup_PackagePack::OnPurchasePassCompleted);
}

void UI_Popup_PackagePack::Set() {
    if (_effect)
        _effect->Set(_def.themeVariant);
    GuidePrefs& guides = Prefs::Get<GuidePrefs>();
    if (!guides.GetGuide(_def.guide))
        guides.SetGuide(_def.guide, true);
    // Keyed by this popup: opening it twice listens once.
    if (!_def.listensToStore)
        UI_IAPButton::OnPurchaseComplete.Add(this, [this](const Sku& sku, Vec2) { OnPurchasePassCompleted(sku); });
    _btnPurchase->Set();
    // A purchase deactivates the button, so a popup that is set again has to bring it back.
    _btnPurchase->SetActive(true);
    UpdateTimerText();
}

void UI_Popup_PackagePack::UpdateTimerText() {
    if (UI_Text* label = Find<UI_Text>("txtRemainTime"))
        label->SetText(Package().GetRemainTimeText(_def.type));
}

void UI_Popup_PackagePack::OnOpenComplete() {
    Need<UI_Button>("btnClose")->SetEvent(this, &UI_Popup_PackagePack::Close);
}

// Drops the listener that Set added. The valentine pack's listener hangs on the store's own event
// and stays, so a purchase that completes after closing still reaches it.
void UI_Popup_PackagePack::OnDisable() {
    UI_IAPButton::OnPurchaseComplete.Remove(this);
    UI_Popup::OnDisable();
}

// Bought: the pack is recorded at its highest level, every row is received and granted, and its set is presented.
void UI_Popup_PackagePack::OnPurchasePassCompleted(const Sku& productId) {
    // The events aren't bound to one product, so purchases of other products are turned away here.
    if (productId.Value() != _def.productId)
        return;
    PackageManager& package = Package();
    // The record comes first because it raises the pack to its highest level, which makes every
    // row count as reached. On a refusal the purchase isn't marked handled and nothing is paid.
    if (!package.PurchaseImmediate(_def.type, _def.recordDays))
        return;
    package.MarkPurchaseHandled(productId);
    _btnPurchase->SetActive(false, true);
    const Vec2 from = _btnPurchase->GetNode().WorldPosition();
    if (const PackageDataTableSO* table = package.GetPackageData(_def.type)) {
        // The row's place in the table is the index that the record knows it by. Marking it keeps
        // it out of GetUnclaimedRewards afterwards.
        for (size_t index = 0; index < table->Rewards.size(); ++index) {
            package.ReceiveReward(_def.type, static_cast<int>(index));
            ItemUtil::SaveWithItemsData(table->Rewards[index], from);
        }
    }
    ItemUtil::UnlockAndShowProfile(_def.profile);
    CloseAfterPurchase(this).OwnedBy(this);
}

// ---- The family pack's hops

void UI_Popup_PurchaseFamilyPack::Initialize() {
    UI_Popup_PackagePack::Initialize();
    if (Node* images = Find("Images"))
        _bounceImages = images->Children();
    _particles = Find<Particles>();
}

void UI_Popup_PurchaseFamilyPack::UpdateTimerText() {
    if (UI_RemainTime* label = Find<UI_RemainTime>())
        label->Set(Package().GetRemainTimeText(Def().type));
}

void UI_Popup_PurchaseFamilyPack::OnOpenComplete() {
    UI_Popup_PackagePack::OnOpenComplete();
    StartBounceLoop();
}

void UI_Popup_PurchaseFamilyPack::OnDisable() {
    StopBounceLoop();
    UI_Popup_PackagePack::OnDisable();
}

// Stops a running loop first, so that at most one runs however often the popup opens.
void UI_Popup_PurchaseFamilyPack::StartBounceLoop() {
    StopBounceLoop();
    _loop = BounceLoop();
}

void UI_Popup_PurchaseFamilyPack::StopBounceLoop() {
    _loop.Stop();
    // Stopping the loop doesn't end a hop already under way. Its tween is killed and the scale put
    // back, or the image could stay squashed at the next opening.
    for (Node* image : _bounceImages) {
        image->KillTweens();
        image->SetScale(1);
    }
}

Task<> UI_Popup_PurchaseFamilyPack::BounceLoop() {
    for (;;) {
        // The wait comes first, so the first hop follows three seconds after opening. A hop takes
        // 0.15 + 0.15 + 0.25 = 0.55 seconds and is over well before the next.
        co_await Seconds(BOUNCE_INTERVAL);
        if (!_bounceImages.empty())
            BounceOnce(*Random::Effects().Pick(_bounceImages));
    }
}

// A squash, a stretch and a wobble back, with a burst of sparkles from its point.
void UI_Popup_PurchaseFamilyPack::BounceOnce(Node& image) {
    image.KillTweens();
    image.SetScale(1);
    Tween::Sequence(&image)
        .Append(image.TweenScale({1.15f, 0.8f}, 0.15f).SetEase(Ease::OutQuad))
        .Append(image.TweenScale({0.9f, 1.05f}, 0.15f).SetEase(Ease::OutQuad))
        .Append(image.TweenScale(1, 0.25f).SetEase(Ease::OutElastic));
    // The popup has one particle system, moved to whichever image hops. Without it, or without the
    // image's point, the hop plays alone.
    if (Node* point = image.Find("ParticlePoint"); point && _particles) {
        _particles->GetNode().SetWorldPosition(point->WorldPosition());
        _particles->Play();
    }
}

// ---- Icons and the valentine button

bool UI_PackagePackIcon::ShouldShow() const {
    // The sale comes from the pack's table, the purchase from the store's history under its own
    // id. Below the stage limit IsOnSale isn't asked, which matters because asking can start an
    // interval pack's cycle.
    return Prefs::Get<PlayPrefs>().Stage.Value() >= kIconStage && Package().IsOnSale(_type) &&
           !Main::IAP().IsPurchased(StoreId(_historyId));
}

void UI_PurchaseSpringPack::Open() {
    OpenPopupAndSet<UI_Popup_PurchaseSpringPack>();
}

void UI_PurchaseAprilFoolsPackIcon::Open() {
    OpenPopupAndSet<UI_Popup_PurchaseAprilFoolsPack>();
}

void UI_PurchaseFamilyPackIcon::Open() {
    OpenPopupAndSet<UI_Popup_PurchaseFamilyPack>();
}

void UI_PurchaseValentinePack::Initialize() {
    UI_Button::Initialize();
    SetEvent(this, [] { OpenPopupAndSet<UI_Popup_PurchaseValentinePack>(); });
}

} // namespace wf
