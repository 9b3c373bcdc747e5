// The shop's page: coin bundles, bundles, the no-ads bundle and the packs, each sold by a UI_IAPButton under
// "IAPContent"; the month's pass; the way into the endless reward chain; and the way to the free coins of the offer
// wall. The lobby's store tab shows it, and
// so does UI_Panel_Store wherever the player runs short of coins. After any purchase it refreshes itself a frame later.
#pragma once

#include "engine/routine/task.h"
#include "ui/base/ui.h"

#include <vector>

namespace wf {

class Image;
class UI_Button;
class UI_EndlessRewardBtn;
class UI_IAPButton;
class UI_Text;
class UI_TigerPackageInfo;

class UI_Store final : public UI {
public:
    /// Each time it is shown. With `trackEvent` it tells the ad-decision service that the no-ads bundle was on show.
    void Set(bool showCloseButton, bool trackEvent);
    void Localize();
    /// Offers the pass only while it is open and not bought.
    void RefreshButtons();
    void UpdateFreeCashRedDot();

protected:
    void Initialize() override;
    void OnDisable() override;

private:
    void OnPurchasePassCompleted();
    Task<> RefreshAfterPurchase();

    std::vector<UI_IAPButton*> _buttons;
    bool _hasFoundButtons = false;
    Node* _content = nullptr;
    UI_Button* _btnPass = nullptr;
    UI_Text* _txtPassTitle = nullptr;
    Image* _imgPassIcon = nullptr;
    Node* _btnClose = nullptr;
    Node* _freeCashRedDot = nullptr;
    UI_EndlessRewardBtn* _endlessReward = nullptr;
    UI_TigerPackageInfo* _tigerPackage = nullptr;
};

} // namespace wf
