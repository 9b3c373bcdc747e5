#include "shop/offers/ui_popup_offer.h"

#include "engine/tween/tween.h"
#include "lobby/root/ui_lobby_scene.h"
#include "monetize/iap/iap.h"
#include "save/prefs.h"
#include "save/records/guide_prefs.h"
#include "shop/widgets/ui_iap_button.h"

namespace wf {
namespace {

constexpr float kRevealStagger = 0.08f;
constexpr float kRevealRise = 80;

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

// ---- The family

void UI_Popup_Offer::Initialize() {
    for (const std::string_view name : _buttonNames)
        _buttons.push_back(Need<UI_IAPButton>(name));
    if (Node* images = Find("Images")) {
        for (Node* image : images->Children()) {
            _images.push_back(image);
            _restingPositions.push_back(image->AnchoredPosition());
        }
    }
    if (UI_Button* close = Find<UI_Button>("btnClose"))
        close->SetEvent(this, &UI_Popup_Offer::Close);
    // For as long as the popup exists, in its pool too: a closed popup ignores its Close.
    IAPCallback::OnPurchaseCompleted.Add(this, &UI_Popup_Offer::OnPurchaseCompleted);
}

void UI_Popup_Offer::Set() {
    for (UI_IAPButton* button : _buttons) {
        button->Set();
        button->SetActive(true);
    }
    HideImages();
}

void UI_Popup_Offer::OnOpenComplete() {
    _reveal = RevealImages();
}

void UI_Popup_Offer::OnPurchaseCompleted(const Sku& sku) {
    if (!IsShown() || IsClosing())
        return;
    if (std::ranges::any_of(_buttons, [&](const UI_IAPButton* button) { return button->SkuId() == sku; }))
        OnPurchased(sku);
}

void UI_Popup_Offer::HideImages() {
    _reveal.Stop();
    for (size_t i = 0; i < _images.size(); ++i) {
        Node& image = *_images[i];
        image.KillTweens();
        image.SetAnchoredPosition(_restingPositions[i] - Vec2(0, kRevealRise));
        image.SetScale(0.8f);
        image.SetOpacity(0);
    }
}

Task<> UI_Popup_Offer::RevealImages() {
    for (size_t i = 0; i < _images.size(); ++i) {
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
    co_await NextFrame();
    RevalidateLobbyIcons();
    Close();
}

// ---- The members

void UI_Popup_PurchaseStarterPack::Initialize() {
    UI_Popup_Offer::Initialize();
    MarkSeen("StarterPack");
}

void UI_Popup_RemoveAds::Set() {
    UI_Popup_Offer::Set();
    MarkSeen("RemoveAds");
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
    if (Action onQuit = std::exchange(_onQuit, nullptr))
        onQuit();
    UI_Popup_Offer::Close();
}

void UI_Popup_PurchaseHardLevelPack::OnPurchased(const Sku&) {
    _onQuit = nullptr;
    if (Action onCancel = std::exchange(_onCancel, nullptr))
        onCancel();
    Button().SetActive(false);
    CloseAfterPurchase();
}

Task<> UI_Popup_PurchaseHardLevelPack::CloseAfterPurchase() {
    co_await NextFrame();
    RevalidateLobbyIcons();
    UI_Popup_Offer::Close();
}

void UI_Popup_PurchaseCheerUpPack::OnOpenComplete() {
    UI_Popup_PurchaseHardLevelPack::OnOpenComplete();
    _decorations = PlayDecorations();
}

void UI_Popup_PurchaseCheerUpPack::OnPurchased(const Sku& sku) {
    StopDecorations();
    UI_Popup_PurchaseHardLevelPack::OnPurchased(sku);
}

void UI_Popup_PurchaseCheerUpPack::OnDisable() {
    StopDecorations();
    UI_Popup_PurchaseHardLevelPack::OnDisable();
}

Task<> UI_Popup_PurchaseCheerUpPack::PlayDecorations() {
    constexpr float DECO_POP_HEIGHT = 30;
    constexpr float DECO_POP_UP_DURATION = 0.18f;
    constexpr float DECO_POP_DOWN_DURATION = 0.22f;
    constexpr float DECO_BETWEEN_DELAY = 0.08f;
    constexpr float DECO_FLIP_DURATION = 0.5f;
    constexpr float DECO_PHASE_PAUSE = 0.4f;
    Node* decorations[] = {Need("imgDeco01"), Need("imgDeco02")};
    const Vec2 resting[] = {decorations[0]->AnchoredPosition(), decorations[1]->AnchoredPosition()};
    for (;;) {
        for (int i = 0; i < 2; ++i) {
            Node& deco = *decorations[i];
            co_await deco.TweenAnchoredY(resting[i].y + DECO_POP_HEIGHT, DECO_POP_UP_DURATION)
                .SetEase(Ease::OutQuad)
                .SetUnscaled();
            co_await deco.TweenAnchoredY(resting[i].y, DECO_POP_DOWN_DURATION).SetEase(Ease::InQuad).SetUnscaled();
            co_await RealSeconds(DECO_BETWEEN_DELAY);
        }
        // A turn about the upright axis: the width folds to nothing and opens again, the picture mirrored.
        for (Node* deco : decorations) {
            const float flipped = -deco->Scale().x;
            Tween::Sequence(deco)
                .Append(deco->TweenScaleX(0, DECO_FLIP_DURATION / 2).SetEase(Ease::InCubic))
                .Append(deco->TweenScaleX(flipped, DECO_FLIP_DURATION / 2).SetEase(Ease::OutCubic))
                .SetUnscaled();
        }
        co_await RealSeconds(DECO_FLIP_DURATION + DECO_PHASE_PAUSE);
    }
}

void UI_Popup_PurchaseCheerUpPack::StopDecorations() {
    _decorations.Stop();
    for (const char* name : {"imgDeco01", "imgDeco02"}) {
        Node* deco = Find(name);
        if (!deco)
            continue;
        deco->KillTweens();
        deco->SetScale(1);
    }
}

} // namespace wf
