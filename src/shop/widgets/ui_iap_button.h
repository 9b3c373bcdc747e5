// The one widget that sells a store product: it shows the product's price, starts its purchase, and when the store
// reports the purchase completed, announces it to the whole game through OnPurchaseComplete, once:
//
//     <UI_IAPButton name="btnPurchase" sku="StarterPack" style="tall-green"> <UI_Text name="txtCost"/> ...
//     </UI_IAPButton>
//
// Several buttons of one SKU may be alive at once (the store behind a popup, a carousel page). Only the newest one that
// was set up and is still active announces, so the rewards fly from where the player bought.
#pragma once

#include "monetize/iap/product_ids.h"
#include "ui/base/ui_button.h"

#include <map>
#include <optional>

namespace wf {

class UI_Text;

/// Attributes: sku, and those of UI_Button. Children: "Loading", shown while there is no price; the text "txtCost";
/// and, for a price struck through beside the real one, the text "txtRealCost".
class UI_IAPButton : public UI_Button {
public:
    /// Told the SKU and where the announcing button stands: the start of the rewards' flight.
    static inline Event<const Sku&, Vec2> OnPurchaseComplete;

    /// Each time it is shown. A SKU replaces the template's; without one the button sells the template's.
    void Set(std::optional<Sku> sku = std::nullopt);
    const Sku& SkuId() const { return _sku; }

protected:
    void Configure(const Attributes& attributes) override;
    void Initialize() override;
    void OnDisable() override;

private:
    static std::map<Sku, Handle<UI_IAPButton>>& LastEnabledButton();

    /// False while the store is down or does not know the product: the button then waits, and takes no presses.
    static bool HasPrice(const Sku& sku);
    void SetUI();
    void SetLastEnabledButton();
    void RemoveLastEnabled();
    bool IsLastEnableButton() const;

    void OnButtonPurchase();
    void OnThisPurchaseCompleted(const Sku& sku);
    void OnIAPReady();

    Sku _sku;
    double _enableTime = 0;
    bool _isInShop = false;
    Node* _loading = nullptr;
    UI_Text* _txtCost = nullptr;
};

} // namespace wf
