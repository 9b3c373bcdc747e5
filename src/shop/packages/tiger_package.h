// The tiger package: bought once for "TigerPack", it holds one reward for each row of its table, each claimed by the
// player once its level is reached. Buying it records thirty days at the highest level, so every row can be claimed at
// once; once those days are over, the first lobby of a start reveals what was left unclaimed and pays it out.
//
// Its screens: the store's row that opens it (UI_TigerPackageInfo), with the time left and an alert while a row waits;
// the package's popup with one UI_TigerPackageItem a row; and the reveal.
#pragma once

#include "core/data/package_data.h"
#include "monetize/iap/product_ids.h"
#include "ui/base/ui_button.h"
#include "ui/screens/ui_screen.h"

#include <vector>

namespace wf {

struct PackageRewardData;
class Slider;
class UI_IAPButton;
class UI_Image;
class UI_InfoPage;
class UI_Text;
class UI_TigerPackageItem;

/// Children: the texts "txtTimeValue", and the image "imgAlert".
class UI_TigerPackageInfo final : public UI_Button {
public:
    /// By the store page, each time it shows: from now on the timer runs.
    void Set();

protected:
    void Initialize() override;
    void OnUpdate() override;

private:
    void Open();
    void Refresh();

    UI_Text* _txtTimeValue = nullptr;
    Node* _imgAlert = nullptr;
    bool _isSet = false;
};

class UI_Popup_TigerPackage final : public UI_Popup {
public:
    /// Every row, the price or the time left.
    Event<> OnRefresh;

    void Set();
    void RefreshUI();

protected:
    void Initialize() override;
    void OnDisable() override;

private:
    void OnPurchaseCompleted(const Sku& sku, Vec2 position);

    Node* _imgTimerBox = nullptr;
    UI_Text* _txtTimer = nullptr;
    Node* _txtPurchaseDesc = nullptr;
    UI_IAPButton* _btnPurchase = nullptr;
    UI_InfoPage* _infoPage = nullptr;
    std::vector<UI_TigerPackageItem*> _items;
};

/// One row: what it gives, how far its level has come, and its claim button.
class UI_TigerPackageItem final : public UI {
public:
    void Set(UI_Popup_TigerPackage& popup, int levelIndex, const PackageRewardData& row);
    void Refresh();

protected:
    void Initialize() override;

private:
    void SetSlider();
    void Claim();

    int _levelIndex = 0;
    CollectorItem _reward;
    int _requiredValue = 0;
    UI_Text* _txtItemDesc = nullptr;
    UI_Text* _txtSliderValue = nullptr;
    UI_Text* _txtAmount = nullptr;
    Node* _imgActiveFrame = nullptr;
    UI_Image* _imgIcon = nullptr;
    Node* _imgLock = nullptr;
    UI_Button* _btnClaim = nullptr;
    Node* _dim = nullptr;
    Slider* _slider = nullptr;
};

/// The rows left unclaimed when the package ran out, paid out by one press.
class UI_Popup_TigerPackageReveal final : public UI_Popup {
public:
    /// Those of the package's record.
    void Set();
    void Set(std::vector<PackageRewardData> rewards);

protected:
    void Initialize() override;
    void OnOpenComplete() override;

private:
    void Claim();

    std::vector<PackageRewardData> _rewards;
    Node* _items = nullptr;
};

} // namespace wf
