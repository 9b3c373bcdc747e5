#include "collection/lucky_pass/ui_lucky_pass_popups.h"

#include "collection/cards/card_manager.h"
#include "collection/lucky_pass/lucky_pass_manager.h"
#include "collection/lucky_pass/ui_panel_lucky_pass.h"
#include "core/def.h"
#include "core/locale/localization_manager.h"
#include "core/main.h"
#include "monetize/iap/iap.h"
#include "save/prefs.h"
#include "save/records/guide_prefs.h"
#include "shop/packages/lucky_pass_effects.h"
#include "shop/widgets/ui_iap_button.h"
#include "ui/base/ui_text.h"
#include "ui/rewards/item_util.h"
#include "ui/screens/ui_manager.h"

namespace wf {
namespace {

std::string PassName() {
    return Main::Locale().Get("General", NameOf(Main::Lucky().LuckyPassType()));
}

void ShowPicture(UI_Image* image, const SpriteReference& reference) {
    if (const Sprite* sprite = image ? Main::Lucky().GetSprite(reference) : nullptr)
        image->SetSprite(sprite);
}

} // namespace

// ---- The guide and the reveal

void UI_Popup_LuckyPassBase::Initialize() {
    _claimButton = Need<UI_Button>("UI_LuckyPass_ClaimButton");
    _claimButton->SetEvent(this, &UI_Popup_LuckyPassBase::OnClaimButton);
    _imgMain = Find<UI_Image>("imgMain");
    // Put off, the guide or the season's end comes again at the next visit to the lobby.
    if (UI_Button* close = Find<UI_Button>("btnClose"))
        close->SetEvent(this, &UI_Popup_LuckyPassBase::Close);
}

// A claim unbinds its button so that it acts once; each opening binds it again.
void UI_Popup_LuckyPassBase::OnOpenComplete() {
    _claimButton->SetEvent(this, &UI_Popup_LuckyPassBase::OnClaimButton);
}

void UI_Popup_LuckyPassBase::ApplyMainImage() {
    if (const LuckyPassResurceSO* theme = Main::Lucky().LuckyPassResurce())
        ShowPicture(_imgMain, theme->Info.imgUnlockRewards);
}

void UI_Popup_LuckyPassBase::OpenPanelInstead(bool openInfo) {
    auto* panel = Main::UI().OpenPanelByName<UI_Panel_LuckyPass>(LuckyPassManager::PanelPrefabName());
    if (panel)
        panel->Set(openInfo);
    CloseSilently(panel);
}

void UI_Popup_LuckyPassBase::OnDisable() {
    Main::Lucky().OnLuckyResourceLoaded.Remove(this);
    UI_Popup::OnDisable();
}

void UI_Popup_LuckyPassGuide::Initialize() {
    UI_Popup_LuckyPassBase::Initialize();
    _txtAlert = Find<UI_Text>("txtAlert");
}

void UI_Popup_LuckyPassGuide::Set() {
    if (_txtAlert)
        _txtAlert->SetText(Main::Locale().Get("General", "LuckyPassAlert03", "LuckyPassType", PassName()));
    ApplyMainImage();
    Main::Lucky().OnLuckyResourceLoaded.Add(this, &UI_Popup_LuckyPassGuide::ApplyMainImage);
}

void UI_Popup_LuckyPassGuide::OnClaimButton() {
    _claimButton->RemoveEvent(this);
    Prefs::Get<GuidePrefs>().SetGuide(Def::GUIDE_NAME_LUCKYPASS, true);
    Main::Lucky().CheckAndProcessLevelUp();
    OpenPanelInstead(true);
}

void UI_Popup_LuckyPassReveal::Set() {
    LuckyPassManager& pass = Main::Lucky();
    // Reading the table looks at the month first, so the table already wears the new season's type.
    const LuckyPassDataTableSO* table = pass.LuckyPassDataTable();
    _rewards = table ? pass.GetUnclaimedRewards(*table) : std::vector<CollectorItem>{};
    ApplyMainImage();
    pass.OnLuckyResourceLoaded.Add(this, &UI_Popup_LuckyPassReveal::ApplyMainImage);
}

void UI_Popup_LuckyPassReveal::OnClaimButton() {
    _claimButton->RemoveEvent(this);
    LuckyPassManager& pass = Main::Lucky();
    const Vec2 from = GetRect().WorldPosition();
    for (const CollectorItem& item : std::exchange(_rewards, {}))
        ItemUtil::SaveWithItemsData(item, from);
    pass.GetBonusStoredPoint(_imgMain ? _imgMain->GetNode().WorldPosition() : from);
    pass.ClearLuckyPassData();
    pass.CheckAndProcessLevelUp();
    OpenPanelInstead(false);
    // The card collection waits for the pass's leftovers before it moves on to its next season. It moves once the new
    // pass is up, so that what the old card season still owes is shown over the pass and its offer, not under them.
    Main::Card().TryCommitVersionTransition();
}

// ---- The purchase

void UI_Popup_LuckyPassPurchase::Initialize() {
    _txtTitle = Find<UI_Text>("txtTitle");
    _txtDesc = Find<UI_Text>("txtDesc");
    _purchase = Need<UI_IAPButton>("UI_LuckyPass_Purchase");
    Need<UI_Button>("btnClose")->SetEvent(this, &UI_Popup_LuckyPassPurchase::Close);
    _txtValue = Find<UI_Text>("txtValue");
}

void UI_Popup_LuckyPassPurchase::ApplyPictures() {
    LuckyPassManager& pass = Main::Lucky();
    if (const LuckyPassResurceSO* theme = pass.LuckyPassResurce()) {
        ShowPicture(Find<UI_Image>("Popup"), theme->Purchase.imgPopup);
        ShowPicture(Find<UI_Image>("imgContents"), theme->Purchase.imgContents);
        ShowPicture(Find<UI_Image>("imgProfile"), theme->Purchase.imgProfile);
    }
    if (UI_Image* box = Find<UI_Image>("imgBox")) {
        const Sprite* themed = Sprite::Find(fmt::format("Icon_box4_{}", NameOf(pass.LuckyPassType())));
        box->SetSprite(themed ? themed : Sprite::Get("Icon_box4"));
    }
}

void UI_Popup_LuckyPassPurchase::Set(UI_Panel_LuckyPass* luckyPass) {
    const std::string name = PassName();
    if (_txtTitle)
        _txtTitle->SetText(name);
    if (_txtDesc)
        _txtDesc->SetText(Main::Locale().Get("General", "LuckyPassDesc01", "LuckyPassType", name));
    ApplyPictures();
    Main::Lucky().OnLuckyResourceLoaded.Add(this, &UI_Popup_LuckyPassPurchase::ApplyPictures);
    IAPCallback::OnPurchaseCompleted.Add(this, &UI_Popup_LuckyPassPurchase::OnPurchasePassCompleted);
    _luckyPass = luckyPass;
    _purchase->Set();
    OnUpdate();
    if (auto* effect = Find<LuckyPassMainEffect>())
        effect->Set(0);
}

void UI_Popup_LuckyPassPurchase::OnUpdate() {
    if (_txtValue)
        _txtValue->SetText(LuckyPassManager::GetRemainTimerText());
}

// The ticket itself is granted by the purchase catalogue; the popup only makes way for the panel.
void UI_Popup_LuckyPassPurchase::OnPurchasePassCompleted(const Sku& skuId) {
    if (skuId != Sku("GoldenTicket"))
        return;
    if (UI_Panel_LuckyPass* panel = _luckyPass.Get())
        panel->RefreshSoon();
    Close();
}

void UI_Popup_LuckyPassPurchase::OnDisable() {
    IAPCallback::OnPurchaseCompleted.Remove(this);
    Main::Lucky().OnLuckyResourceLoaded.Remove(this);
    UI_Popup::OnDisable();
}

} // namespace wf
