/*
 * Fills one card set's page and holds a tapped card up over it. The popup owns the set on show:
 * Set replaces it, redraws the heading, cards and progress, and then confirms the new cards. Page
 * asks the present set for its neighbour and goes through Set again, so both ways in leave the
 * page in the same state. ShowCardDetail and OnHideCardDetail share the enlarged card and the
 * place it rose from.
 */
#include "collection/cards/screens/ui_popup_card_collection.h"

#include "collection/cards/card_manager.h"
#include "collection/cards/card_sprite.h"
#include "collection/cards/screens/ui_card_item.h"
#include "collection/cards/screens/ui_card_set.h"
#include "core/main.h"
#include "engine/tween/tween.h"
#include "engine/widgets/controls/slider.h"
#include "engine/widgets/layout/layout_group.h"
#include "ui/base/ui_text.h"
#include "ui/effects/layout_widgets.h"
#include "ui/screens/ui_manager.h"

namespace wf {

void UI_Popup_CardCollection::Initialize() {
    Need<UI_Button>("btnClose")->SetEvent(this, &UI_Popup_CardCollection::Close);
    _contentTransform = Need("Content");
    _autoGridSize = Need<AutoGridSize>("Content");
    _imgBackground = Need<UI_Image>("Background");
    _imgRibbon = Need<UI_Image>("imgRibbon");
    _txtTitle = Need<UI_Text>("txtTitle");
    _txtSliderValue = Need<UI_Text>("txtSliderValue");
    _imgReward = Need<UI_Image>("imgReward");
    _txtRewardCount = Need<UI_Text>("txtRewardCount");
    _txtIndex = Need<UI_Text>("txtIndex");
    _collectionSlider = Need<Slider>("collectionSlider");
    _cardInfo = Need<UI_Button>("CardInfo");
    // The overlay is itself a button, so a tap on it puts the enlarged card back.
    _cardInfo->SetEvent(this, &UI_Popup_CardCollection::OnHideCardDetail);
    Need<UI_Button>("btnLeft")->SetEvent(this, &UI_Popup_CardCollection::OnButtonLeft);
    Need<UI_Button>("btnRight")->SetEvent(this, &UI_Popup_CardCollection::OnButtonRight);
}

void UI_Popup_CardCollection::Set(std::unique_ptr<ICardSet> set) {
    // A null set leaves the present page as it was. From here on _set is filled, which the methods
    // below rely on without testing it.
    if (!set)
        return;
    _set = std::move(set);
    // A card still held up from the last page goes at once, without its way back, since the item
    // it rose from is about to be destroyed.
    _cardInfo->SetShown(false);
    if (_detailCard)
        _detailCard->SetShown(false);
    _txtTitle->SetText(_set->GetLocalizedName());
    _imgBackground->SetSprite(CardSprite::GetPopupBoxSpriteKey(_set->SetId()));
    _imgRibbon->SetSprite(CardSprite::GetPopupRibbonSpriteKey(_set->SetId()));
    _txtIndex->SetText(fmt::format("{}/{}", _set->SetId(), _set->GetTotalSetCount()));

    // The grid component rests while the cards are swapped, and is set up once when the last one
    // is in place.
    _autoGridSize->SetEnabled(false);
    RebuildCards();
    WriteProgress();
    _autoGridSize->Set();
    _autoGridSize->SetEnabled(true);

    // The marks were drawn above, so they stay until the page is filled again.
    bool confirmed = false;
    for (const ICardData* card : _set->GetCards()) {
        if (card->IsNew()) {
            card->MarkConfirmed();
            confirmed = true;
        }
    }
    // One notice serves the whole page, however many cards were new, and there is none when
    // nothing changed.
    if (confirmed)
        Main::Card().OnCardStatusUpdated();
}

// Destroys the last page's items and empties the list before it makes new ones, so that the list
// keeps no pointer to a destroyed item.
void UI_Popup_CardCollection::RebuildCards() {
    for (UI_Card_Item* item : _cardItems)
        Main::UI().Destroy(item);
    _cardItems.clear();
    for (const ICardData* card : _set->GetCards()) {
        UI_Card_Item* item = Main::UI().CreateComponent<UI_Card_Item>(_contentTransform);
        item->Set(card, true);
        _cardItems.push_back(item);
    }
}

// With 7 of 9 cards owned the slider runs from 0 to 9 and stands at 7, and the text reads "7/9".
void UI_Popup_CardCollection::WriteProgress() {
    const int owned = _set->GetOwnedCardCount();
    const int total = _set->GetTotalCardCount();
    _collectionSlider->SetRange(0, static_cast<float>(total));
    _collectionSlider->SetValue(static_cast<float>(owned));
    _txtSliderValue->SetText(fmt::format("{}/{}", owned, total));
    // The page has room for one reward, the first in the list. The test also guards front(), which
    // must not be called on an empty list.
    const bool hasReward = !_set->CollectorItems().empty();
    _imgReward->SetShown(hasReward);
    if (hasReward)
        ShowCardSetReward(*_imgReward, *_txtRewardCount, _set->CollectorItems().front());
}

void UI_Popup_CardCollection::Page(int delta) {
    std::unique_ptr<ICardSet> neighbour = _set->GetAdjacent(delta);
    if (!neighbour)
        return;
    Set(std::move(neighbour));
    // Set has moved the neighbour into _set, so this looks at the page just reached. Owning 9 of 9
    // cards with the reward unclaimed claims it, and 8 of 9 does not. A page opened through Set
    // alone claims nothing.
    if (_set->GetOwnedCardCount() >= _set->GetTotalCardCount() && !_set->IsRewardClaimed())
        _set->ClaimReward(GetRect().WorldPosition());
}

void UI_Popup_CardCollection::ShowCardDetail(UI_Card_Item& targetItem, const ICardData& data) {
    Node& overlay = _cardInfo->GetNode();
    overlay.SetActive(true);
    overlay.SetAsLastSibling();
    Node& target = targetItem.GetNode();
    // Kept in world space because the enlarged card hangs under the overlay and not under the
    // grid; OnHideCardDetail sends it back here.
    _originPos = target.WorldPosition();
    // The enlarged card is made at the first tap and used again for later ones. It lets the
    // pointer through, so that a tap on it reaches the overlay button beneath.
    if (!_detailCard) {
        _detailCard = Main::UI().CreateComponent<UI_Card_Item>(&overlay);
        _detailCard->GetNode().SetBlocksPointer(false);
    }
    UI_Card_Item& detail = *_detailCard;
    detail.SetShown(true);
    detail.Set(&data, true, false);
    Node& card = detail.GetNode();
    // It starts with the size, scale and place of the tapped card, so that this card seems to lift
    // off the page. From a scale of 1 it grows to 2 in 0.4 seconds while it moves to the overlay's
    // centre.
    card.SetSize(target.Size());
    card.SetScale(target.Scale());
    card.SetWorldPosition(_originPos);
    const Vec2 centre = overlay.WorldPosition();
    card.TweenMove(centre, 0.4f, Space::World).SetEase(Ease::OutBack);
    card.TweenScale(target.Scale() * 2.0f, 0.4f).SetEase(Ease::OutBack);
}

void UI_Popup_CardCollection::OnHideCardDetail() {
    if (!_detailCard || !_cardInfo->IsShown())
        return;
    Node& card = _detailCard->GetNode();
    // The rise may still be running, and would pull against the way back.
    Tweens::Kill(&card);
    const Handle<UI_Popup_CardCollection> self = this;
    card.TweenScale(1, 0.3f).SetEase(Ease::InQuad);
    // The overlay and the card stay visible until the card has landed. The callback runs later, so
    // it goes through a handle and does nothing if the popup is gone by then.
    card.TweenMove(_originPos, 0.3f, Space::World).SetEase(Ease::InQuad).OnComplete([self] {
        if (!self)
            return;
        if (self->_detailCard)
            self->_detailCard->SetShown(false);
        self->_cardInfo->SetShown(false);
    });
}

} // namespace wf
