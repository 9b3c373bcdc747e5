/*
 * Offers three ways to more lives and keeps them from overlapping through _buttonActivated. The ad
 * and the coin button each take that flag before they act, and it comes back when the ad earns
 * nothing or the flying lives land. Lives are added to LivesManager before they fly, so the
 * animation is only for show. A change in the stored lives calls ShowLives, which redraws the
 * count.
 */
#include "stage/lives/ui_popup_lives_refill.h"

#include "core/def.h"
#include "core/main.h"
#include "core/resources/resource_util.h"
#include "core/scenes/scene_manager_ex.h"
#include "core/stage/stage_state.h"
#include "monetize/iap/iap.h"
#include "save/prefs.h"
#include "save/records/currency_prefs.h"
#include "shop/widgets/ui_horizontal_scroll_view.h"
#include "stage/flow/stage_ads.h"
#include "stage/flow/stage_analytics.h"
#include "stage/game_scene.h"
#include "stage/lives/lives_manager.h"
#include "stage/stage_art.h"
#include "ui/base/ui_button.h"
#include "ui/base/ui_text.h"
#include "ui/rewards/item_collector.h"
#include "ui/widgets/ui_lives_info.h"
#include "ui/widgets/ui_price.h"

namespace wf {

void UI_Popup_LivesRefill::Initialize() {
    _txtCurrency = Need<UI_Price>("txtCurrency");
    _txtLivesCount = Need<UI_Text>("txtLivesCount");
    _txtNext = Need<UI_Text>("txtNext");
    _imgIcon = Need<UI_Image>("imgIcon");
    _btnReward = &Need<UI_Button>("btnReward")->SetEvent(this, &UI_Popup_LivesRefill::OnButtonReward);
    _scrollView = Need<UI_HorizontalScrollView>();
    _btnRefill = &Need<UI_Button>("btnRefill")->SetEvent(this, &UI_Popup_LivesRefill::OnButtonRefill);
    Need<UI_Button>("btnClose")->SetEvent(this, &UI_Popup_LivesRefill::OnButtonClose);
    Prefs::Get<CurrencyPrefs>().Lives.OnValueChanged.Add(this, &UI_Popup_LivesRefill::ShowLives);
}

// Undoes what Set subscribed, so a purchase made after the popup is gone does not try to close it.
void UI_Popup_LivesRefill::OnDisable() {
    IAPCallback::OnPurchaseCompleted.Remove(this);
    UI_Popup::OnDisable();
}

void UI_Popup_LivesRefill::Set() {
    Need<UI_LivesInfo>()->Set();
    // Lives bought in the store come on their own way: the popup has done its work.
    IAPCallback::OnPurchaseCompleted.Add(this, [this](const Sku&) { Close(); });
    _scrollView->Set(0);
    _scrollView->EnableButtons();
    _txtCurrency->Set(Def::CURRENCY_LIVES_REFILL);
    _buttonActivated = true;
    ShowLives();
}

// Unlimited is tested before full, because both can be true at once and the line must then speak
// of the unlimited time. The number is hidden in that case. The icon depends on the number of
// lives.
void UI_Popup_LivesRefill::ShowLives() {
    const LivesManager& lives = Main::Lives();
    _imgIcon->SetSprite(ResourceUtil::GetSpriteKeyFromStageDifficulty(lives.Current()));
    _txtLivesCount->SetText(lives.Current());
    _txtLivesCount->SetShown(!lives.IsUnlimited());
    _txtNext->SetKey(lives.IsUnlimited() ? StageArt::kUnlimitedLivesFor
                     : lives.IsFull()    ? StageArt::kLivesAreFull
                                         : StageArt::kNextLifeIn);
}

void UI_Popup_LivesRefill::OnButtonReward() {
    // The exchange reads and clears the flag in one step, so a second tap does nothing.
    if (!std::exchange(_buttonActivated, false))
        return;
    // The popup may be gone when the ad ends. The life is therefore added without looking at the
    // popup, and only the flight and the flag need the handle. After an earned life the flag stays
    // down until the flight lands.
    StageAds::ShowLifeReward([self = Handle(this)](bool isEarned) {
        if (isEarned) {
            StageAnalytics::LifeEarnedByAd();
            Main::Lives().Add(1);
        }
        if (self && isEarned)
            self->FlyLives(1, *self->_btnReward);
        else if (self)
            self->_buttonActivated = true;
    });
}

void UI_Popup_LivesRefill::OnButtonRefill() {
    if (!std::exchange(_buttonActivated, false))
        return;
    LivesManager& lives = Main::Lives();
    // Lives that are due are handed out before the check and the payment, so that the player does
    // not pay coins for a count that is already full.
    lives.Update();
    if (lives.IsFull()) // They filled up by themselves while the player made up their mind.
        return Close();
    // Too few coins send the player to the store, and no life is added.
    if (!_txtCurrency->TryPay()) {
        UiLinks::OnStoreWanted();
        return Close();
    }
    // Read before Add, which would bring it to zero. With a maximum of 5 and 2 left, 3 are added
    // and flown.
    const int missing = lives.Max() - lives.Current();
    lives.Add(missing);
    FlyLives(missing, *_btnRefill);
}

void UI_Popup_LivesRefill::OnButtonClose() {
    // After a failed stage there is no attempt to go back to, so closing leads to the lobby.
    if (GameScene::Current() && StageState::State() == GameState::Failed)
        Main::Scene().SwitchAsync(SceneName::Lobby);
    Close();
}

// The handle is tested on landing because the flight can outlast the popup. If lives are still
// missing the buttons work again; otherwise the popup closes itself.
void UI_Popup_LivesRefill::FlyLives(int amount, const UI_Button& from) {
    const auto onArrival = [self = Handle(this)] {
        if (!self)
            return;
        self->_buttonActivated = true;
        if (Main::Lives().IsFull())
            self->Close();
    };
    ItemCollector::Collect({CollectorItemType::Lives, amount}, from.GetNode().WorldPosition(),
                           {.direction = CollectorMoveDirection::Top, .onCompleted = onArrival});
}

} // namespace wf
