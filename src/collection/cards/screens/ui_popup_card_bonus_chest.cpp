/*
 * Sells bonus chests for the points that the card manager keeps. The popup hands each chest widget
 * its data and shows the current points. A purchase checks the balance, takes the cost, pays out
 * the rewards and sends an analytics event, in that order. The status event then brings the point
 * count and the button colours up to date.
 */
#include "collection/cards/screens/ui_popup_card_bonus_chest.h"

#include "collection/cards/card_manager.h"
#include "core/main.h"
#include "engine/tween/tween.h"
#include "monetize/analytics/event_manager.h"
#include "ui/base/ui_text.h"
#include "ui/rewards/item_util.h"
#include "ui/rewards/ui_button_message.h"

namespace wf {
namespace {

/// Pays a chest's rewards in the frame that spends its points: a save that fell between two of them, and a kill after
/// it, would lose the rest of what the points were spent on. Their pack popups open over one another.
void PayChest(const std::vector<CollectorItem>& rewards, Vec2 startPosition) {
    for (const CollectorItem& reward : rewards)
        ItemUtil::SaveWithItemsData(reward, startPosition);
    // Raised once after the last reward, so that listeners see the whole payout.
    Main::Card().OnCardStatusUpdated();
}

} // namespace

// ---- UI_Card_BonusChest

void UI_Card_BonusChest::Initialize() {
    _btnPurchase = Need<UI_Button>("btnPurchase");
    _txtCost = Need<UI_Text>("txtCost");
    _btnMessage = Need<UI_Button_Message>();
}

void UI_Card_BonusChest::Set(const BonusChestData& data) {
    _data = data;
    // A chest without rewards stops here: its button gets no action and its cost is not written.
    if (_data.Rewards.empty())
        return;
    _btnMessage->Set(_data.Rewards, std::nullopt);
    _btnPurchase->SetEvent(this, &UI_Card_BonusChest::OnClickPurchase);
    _txtCost->SetText(_data.Cost);
    Refresh();
    Main::Card().OnCardStatusUpdated.Add(this, &UI_Card_BonusChest::Refresh);
}

// Changes the button's picture only. A gray button can still be pressed, and OnClickPurchase
// checks the points again.
void UI_Card_BonusChest::Refresh() {
    const bool affordable = Main::Card().GetBonusPoints().Value() >= _data.Cost;
    _btnPurchase->SetSprite(affordable ? "UI_Button_Green" : "UI_Button_Gray");
}

void UI_Card_BonusChest::OnClickPurchase() {
    // Ignores taps while the shake for a refused purchase is running, so that shakes do not pile
    // up.
    if (_isAnim)
        return;
    CardManager& cards = Main::Card();
    if (cards.GetBonusPoints().Value() < _data.Cost) {
        _isAnim = true;
        Tweens::Kill(&GetNode());
        // The popup may be closed during the half second of shaking, so the callback tests a
        // handle before it touches the flag.
        const Handle<UI_Card_BonusChest> self = this;
        GetNode().TweenShakePosition(Vec2(10), 0.5f, 10).OnComplete([self] {
            if (self)
                self->_isAnim = false;
        });
        return;
    }
    // The cost is taken as a negative bonus, which the check above keeps from going below zero:
    // 300 points and a cost of 250 leave 50.
    cards.AddBonusPoints(-_data.Cost);
    PayChest(_data.Rewards, GetNode().WorldPosition());
    SendPurchaseEvent();
    Set(_data);
}

/// "bpw_card_bouns_reward250": the events are spelled so.
void UI_Card_BonusChest::SendPurchaseEvent() const {
    // Only these three costs have an event; a chest at any other price is sold without one.
    if (_data.Cost != 100 && _data.Cost != 250 && _data.Cost != 500)
        return;
    Main::Event().SendToBoth(fmt::format("bpw_card_bouns_reward{}", _data.Cost),
                             {{"reward_amount", std::to_string(_data.Cost)}});
}

// ---- UI_Popup_Card_BonusChest

void UI_Popup_Card_BonusChest::Initialize() {
    Need<UI_Button>("btnClose")->SetEvent(this, &UI_Popup_Card_BonusChest::Close);
    _txtCount = Need<UI_Text>("txtCount");
    _subContent = Need("subContent");
    _chests = _subContent->FindAll<UI_Card_BonusChest>();
}

void UI_Popup_Card_BonusChest::Set() {
    Main::Card().OnCardStatusUpdated.Add(this, &UI_Popup_Card_BonusChest::OnRefresh);
    OnRefresh();
    const std::vector<BonusChestData>& chests = Main::Card().BonusChestDatas();
    // Widgets and data are paired by position up to the shorter list. Surplus widgets stay as they
    // are, and surplus chests are not shown.
    for (size_t i = 0; i < _chests.size() && i < chests.size(); ++i)
        _chests[i]->Set(chests[i]);
}

void UI_Popup_Card_BonusChest::OnRefresh() {
    _bonusPoint = Main::Card().GetBonusPoints().Value();
    _txtCount->SetText(_bonusPoint);
}

} // namespace wf
