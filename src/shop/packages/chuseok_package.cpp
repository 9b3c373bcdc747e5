/*
 * Shows a package of daily boxes in one of two states, before and after its purchase, and pays out
 * the boxes. Set is the hub: it reads the saved state, shows either the buy button or the timer,
 * and has RefreshDays redraw the day buttons. Claim and the purchase callback both lead back to
 * Set. What was bought, reached and claimed lives in the package manager and the saved record, not
 * in the popup.
 */
#include "shop/packages/chuseok_package.h"

#include "engine/scene/attributes.h"

#include "core/data/package_data.h"
#include "core/main.h"
#include "save/prefs.h"
#include "save/records/package_prefs.h"
#include "shop/packages/package_manager.h"
#include "shop/widgets/ui_iap_button.h"
#include "ui/base/ui_text.h"
#include "ui/rewards/item_util.h"
#include "ui/rewards/ui_collector_item.h"
#include "ui/screens/ui_manager.h"
#include "ui/widgets/ui_info_page.h"

namespace wf {
namespace {

constexpr PackageType kChuseok = PackageType::Chuseok;
const Sku kChuseokPack("ChuseokPack");

PackageManager& Package() {
    return Main::Package();
}

} // namespace

void UI_ChuseokPackageBtn::Initialize() {
    UI_Button::Initialize();
    SetEvent(this, [] { Main::UI().OpenPopup<UI_Popup_ChuseokPackage>()->Set(); });
}

void UI_Popup_ChuseokPackage::Configure(const Attributes& attributes) {
    UI_Popup::Configure(attributes);
    attributes.Read("boxImg", _boxImg);
}

void UI_Popup_ChuseokPackage::Initialize() {
    _timer = Need("Timer");
    // Hidden until Set knows whether the package has been bought.
    _timer->SetActive(false);
    Need<UI_Button>("btnClose")->SetEvent(this, &UI_Popup_ChuseokPackage::Close);
    _btnBuy = Need<UI_IAPButton>("btnBuy");
    _infoPage = Need<UI_InfoPage>("UI_ChuseokPackage_InfoPage");
    _timerText = &_timer->Need<UI_Text>("Timer_Text");
    for (Node* day : Need("Days")->Children())
        _dailyBtn.push_back(day->Get<UI_Button>());

    // What each day's box holds, from the table.
    if (const PackageDataTableSO* table = Package().GetPackageData(kChuseok)) {
        for (size_t day = 0; day < _dailyBtn.size(); ++day) {
            if (auto* reward = _dailyBtn[day]->GetNode().Find<UI_CollectorItem>();
                reward && day < table->Rewards.size())
                reward->Set(table->Rewards[day]);
        }
    }
}

void UI_Popup_ChuseokPackage::Set() {
    const bool purchased = Package().IsPurchased(kChuseok);
    _btnBuy->SetShown(!purchased);
    _timer->SetActive(purchased);
    if (!purchased) {
        // Listened for only while there is something to buy. The event is shared by the purchase
        // buttons, so OnDisable has to take this popup off it.
        UI_IAPButton::OnPurchaseComplete.Add(this, &UI_Popup_ChuseokPackage::OnPurchaseCompleted);
        _btnBuy->Set();
        RefreshDays();
        return;
    }
    // A day later, a table that has gained rows since the purchase reaches one box more.
    PackagePrefs& record = Prefs::Get<PackagePrefs>();
    PackagePurchaseInfo purchase = record.GetPurchaseInfo(kChuseok);
    const DateTime today = DateTime::UtcNow().Date();
    // PurchaseDate doubles as the day of the last step. Moving it to today keeps a second Set on
    // the same UTC day from adding another level; bought at 23:50 UTC, the next step is possible
    // at 00:00.
    if (purchase.PurchaseDate.Date() != today && !Package().IsMaxLevel(kChuseok)) {
        Package().AddProgress(kChuseok, 1);
        purchase.PurchaseDate = today;
        record.UpdatePurchaseInfo(kChuseok, purchase);
    }
    RefreshDays();
    _timerText->SetText(Package().GetRemainTimeText(kChuseok));
}

void UI_Popup_ChuseokPackage::OnDisable() {
    UI_IAPButton::OnPurchaseComplete.Remove(this);
    UI_Popup::OnDisable();
}

void UI_Popup_ChuseokPackage::RefreshDays() {
    const int level = Prefs::Get<PackagePrefs>().GetLevel(kChuseok);
    for (size_t index = 0; index < _dailyBtn.size(); ++index) {
        UI_Button& button = *_dailyBtn[index];
        const int day = static_cast<int>(index);
        const bool claimable = Package().CanClaimReward(kChuseok, day);
        button.GetNode().Need("GetReward").SetActive(claimable);
        // Removed first, so that a day claimed since the last refresh does not keep its old Claim
        // handler.
        button.RemoveEvent(this);
        // The level counts days reached while the buttons count from 0: level 3 opens buttons 0, 1
        // and 2.
        if (day >= level) {
            button.SetActive(false, false);
            continue;
        }
        if (!_boxImg.empty())
            button.SetSprite(_boxImg);
        button.SetActive(claimable, true);
        if (claimable)
            button.SetEvent(this, [this, day] { Claim(day); });
    }
}

void UI_Popup_ChuseokPackage::Claim(int day) {
    // Asked again at the tap, since the button shows only what held at the last refresh.
    if (!Package().CanClaimReward(kChuseok, day))
        return;
    const PackageRewardData& reward = Package().GetPackageData(kChuseok)->Rewards[static_cast<size_t>(day)];
    Package().ReceiveReward(kChuseok, day);
    ItemUtil::SaveWithItemsData(reward, GetRect().WorldPosition());
    Set();
}

void UI_Popup_ChuseokPackage::OnPurchaseCompleted(const Sku& sku, Vec2) {
    if (sku != kChuseokPack || !IsShown() || IsClosing())
        return;
    if (!Package().GrantSeasonalPurchase(sku))
        return;
    // The redraw waits until the info page is closed; until then the popup still shows its state
    // before the purchase.
    _infoPage->OnClose.Add(this, [this] { Set(); });
    _infoPage->SetShown(true);
}

} // namespace wf
