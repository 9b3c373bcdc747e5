/*
 * Shows the bank's gold, marks and offer, and sends the coins off once a sale is paid. Initialize
 * finds the widgets, Set subscribes to the manager and draws, and Refresh redraws all that depends
 * on the bank whenever its gold changes. OnDisable undoes what Set began: the two subscriptions
 * and the endless coin tween.
 */
#include "collection/piggy_bank/ui_popup_piggy_bank.h"

#include "core/def.h"
#include "core/main.h"
#include "engine/widgets/controls/slider.h"
#include "save/prefs.h"
#include "save/records/guide_prefs.h"
#include "shop/widgets/ui_iap_button.h"
#include "ui/base/ui_text.h"
#include "ui/rewards/item_collector.h"
#include "ui/widgets/ui_info_page.h"
#include "ui/widgets/ui_remain_time.h"

namespace wf {
namespace {

/// The coin rocks this far each way, about its middle.
constexpr float kShakeDegrees = 8;
// Length of one leg. A pass has two legs, so it takes 0.8 seconds.
constexpr float kShakeSeconds = 0.4f;
constexpr float kShakeDelay = 1.5f;

} // namespace

void UI_Popup_PiggyBank::Initialize() {
    Need<UI_Button>("btnClose")->SetEvent(this, &UI_Popup_PiggyBank::Close);
    Need<UI_Button>("btnInfo")->SetEvent(this, &UI_Popup_PiggyBank::OnButtonInfo);
    Need<UI_Button>("btnContinue")->SetEvent(this, &UI_Popup_PiggyBank::Close);
    _textBoxField = Need("TextBoxField");
    _txtDesc01 = Need<UI_Text>("txtDesc01");
    _txtDesc02 = Need<UI_Text>("txtDesc02");
    _imgMiddle = Need<UI_Image>("imgMiddle");
    _imgFinal = Need<UI_Image>("imgFinal");
    _imgSale = Need<UI_Image>("imgSale");
    _imgPiggyGold = Need<UI_Image>("imgPiggyGold");
    _txtAmount = Need<UI_Text>("txtAmount");
    _progressBar = Need<Slider>("ProgressBar");
    _btnPurchase = Need<UI_IAPButton>("btnPurchase");
    _infoPage = Need<UI_InfoPage>();
    _remainTime = Need<UI_RemainTime>();
}

void UI_Popup_PiggyBank::Set() {
    PiggyBankManager& bank = Main::PiggyBank();
    bank.OnGoldChanged.Add(this, &UI_Popup_PiggyBank::Refresh);
    bank.OnPurchasePaid.Add(this, &UI_Popup_PiggyBank::OnPurchasePaid);
    StartShake();

    GuidePrefs& guides = Prefs::Get<GuidePrefs>();
    // The guide is read before it is marked as seen, so the info page opens by itself only the
    // first time. Marking it also stops CheckPopupTrigger from answering First.
    _infoPage->SetShown(!guides.GetGuide(Def::GUIDE_NAME_PIGGYBANK));
    guides.SetGuide(Def::GUIDE_NAME_PIGGYBANK, true);
    Refresh();
}

void UI_Popup_PiggyBank::StartShake() {
    Node& coin = _imgPiggyGold->GetNode();
    // The tween loops forever, so an earlier one is ended and the coin set upright before a new
    // one starts; otherwise two would turn the same node.
    _piggyGoldTween.Kill();
    coin.SetRotation(0);
    // From upright the coin turns to -8 degrees, then to 8. Yoyo runs the next pass backwards, so
    // the coin does not jump at the turn.
    _piggyGoldTween = Tween::Sequence(&coin)
                          .Append(coin.TweenRotation(-kShakeDegrees, kShakeSeconds).SetEase(Ease::InOutSine))
                          .Append(coin.TweenRotation(kShakeDegrees, kShakeSeconds).SetEase(Ease::InOutSine))
                          .SetDelay(kShakeDelay)
                          .SetLoops(Tween::kForever, LoopType::Yoyo);
}

void UI_Popup_PiggyBank::Refresh() {
    const PiggyBankManager& bank = Main::PiggyBank();
    // Before any sale, 1200 gold gives Purchasable: the buy button and the first text. 1500 gives
    // Full: the same button, with the second text and the remaining time.
    _state = bank.GetState();
    const int gold = bank.CurrentGold();
    _progressBar->SetRange(0, static_cast<float>(bank.MaxGold()));
    _progressBar->SetValue(static_cast<float>(gold));
    _textBoxField->SetActive(gold > 0);
    _txtAmount->SetText(gold > 0 ? std::to_string(gold) : "");

    // Until the bank can be bought, its one button only closes the popup.
    const bool canBuy = _state != PiggyBankState::Accumulating;
    _btnPurchase->SetShown(canBuy);
    Need<UI_Button>("btnContinue")->SetShown(!canBuy);
    // The product is handed over on each refresh, since it changes after the first sale.
    if (canBuy)
        _btnPurchase->Set(bank.GetPurchaseSkuId());

    const bool bought = bank.HasPurchasedBefore();
    // A sale shifts both marks by two places in progressRewards, and the sale icon by one in
    // saleIcons.
    _imgMiddle->SetSprite(progressRewards[bought ? 2 : 0]);
    _imgFinal->SetSprite(progressRewards[bought ? 3 : 1]);
    _imgSale->SetSprite(saleIcons[bought ? 1 : 0]);

    // A full bank says how long it waits; the time is not ticked.
    const bool isFull = _state == PiggyBankState::Full;
    _txtDesc01->SetShown(!isFull);
    _txtDesc02->SetShown(isFull);
    _remainTime->SetShown(isFull);
    if (isFull)
        _remainTime->Set(bank.GetCountdownRemainTimeText());
}

void UI_Popup_PiggyBank::OnButtonInfo() {
    _infoPage->SetShown(true);
}

void UI_Popup_PiggyBank::OnPurchasePaid(int amount) {
    // The position is taken while the popup is still open, and the coins start after Close, from
    // where the button stood.
    const Vec2 start = _btnPurchase->GetNode().WorldPosition();
    Close();
    ItemCollector::Collect({CollectorItemType::Currency, amount}, start, {.direction = CollectorMoveDirection::Top});
}

void UI_Popup_PiggyBank::OnDisable() {
    _piggyGoldTween.Kill();
    // Killing the tween can leave the coin at a tilt, so it is set upright for the next opening.
    _imgPiggyGold->GetNode().SetRotation(0);
    Main::PiggyBank().OnGoldChanged.Remove(this);
    Main::PiggyBank().OnPurchasePaid.Remove(this);
    UI_Popup::OnDisable();
}

} // namespace wf
