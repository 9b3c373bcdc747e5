// The pass's three popups. The guide introduces the pass once, when the player first reaches it, and opens it to
// keys; the reveal closes a season: it hands over what the player left unclaimed and starts the new one; the purchase
// popup sells the month's golden ticket. The lobby queue opens the first two, the pass panel the third.
#pragma once

#include "core/enums/reward_enums.h"
#include "monetize/iap/product_ids.h"
#include "ui/screens/ui_screen.h"

#include <vector>

namespace wf {

class UI_Button;
class UI_Image;
class UI_IAPButton;
class UI_Panel_LuckyPass;
class UI_Text;

/// Shows the month's "unlock the rewards" picture on imgMain.
class UI_Popup_LuckyPassBase : public UI_Popup {
protected:
    void Initialize() override;
    void OnOpenComplete() override;
    void OnDisable() override;
    void ApplyMainImage();
    /// Opens the pass panel in place of the popup, which closes without ending the lobby queue's step.
    void OpenPanelInstead(bool openInfo);
    virtual void OnClaimButton() = 0;

    UI_Button* _claimButton = nullptr;
    UI_Image* _imgMain = nullptr;
};

class UI_Popup_LuckyPassGuide final : public UI_Popup_LuckyPassBase {
public:
    void Set();

private:
    void Initialize() override;
    void OnClaimButton() override;

    UI_Text* _txtAlert = nullptr;
};

class UI_Popup_LuckyPassReveal final : public UI_Popup_LuckyPassBase {
public:
    /// Works out, at each opening, what the season that ended left unclaimed.
    void Set();

private:
    void OnClaimButton() override;

    std::vector<CollectorItem> _rewards;
};

class UI_Popup_LuckyPassPurchase final : public UI_Popup {
public:
    void Set(UI_Panel_LuckyPass* luckyPass);

private:
    void Initialize() override;
    /// The month may end while the popup is open.
    void OnUpdate() override;
    void OnDisable() override;
    void ApplyPictures();
    void OnPurchasePassCompleted(const Sku& skuId);

    UI_Text* _txtTitle = nullptr;
    UI_Text* _txtDesc = nullptr;
    UI_IAPButton* _purchase = nullptr;
    UI_Text* _txtValue = nullptr;
    Handle<UI_Panel_LuckyPass> _luckyPass;
};

} // namespace wf
