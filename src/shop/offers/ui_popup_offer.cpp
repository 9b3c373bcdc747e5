/*
 * Runs the offer popups from opening to purchase. The base gathers the purchase buttons and
 * pictures its options ask for, hides the pictures in Set and reveals them one by one once the
 * popup is open, so Set has to come before the opening completes. A finished purchase is matched
 * against the popup's own buttons and handed to OnPurchased, where several members choose their
 * own way to close. Members add their animations on top of the base's steps and stop them before a
 * new showing, because a pooled popup is used again.
 */
#include "shop/offers/ui_popup_offer.h"

#include "engine/base/frame_clock.h"
#include "engine/render/material.h"
#include "engine/render/visual.h"
#include "engine/tween/tween.h"
#include "engine/widgets/layout/layout_group.h"

#include "core/def.h"
#include "lobby/root/ui_lobby_scene.h"
#include "monetize/iap/iap.h"
#include "save/prefs.h"
#include "save/records/guide_prefs.h"
#include "shop/shop_art.h"
#include "shop/widgets/ui_iap_button.h"
#include "ui/rewards/item_util.h"
#include "ui/widgets/ui_info_page.h"
#include <numbers>

namespace wf {
namespace {

constexpr float kRevealStagger = 0.08f;
constexpr float kRevealRise = 80;
constexpr float kRevealStartScale = 0.8f;
/// How long the party's host takes to begin rocking, and then to begin waving.
constexpr float kHelloSeconds = 0.5f;

Material* MaterialOf(Node& node) {
    Visual* visual = node.Get<Visual>();
    return visual ? visual->GetMaterial() : nullptr;
}

void MarkSeen(std::string_view guide) {
    GuidePrefs& guides = Prefs::Get<GuidePrefs>();
    if (!guides.GetGuide(guide))
        guides.SetGuide(guide, true);
}

} // namespace

void RevalidateLobbyIcons() {
    if (UI_LobbyScene* lobby = UI_LobbyScene::Current())
        lobby->IconViewValidate();
}

Task<> CloseAfterPurchase(Handle<UI_Screen> screen) {
    // The frame's wait lets the purchase reach the history before the icons are judged. The screen
    // can go away meanwhile, so the handle is tested after the wait.
    co_await NextFrame();
    if (!screen)
        co_return;
    RevalidateLobbyIcons();
    screen->Close();
}

// ---- The family

void UI_Popup_Offer::Initialize() {
    for (const std::string_view name : _options.buttons)
        _buttons.push_back(Need<UI_IAPButton>(name));
    if (Node* images = _options.revealsImages ? Find("Images") : nullptr) {
        for (Node* image : images->Children()) {
            _images.push_back(image);
            // Read once, before anything moves a picture. Hiding and revealing both measure from
            // these, so repeated openings do not drift.
            _restingPositions.push_back(image->AnchoredPosition());
        }
    }
    if (!_options.closesOnceIn)
        BindClose();
    // For as long as the popup exists, in its pool too: a closed popup ignores its Close.
    IAPCallback::OnPurchaseCompleted.Add(this, &UI_Popup_Offer::OnPurchaseCompleted);
}

void UI_Popup_Offer::BindClose() {
    if (UI_Button* close = Find<UI_Button>("btnClose"))
        close->SetEvent(this, &UI_Popup_Offer::Close);
}

void UI_Popup_Offer::Set() {
    // A purchase may have switched a button off in an earlier showing of the same pooled popup, so
    // all are switched on again.
    for (UI_IAPButton* button : _buttons) {
        button->Set();
        button->SetActive(true);
    }
    HideImages(kRevealRise, kRevealStartScale);
}

void UI_Popup_Offer::OnOpenComplete() {
    if (_options.closesOnceIn)
        BindClose();
    _reveal = RevealImages();
}

void UI_Popup_Offer::Close() {
    // Only the first call hides the pictures, at their resting place and full size; calls during
    // the closing go straight to the base.
    if (IsShown() && !IsClosing())
        HideImages(0, 1);
    UI_Popup::Close();
}

void UI_Popup_Offer::OnPurchaseCompleted(const Sku& sku) {
    // The subscription outlives each showing, so purchases made while the popup is closed or
    // closing arrive here too and are dropped.
    if (!IsShown() || IsClosing())
        return;
    if (std::ranges::any_of(_buttons, [&](const UI_IAPButton* button) { return button->SkuId() == sku; }))
        OnPurchased(sku);
}

void UI_Popup_Offer::HideImages(float drop, float scale) {
    // The task stops first, or it would go on showing pictures that were just hidden.
    _reveal.Stop();
    for (size_t i = 0; i < _images.size(); ++i) {
        Node& image = *_images[i];
        image.KillTweens();
        image.SetAnchoredPosition(_restingPositions[i] - Vec2(0, drop));
        image.SetScale(scale);
        image.SetOpacity(0);
    }
}

Task<> UI_Popup_Offer::RevealImages() {
    for (size_t i = 0; i < _images.size(); ++i) {
        // The waits add up while the motions overlap: the first picture starts at 0.08 s and the
        // fourth at 0.32 s, each rising for 0.4 s and swelling to 1.2 before it settles at 1.
        co_await Seconds(kRevealStagger);
        Node& image = *_images[i];
        image.SetOpacity(1);
        image.TweenAnchoredY(_restingPositions[i].y, 0.4f).SetEase(Ease::OutBack, 2);
        Tween::Sequence(&image)
            .Append(image.TweenScale(1.2f, 0.2f).SetEase(Ease::OutQuad))
            .Append(image.TweenScale(1, 0.15f).SetEase(Ease::InOutSine));
    }
}

Task<> UI_Popup_Offer::CloseNextFrame() {
    return CloseAfterPurchase(this).OwnedBy(this);
}

// ---- The members

void UI_Popup_PurchaseStarterPack::Initialize() {
    UI_Popup_Offer::Initialize();
    MarkSeen(Def::GUIDE_NAME_STARTERPACK);
}

void UI_Popup_RemoveAds::Initialize() {
    UI_Popup_Offer::Initialize();
    _star1 = Need("star1");
    _star2 = Need("star2");
    _startTransform = Need("startTransform");
}

void UI_Popup_RemoveAds::Set() {
    UI_Popup_Offer::Set();
    MarkSeen(Def::GUIDE_NAME_REMOVEADS);
    // A flight left from an earlier showing would raise the opacity again, so it stops before the
    // stars are hidden.
    _stars.Stop();
    _star1->SetOpacity(0);
    _star2->SetOpacity(0);
}

void UI_Popup_RemoveAds::OnOpenComplete() {
    UI_Popup_Offer::OnOpenComplete();
    _stars = PlayAnimation();
}

Task<> UI_Popup_RemoveAds::PlayAnimation() {
    constexpr float kSeconds = 0.5f;
    constexpr float kArc = 200;
    LayoutGroup* row = _star1->Parent()->Get<LayoutGroup>();
    // Read before the layout group is switched off; left on, the group could pull the stars back
    // into line during the flight.
    const Vec2 targets[] = {_star1->AnchoredPosition(), _star2->AnchoredPosition()};
    if (row)
        row->SetEnabled(false);
    const Vec2 start = _star1->Parent()->WorldToLocal(_startTransform->WorldPosition());
    for (float elapsed = 0;; elapsed += FrameClock::Delta()) {
        // The clamp makes the last pass land on t = 1 exactly, where s is 1 and the arc all but 0.
        // At t = 0.25, s is 0.0625 * 2.5 = 0.156 and the arc about 141; at t = 0.5 they are 0.5
        // and 200. One star subtracts the arc and the other adds it, so they bow to opposite
        // sides.
        const float t = std::clamp(elapsed / kSeconds, 0.0f, 1.0f);
        const float s = t * t * (3 - 2 * t);
        const float arc = std::sin(std::numbers::pi_v<float> * t) * kArc;
        _star1->SetAnchoredPosition(Lerp(start, targets[0], s) - Vec2(0, arc));
        _star2->SetAnchoredPosition(Lerp(start, targets[1], s) + Vec2(0, arc));
        _star1->SetOpacity(s);
        _star2->SetOpacity(s);
        if (t >= 1)
            break;
        co_await NextFrame();
    }
    if (row)
        row->SetEnabled(true);
}

void UI_Popup_RemoveAds::OnEnable() {
    UI_Popup_Offer::OnEnable();
    // Any purchase at all, from any button, ends the offer. Its icons are judged a frame later, when the purchase is
    // in the history.
    UI_IAPButton::OnPurchaseComplete.Add(this, [this] { CloseNextFrame(); });
}

void UI_Popup_RemoveAds::OnDisable() {
    UI_IAPButton::OnPurchaseComplete.Remove(this);
    UI_Popup_Offer::OnDisable();
}

void UI_Popup_PurchaseHardLevelPack::Set(Action onQuit, Action onCancel) {
    UI_Popup_Offer::Set();
    _onQuit = std::move(onQuit);
    _onCancel = std::move(onCancel);
}

void UI_Popup_PurchaseHardLevelPack::Close() {
    if (!IsShown() || IsClosing())
        return;
    // Emptied before it is called, so an onQuit that itself closes the popup does not run twice.
    if (Action onQuit = std::exchange(_onQuit, nullptr))
        onQuit();
    UI_Popup_Offer::Close();
}

void UI_Popup_PurchaseHardLevelPack::OnPurchased(const Sku&) {
    // A purchase is not a quit: onQuit is dropped uncalled, and onCancel, whatever its name says,
    // is the callback that follows a purchase.
    _onQuit = nullptr;
    if (Action onCancel = std::exchange(_onCancel, nullptr))
        onCancel();
    Button().SetActive(false);
    // This is the member below, not the free function of the same name. It ends in the base's
    // Close and so passes by this class's own.
    CloseAfterPurchase();
}

Task<> UI_Popup_PurchaseHardLevelPack::CloseAfterPurchase() {
    co_await NextFrame();
    RevalidateLobbyIcons();
    UI_Popup_Offer::Close();
}

void UI_Popup_PurchaseCheerUpPack::Initialize() {
    UI_Popup_PurchaseHardLevelPack::Initialize();
    _decorations = {Need("imgDeco01"), Need("imgDeco02")};
    for (size_t i = 0; i < _decorations.size(); ++i)
        _restingPositions[i] = _decorations[i]->AnchoredPosition();
}

void UI_Popup_PurchaseCheerUpPack::OnOpenComplete() {
    UI_Popup_PurchaseHardLevelPack::OnOpenComplete();
    // Back to the resting pose first, since PlayDecorations takes the width to mirror from the
    // current scale.
    StopDecorations();
    _loop = PlayDecorations();
}

void UI_Popup_PurchaseCheerUpPack::OnPurchased(const Sku& sku) {
    StopDecorations();
    UI_Popup_PurchaseHardLevelPack::OnPurchased(sku);
}

void UI_Popup_PurchaseCheerUpPack::OnDisable() {
    StopDecorations();
    UI_Popup_PurchaseHardLevelPack::OnDisable();
}

// Each decoration hops in turn; then both turn over together, front to back and back again on the next round.
Task<> UI_Popup_PurchaseCheerUpPack::PlayDecorations() {
    constexpr float DECO_POP_HEIGHT = 30;
    constexpr float DECO_POP_UP_DURATION = 0.18f;
    constexpr float DECO_POP_DOWN_DURATION = 0.22f;
    constexpr float DECO_BETWEEN_DELAY = 0.08f;
    constexpr float DECO_FLIP_DURATION = 0.5f;
    constexpr float DECO_PHASE_PAUSE = 0.4f;
    // Runs until _loop is stopped. A hop takes 0.18 + 0.22 + 0.08 = 0.48 s, so two decorations hop
    // for 0.96 s, and the turn and pause add 0.9 s. Every tween and wait is unscaled, so a change
    // of game speed does not touch it.
    for (;;) {
        for (size_t i = 0; i < _decorations.size(); ++i) {
            Node& deco = *_decorations[i];
            const float restingY = _restingPositions[i].y;
            co_await deco.TweenAnchoredY(restingY + DECO_POP_HEIGHT, DECO_POP_UP_DURATION)
                .SetEase(Ease::OutQuad)
                .SetUnscaled();
            co_await deco.TweenAnchoredY(restingY, DECO_POP_DOWN_DURATION).SetEase(Ease::InQuad).SetUnscaled();
            co_await RealSeconds(DECO_BETWEEN_DELAY);
        }
        // A half turn about the upright axis: the width folds to nothing and opens again, mirrored.
        for (Node* deco : _decorations) {
            // A width of 1 becomes -1 in one round and 1 again in the next.
            const float turned = -deco->Scale().x;
            Tween::Sequence(deco)
                .Append(deco->TweenScaleX(0, DECO_FLIP_DURATION / 2).SetEase(Ease::InCubic))
                .Append(deco->TweenScaleX(turned, DECO_FLIP_DURATION / 2).SetEase(Ease::OutCubic))
                .SetUnscaled();
        }
        // The turns are not awaited, so this wait covers their 0.5 s and adds 0.4 s of rest.
        co_await RealSeconds(DECO_FLIP_DURATION + DECO_PHASE_PAUSE);
    }
}

void UI_Popup_PurchaseCheerUpPack::StopDecorations() {
    _loop.Stop();
    for (size_t i = 0; i < _decorations.size(); ++i) {
        if (Node* deco = _decorations[i]) {
            deco->KillTweens();
            deco->SetAnchoredPosition(_restingPositions[i]);
            deco->SetScale(1);
        }
    }
}

void UI_Popup_PurchaseChristmasPack::Initialize() {
    UI_Popup_Offer::Initialize();
    // The Christmas pack takes the starter pack's place: the lobby no longer offers that by itself.
    MarkSeen(Def::GUIDE_NAME_STARTERPACK);
}

void UI_Popup_PurchaseChristmasParty::Initialize() {
    UI_Popup_Offer::Initialize();
    _body = Need("UI_HelloCatBody");
    _hand = Need("UI_HelloCatHand");
}

void UI_Popup_PurchaseChristmasParty::Set() {
    UI_Popup_Offer::Set();
    // Has to follow the base's Set, which switches every button on. The four stay off until
    // OnOpenComplete, and the options must name at least that many.
    for (size_t i = 0; i < 4; ++i)
        Button(i).SetActive(false);
    MarkSeen(Def::GUIDE_NAME_CHRISTMASPARTY_BUY);
    StopHello();
}

void UI_Popup_PurchaseChristmasParty::OnOpenComplete() {
    UI_Popup_Offer::OnOpenComplete();
    for (size_t i = 0; i < 4; ++i)
        Button(i).SetActive(true);
    // The host begins to rock, and once it rocks, waves.
    const auto power = [](Node* node, std::string_view name) {
        return [node, name](float value) {
            if (Material* material = MaterialOf(*node))
                material->SetFloat(name, value);
        };
    };
    // Body and hand take up the rocking together from 0 to 0.5 s, then the hand its waving from
    // 0.5 to 1 s.
    _hello = Tween::Sequence(this)
                 .Append(Tween::Value(_body, 0.0f, 1.0f, kHelloSeconds, power(_body, ShopArt::kHostRocks)))
                 .Join(Tween::Value(_hand, 0.0f, 1.0f, kHelloSeconds, power(_hand, ShopArt::kHostRocks)))
                 .Append(Tween::Value(_hand, 0.0f, 1.0f, kHelloSeconds, power(_hand, ShopArt::kHostWaves)));
}

void UI_Popup_PurchaseChristmasParty::Close() {
    if (!IsShown() || IsClosing())
        return;
    // Leaves the material values where they stand; the next Set brings them to 0 through
    // StopHello.
    _hello.Kill();
    UI_Popup_Offer::Close();
}

void UI_Popup_PurchaseChristmasParty::StopHello() {
    // Killed first, or the tween would write its values over the zeros.
    _hello.Kill();
    for (Node* part : {_body, _hand}) {
        if (Material* material = MaterialOf(*part)) {
            material->SetFloat(ShopArt::kHostRocks, 0);
            material->SetFloat(ShopArt::kHostWaves, 0);
        }
    }
}

void UI_Popup_PurchaseHalloweenPack::Initialize() {
    UI_Popup_Offer::Initialize();
    MarkSeen(Def::GUIDE_NAME_HALLOWEENRPACK);
}

void UI_Popup_PurchaseHalloweenPack::OnPurchased(const Sku&) {
    RevalidateLobbyIcons();
    auto* infoPage = Need<UI_InfoPage>("UI_HalloweenPackage_InfoPage");
    // The popup stays open until the info page closes; only then are the profile items collected,
    // from this popup's position, and the popup closed.
    infoPage->OnClose.Add(this, [this] {
        ItemUtil::CollectProfileItems(ProfileGroup::HalloweenPack, GetNode().WorldPosition());
        Close();
    });
    infoPage->SetShown(true);
}

void UI_Popup_PurchaseNewYearPack::Set() {
    UI_Popup_Offer::Set();
    MarkSeen(Def::GUIDE_NAME_NEWYEARPACK_BUY);
}

void UI_Popup_PurchaseNewYearPack::OnPurchased(const Sku&) {
    // Off while the popup closes; the base's Set switches it on again for the next showing.
    Button().SetActive(false);
    ItemUtil::UnlockAndShowProfile(ProfileGroup::NewYearPack);
    Close();
}

} // namespace wf
