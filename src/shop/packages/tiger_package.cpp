/*
 * Shows the tiger pack as a row in the store, as a popup that sells it and lets its rows be
 * claimed one by one, and as a reveal that pays the unclaimed rows together. What is bought,
 * reached and received lives in PackageManager and PackagePrefs, and the widgets read it anew at
 * each refresh. The popup's RefreshUI fires OnRefresh, which every row listens to, so a change to
 * the record must come before that call. Whoever pays a row must also mark it by its table index,
 * or it counts as unclaimed again.
 */
#include "shop/packages/tiger_package.h"

#include "engine/widgets/controls/slider.h"

#include "core/data/package_data.h"
#include "core/def.h"
#include "core/locale/localization_manager.h"
#include "core/main.h"
#include "save/prefs.h"
#include "save/records/guide_prefs.h"
#include "save/records/package_prefs.h"
#include "shop/packages/package_manager.h"
#include "shop/widgets/ui_iap_button.h"
#include "ui/base/ui_image.h"
#include "ui/base/ui_text.h"
#include "ui/rewards/item_util.h"
#include "ui/rewards/ui_collector_item.h"
#include "ui/screens/ui_manager.h"
#include "ui/widgets/ui_info_page.h"

#include <fmt/format.h>

namespace wf {
namespace {

constexpr PackageType kTiger = PackageType::Tiger;
const Sku kTigerPack("TigerPack");

PackageManager& Package() {
    return Main::Package();
}

} // namespace

// ---- The store's row

void UI_TigerPackageInfo::Initialize() {
    UI_Button::Initialize();
    _txtTimeValue = Need<UI_Text>("txtTimeValue");
    _imgAlert = Need("imgAlert");
    SetEvent(this, &UI_TigerPackageInfo::Open);
}

// Until this has run, OnUpdate leaves the time label alone.
void UI_TigerPackageInfo::Set() {
    _isSet = true;
    Refresh();
}

void UI_TigerPackageInfo::Open() {
    UI_Popup_TigerPackage* popup = Main::UI().OpenPopup<UI_Popup_TigerPackage>();
    popup->Set();
    // Rows may have been claimed in the popup, so the alert is worked out again when it closes.
    popup->OnClosed.Add(this, &UI_TigerPackageInfo::Refresh);
}

void UI_TigerPackageInfo::Refresh() {
    _imgAlert->SetActive(!Package().GetUnclaimedRewards(kTiger).empty());
}

void UI_TigerPackageInfo::OnUpdate() {
    if (!_isSet)
        return;
    // Written at every update because the time left keeps running down. An unbought pack shows its
    // name instead.
    _txtTimeValue->SetText(Package().IsPurchased(kTiger) ? Package().GetRemainTimeText(kTiger)
                                                         : Main::Locale().Get("General", "Tiger"));
}

// ---- The popup

void UI_Popup_TigerPackage::Initialize() {
    _imgTimerBox = Need("imgTimerBox");
    _txtTimer = Need<UI_Text>("txtTimer");
    _txtPurchaseDesc = Need("txtPurchaseDesc");
    _btnPurchase = Need<UI_IAPButton>("btnPurchase");
    _infoPage = Need<UI_InfoPage>("UI_TigerPackage_InfoPage");
    // Its own close: a popup that the lobby queued would otherwise stand in the queue's way for good.
    Need<UI_Button>("btnClose")->SetEvent(this, &UI_Popup_TigerPackage::Close);
    // The avatar and frame are collected when the info page closes, not at the purchase itself.
    // The page is shown only after a purchase that this popup granted.
    _infoPage->OnClose.Add(
        this, [this] { ItemUtil::CollectProfileItems(ProfileGroup::TigerPack, GetRect().WorldPosition()); });

    Node* rows = Need("Rows");
    if (const PackageDataTableSO* table = Package().GetPackageData(kTiger)) {
        // The rows are built once, in table order, and kept in step through OnRefresh afterwards.
        // Without a table the popup simply has none.
        for (size_t index = 0; index < table->Rewards.size(); ++index) {
            auto* item = Main::UI().CreateComponent<UI_TigerPackageItem>(rows, false);
            item->Set(*this, static_cast<int>(index), table->Rewards[index]);
            _items.push_back(item);
        }
    }
}

void UI_Popup_TigerPackage::Set() {
    GuidePrefs& guides = Prefs::Get<GuidePrefs>();
    if (!guides.GetGuide(Def::GUIDE_NAME_TIGERPACK))
        guides.SetGuide(Def::GUIDE_NAME_TIGERPACK, true);
    _btnPurchase->Set();
    _infoPage->SetShown(false);
    // Listens from here until OnDisable, which removes the listener by the same key.
    UI_IAPButton::OnPurchaseComplete.Add(this, &UI_Popup_TigerPackage::OnPurchaseCompleted);
    RefreshUI();
}

void UI_Popup_TigerPackage::OnDisable() {
    UI_IAPButton::OnPurchaseComplete.Remove(this);
    UI_Popup::OnDisable();
}

void UI_Popup_TigerPackage::RefreshUI() {
    OnRefresh();
    const bool purchased = Package().IsPurchased(kTiger);
    _btnPurchase->SetShown(!purchased);
    _txtPurchaseDesc->SetActive(!purchased);
    _imgTimerBox->SetActive(purchased);
    // An unbought pack that is off sale has no time to tell, so the label keeps its text.
    if (purchased || Package().IsOnSale(kTiger))
        _txtTimer->SetText(Package().GetRemainTimeText(kTiger));
}

// Bought: thirty days at the highest level, so that every row can be claimed at once. Nothing else feeds the
// package's progress.
void UI_Popup_TigerPackage::OnPurchaseCompleted(const Sku& sku, Vec2) {
    // A popup that is hidden or closing leaves the purchase unhandled, so that the manager's
    // GrantIfUnhandled can grant it instead.
    if (sku != kTigerPack || !IsShown() || IsClosing())
        return;
    if (!Package().GrantSeasonalPurchase(sku))
        return;
    // The grant has already changed the record, so this refresh unlocks the rows and shows their
    // claim buttons. The rewards themselves wait for the player to claim them.
    RefreshUI();
    _infoPage->SetShown(true);
}

// ---- A row

void UI_TigerPackageItem::Initialize() {
    _txtItemDesc = Need<UI_Text>("txtItemDesc");
    _txtSliderValue = Need<UI_Text>("txtSliderValue");
    _txtAmount = Need<UI_Text>("txtAmount");
    _imgActiveFrame = Need("imgActiveFrame");
    _imgIcon = Need<UI_Image>("imgIcon");
    _imgLock = Need("imgLock");
    _btnClaim = Need<UI_Button>("btnClaim");
    _dim = Need("Dim");
    _slider = Need<Slider>("Slider");
    _btnClaim->SetEvent(this, &UI_TigerPackageItem::Claim);
}

void UI_TigerPackageItem::Set(UI_Popup_TigerPackage& popup, int levelIndex, const PackageRewardData& row) {
    _levelIndex = levelIndex;
    _reward = {row.Type, row.Amount, ProfileGroup::None};
    _requiredValue = row.RequiredValue;
    _txtItemDesc->SetText(Main::Locale().Get("General", "TigerPackageItemDesc", "level", row.RequiredValue));
    // Rows count from 0 and the sprites from 1: row 0 shows coin1.
    _imgIcon->SetSprite(fmt::format("coin{}", levelIndex + 1));
    _txtAmount->SetText(row.Amount);
    // Refresh leaves early for a row not yet reached and doesn't touch these three, so their
    // starting state has to be set here.
    _btnClaim->SetShown(false);
    _imgActiveFrame->SetActive(false);
    _dim->SetActive(false);
    Refresh();
    popup.OnRefresh.Add(this, &UI_TigerPackageItem::Refresh);
}

// The record's level is the number of rows reached, and its progress belongs to the next row. At
// level 2, with 10 required in each row and a progress of 4, rows 0 and 1 read 10/10, row 2 reads
// 4/10 and row 3 reads 0/10.
void UI_TigerPackageItem::SetSlider() {
    const PackagePrefs& record = Prefs::Get<PackagePrefs>();
    const int level = record.GetLevel(kTiger);
    int value = 0;
    if (_levelIndex < level) {
        value = _requiredValue;
        _txtSliderValue->SetText(fmt::format("{}/{}", _requiredValue, _requiredValue));
    } else if (_levelIndex == level) {
        value = record.GetProgress(kTiger);
        _txtSliderValue->SetText(fmt::format("{}/{}", value, _requiredValue));
    } else {
        _txtSliderValue->SetText(fmt::format("0/{}", _requiredValue));
    }
    _slider->SetRange(0, static_cast<float>(_requiredValue));
    _slider->SetValue(static_cast<float>(value));
}

void UI_TigerPackageItem::Refresh() {
    // A hidden row skips the work and catches up at the next refresh while it is shown.
    if (!IsShown())
        return;
    SetSlider();
    // The lock follows the purchase alone, so it is settled before the level is looked at.
    _imgLock->SetActive(!Package().IsPurchased(kTiger));
    if (_levelIndex >= Prefs::Get<PackagePrefs>().GetLevel(kTiger))
        return;
    // From here on the row is reached: it either offers its claim button or is dimmed, never both.
    const bool claimable = Package().CanClaimReward(kTiger, _levelIndex);
    _imgActiveFrame->SetActive(true);
    _btnClaim->SetShown(claimable);
    _dim->SetActive(!claimable);
}

void UI_TigerPackageItem::Claim() {
    // Asked again at the press, since the button shows only what was true at the last refresh.
    // Once the row is marked received, a further press stops here and pays nothing.
    if (!Package().CanClaimReward(kTiger, _levelIndex))
        return;
    Package().ReceiveReward(kTiger, _levelIndex);
    ItemUtil::SaveWithItemsData(_reward, GetNode().WorldPosition());
    Refresh();
}

// ---- The reveal

void UI_Popup_TigerPackageReveal::Initialize() {
    _items = Need("Items");
    Need<UI_Button>("btnClaimButton")->SetEvent(this, &UI_Popup_TigerPackageReveal::Claim);
}

void UI_Popup_TigerPackageReveal::Set() {
    Set(Package().GetUnclaimedRewards(kTiger));
}

void UI_Popup_TigerPackageReveal::Set(std::vector<PackageRewardData> rewards) {
    _rewards = std::move(rewards);
    // Clears the icons of an earlier Set, so that only the present rewards are shown.
    for (Node* child : _items->Children())
        child->Destroy();
    for (const PackageRewardData& reward : _rewards)
        Main::UI()
            .CreateComponent<UI_CollectorItem>(_items, false)
            ->Set({reward.Type, reward.Amount, ProfileGroup::None});
}

void UI_Popup_TigerPackageReveal::OnOpenComplete() {
    Need<UI_Button>("btnClaimButton")->SetEvent(this, &UI_Popup_TigerPackageReveal::Claim);
}

// Each reward is marked by its place in the package's table, so that the reveal pays it once.
void UI_Popup_TigerPackageReveal::Claim() {
    const PackageDataTableSO* table = Package().GetPackageData(kTiger);
    // The list is emptied before the first reward is paid, so a second press finds nothing left to
    // pay.
    for (const PackageRewardData& reward : std::exchange(_rewards, {})) {
        ItemUtil::SaveWithItemsData({reward.Type, reward.Amount, ProfileGroup::None}, GetRect().WorldPosition());
        // Finds the reward's row by level, type and amount, since the reward doesn't carry its
        // index. The search stops only when ReceiveReward accepts the row. If it refuses a match,
        // a later row with the same three values can still be marked, so equal rewards each get a
        // row of their own.
        for (size_t index = 0; table && index < table->Rewards.size(); ++index) {
            const PackageRewardData& row = table->Rewards[index];
            if (row.Level == reward.Level && row.Type == reward.Type && row.Amount == reward.Amount &&
                Package().ReceiveReward(kTiger, static_cast<int>(index)))
                break;
        }
    }
    Close();
}

} // namespace wf
