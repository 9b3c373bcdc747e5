// The plain offer popups: each sells fixed products, whose contents the purchase catalogue grants, through the purchase
// buttons of its template ("btnPurchase" unless a member names others), and reacts when one of them has been bought.
#pragma once

#include "engine/routine/task.h"
#include "monetize/iap/product_ids.h"
#include "ui/screens/ui_screen.h"

#include <array>
#include <functional>
#include <vector>

namespace wf {

class UI_IAPButton;

/// The lobby decides its icons afresh, so that the icon of a product just bought goes. Nothing in a stage.
void RevalidateLobbyIcons();
/// A frame later, once a purchase's callbacks are over: the lobby's icons are decided afresh and the screen closes.
Task<> CloseAfterPurchase(Handle<UI_Screen> screen);

struct OfferOptions {
    /// The names of its purchase buttons.
    std::vector<std::string_view> buttons{"btnPurchase"};
    /// Once it has come in, its "Images" grow in one after another, from 80 below where they rest.
    bool revealsImages = false;
    /// Its close button works only once it has come in.
    bool closesOnceIn = false;
};

class UI_Popup_Offer : public UI_Popup {
public:
    void Set();
    /// One that pops its "Images" in puts them away first.
    void Close() override;

protected:
    explicit UI_Popup_Offer(OfferOptions options = {}) : _options(std::move(options)) {}

    void Initialize() override;
    /// A purchase of one of its buttons' SKUs has completed; the catalogue has granted it.
    virtual void OnPurchased(const Sku& sku) = 0;
    void OnOpenComplete() override;

    UI_IAPButton& Button(size_t index = 0) const { return *_buttons.at(index); }
    /// The popup closes a frame later, once the purchase's callbacks are over: the icons first.
    Task<> CloseNextFrame();

private:
    void BindClose();
    void OnPurchaseCompleted(const Sku& sku);
    Task<> RevealImages();
    /// Every image `drop` below where it rests, at `scale`, unseen.
    void HideImages(float drop, float scale);

    OfferOptions _options;
    std::vector<UI_IAPButton*> _buttons;
    std::vector<Node*> _images;
    std::vector<Vec2> _restingPositions;
    Task<> _reveal;
};

class UI_Popup_PurchaseStarterPack final : public UI_Popup_Offer {
public:
    UI_Popup_PurchaseStarterPack() : UI_Popup_Offer({.revealsImages = true, .closesOnceIn = true}) {}

protected:
    void Initialize() override;
    void OnPurchased(const Sku&) override { CloseNextFrame(); }
};

/// Offers the removal of ads; it closes on any purchase that a button announces. As it comes in, its two stars fly
/// out of "startTransform" to their places in the row of "star1" and "star2", one arcing below and one above.
class UI_Popup_RemoveAds final : public UI_Popup_Offer {
public:
    void Set();
    Task<> PlayAnimation();

protected:
    void Initialize() override;
    void OnOpenComplete() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPurchased(const Sku&) override {}

private:
    Node* _star1 = nullptr;
    Node* _star2 = nullptr;
    Node* _startTransform = nullptr;
    Task<> _stars;
};

/// After a lost hard stage, when the player has chosen to leave it: `onQuit` finishes the failure, `onCancel` goes back
/// to the failed panel. Buying it goes back, with the pack's contents.
class UI_Popup_PurchaseHardLevelPack : public UI_Popup_Offer {
public:
    void Set(Action onQuit, Action onCancel);
    void Close() override;

protected:
    void OnPurchased(const Sku&) override;

private:
    Task<> CloseAfterPurchase();

    Action _onQuit;
    Action _onCancel;
};

/// As the hard-level pack, with its two decorations bobbing and turning.
class UI_Popup_PurchaseCheerUpPack final : public UI_Popup_PurchaseHardLevelPack {
protected:
    void Initialize() override;
    void OnOpenComplete() override;
    void OnDisable() override;
    void OnPurchased(const Sku& sku) override;

private:
    Task<> PlayDecorations();
    void StopDecorations();

    std::array<Node*, 2> _decorations{};
    std::array<Vec2, 2> _restingPositions{};
    Task<> _loop;
};

/// The season's popups. Their lobby buttons come with the packs.
class UI_Popup_PurchaseChristmasPack final : public UI_Popup_Offer {
public:
    UI_Popup_PurchaseChristmasPack() : UI_Popup_Offer({.closesOnceIn = true}) {}

protected:
    void Initialize() override;
    void OnPurchased(const Sku&) override { CloseNextFrame(); }
};

/// Four parts of one party, each with a button of its own, which wake only once the popup has come in. Then its host,
/// "UI_HelloCatBody" with "UI_HelloCatHand", begins to rock and waves hello.
class UI_Popup_PurchaseChristmasParty final : public UI_Popup_Offer {
public:
    UI_Popup_PurchaseChristmasParty()
        : UI_Popup_Offer({.buttons = {"btnPurchase01", "btnPurchase02", "btnPurchase03", "btnPurchaseAll"},
                          .revealsImages = true,
                          .closesOnceIn = true}) {}
    void Set();
    void Close() override;

protected:
    void Initialize() override;
    void OnOpenComplete() override;
    void OnPurchased(const Sku&) override { CloseNextFrame(); }

private:
    void StopHello();

    Node* _body = nullptr;
    Node* _hand = nullptr;
    Tween _hello;
};

/// Bought, it presents its avatar and frame before it closes.
class UI_Popup_PurchaseHalloweenPack final : public UI_Popup_Offer {
public:
    UI_Popup_PurchaseHalloweenPack() : UI_Popup_Offer({.revealsImages = true}) {}

protected:
    void Initialize() override;
    void OnPurchased(const Sku&) override;
};

class UI_Popup_PurchaseNewYearPack final : public UI_Popup_Offer {
public:
    void Set();

protected:
    void OnPurchased(const Sku&) override;
};

} // namespace wf
