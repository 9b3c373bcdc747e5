// The plain offer popups: each sells fixed products, whose contents the purchase catalogue grants, through the purchase
// buttons of its template ("btnPurchase" unless a member names others), and reacts when one of them has been bought.
#pragma once

#include "engine/routine/task.h"
#include "monetize/iap/product_ids.h"
#include "ui/screens/ui_screen.h"

#include <functional>
#include <vector>

namespace wf {

class UI_IAPButton;

/// The lobby decides its icons afresh, so that the icon of a product just bought goes. Nothing in a stage.
void RevalidateLobbyIcons();

class UI_Popup_Offer : public UI_Popup {
public:
    void Set();

protected:
    /// `buttons` are the names of its purchase buttons.
    explicit UI_Popup_Offer(std::vector<std::string_view> buttons = {"btnPurchase"})
        : _buttonNames(std::move(buttons)) {}

    void Initialize() override;
    /// A purchase of one of its buttons' SKUs has completed; the catalogue has granted it.
    virtual void OnPurchased(const Sku& sku) = 0;
    void OnOpenComplete() override;

    /// Grows its "Images" in, one after another, from 80 below where they rest.
    Task<> RevealImages();
    void HideImages();
    UI_IAPButton& Button(size_t index = 0) const { return *_buttons.at(index); }
    /// The popup closes a frame later, once the purchase's callbacks are over: the icons first.
    Task<> CloseNextFrame();

private:
    void OnPurchaseCompleted(const Sku& sku);

    std::vector<std::string_view> _buttonNames;
    std::vector<UI_IAPButton*> _buttons;
    std::vector<Node*> _images;
    std::vector<Vec2> _restingPositions;
    Task<> _reveal;
};

class UI_Popup_PurchaseStarterPack final : public UI_Popup_Offer {
protected:
    void Initialize() override;
    void OnPurchased(const Sku&) override { CloseNextFrame(); }
};

/// Offers the removal of ads; it closes on any purchase that a button announces.
class UI_Popup_RemoveAds final : public UI_Popup_Offer {
public:
    void Set();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnPurchased(const Sku&) override {}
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
    void OnOpenComplete() override;
    void OnDisable() override;
    void OnPurchased(const Sku& sku) override;

private:
    Task<> PlayDecorations();
    void StopDecorations();

    Task<> _decorations;
};

} // namespace wf
