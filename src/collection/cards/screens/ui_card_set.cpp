/*
 * Shows one card set as a row and opens its page when tapped. The row owns its set object, and
 * Refresh asks the season's handler for a new one and runs Set again, both on a status event and
 * when the page closes. Set also keeps the two counts that OnButtonClick later uses to decide
 * whether the reward is due.
 */
#include "collection/cards/screens/ui_card_set.h"

#include "collection/cards/card_manager.h"
#include "collection/cards/card_sprite.h"
#include "collection/cards/screens/ui_popup_card_collection.h"
#include "core/locale/localization_manager.h"
#include "core/main.h"
#include "engine/widgets/controls/slider.h"
#include "ui/base/ui_text.h"
#include "ui/screens/ui_manager.h"

namespace wf {

void ShowCardSetReward(UI_Image& icon, UI_Text& amount, const CollectorItem& item) {
    icon.SetSprite(CardSprite::GetRewardItemSpriteKey(item.Type));
    switch (item.Type) {
    case CollectorItemType::Currency:
        amount.SetText(std::to_string(item.Amount));
        break;
    case CollectorItemType::UnlimitedLives:
        amount.SetText(fmt::format("{}m", item.Amount));
        break;
    default:
        amount.SetText(fmt::format("x{}", item.Amount));
    }
}

void UI_Card_Set::Initialize() {
    _txtName = Need<UI_Text>("txtName");
    _imgRedBtn = Need("imgRedBtn");
    _txtNewCardCount = Need<UI_Text>("txtNewCardCount");
    _txtCollectionCount = Need<UI_Text>("txtCollectionCount");
    _imgCollectionReward = Need<UI_Image>("imgCollectionReward");
    _txtCollectionRewardCount = Need<UI_Text>("txtCollectionRewardCount");
    _imgFill = Need<UI_Image>("Fill");
    _collectionSlider = Need<Slider>("CollectionSlider");
    SetEvent(this, &UI_Card_Set::OnButtonClick);
    Main::Card().OnCardStatusUpdated.Add(this, &UI_Card_Set::Refresh);
}

void UI_Card_Set::Set(std::unique_ptr<ICardSet> set) {
    // A null set leaves the row with what it showed before, so a lookup that finds nothing does
    // not blank it.
    if (!set)
        return;
    _set = std::move(set);
    SetSprite(_set->GetCategorySpriteKey());
    _txtName->SetText(_set->GetLocalizedName());
    _totalCount = _set->GetTotalCardCount();
    _hasCount = _set->GetOwnedCardCount();
    _collectionSlider->SetRange(0, static_cast<float>(_totalCount));
    _collectionSlider->SetValue(static_cast<float>(_hasCount));

    const bool claimed = _set->IsRewardClaimed();
    // The icon is hidden once the reward is claimed and when the set has none. Only the first
    // reward of the list is ever shown in the row.
    _imgCollectionReward->SetShown(!claimed && !_set->CollectorItems().empty());
    if (claimed) {
        _txtCollectionCount->SetText(Main::Locale().Get("General", "Completed"));
        _imgFill->SetSprite(fullGaugeName);
    } else {
        if (!_set->CollectorItems().empty())
            ShowCardSetReward(*_imgCollectionReward, *_txtCollectionRewardCount, _set->CollectorItems().front());
        _txtCollectionCount->SetText(fmt::format("{}/{}", _hasCount, _totalCount));
        _imgFill->SetSprite(normalGaugeName);
    }
    const int newCards = _set->GetNewCardCount();
    _txtNewCardCount->SetText(newCards);
    _imgRedBtn->SetActive(newCards > 0);
}

void UI_Card_Set::Refresh() {
    // Hidden rows and rows without a set are skipped. The version and number are read from the old
    // set before Set replaces it. The handler goes by that version, so a row keeps its own season
    // even if the current one has changed.
    if (_set && IsShown())
        Set(Main::Card().GetHandler(_set->Version()).GetSet(_set->SetId()));
}

void UI_Card_Set::OnButtonClick() {
    if (!_set)
        return;
    UI_Popup_CardCollection* popup = Main::UI().OpenPopup<UI_Popup_CardCollection>();
    if (!popup)
        return;
    // The page gets a set object of its own, because the row remains the sole owner of the one it
    // holds.
    popup->Set(Main::Card().GetHandler(_set->Version()).GetSet(_set->SetId()));
    // UI_Card may destroy and rebuild its rows while the page is open, so the callback tests a
    // handle before it refreshes.
    const Handle<UI_Card_Set> self = this;
    popup->OnClosed.Add(this, [self] {
        if (self)
            self->Refresh();
    });
    // Uses the counts from the last Set: 9 of 9 claims the reward, 8 of 9 only opens the page. If
    // the popup could not be opened, the method has already returned and the reward stays
    // unclaimed for a later tap.
    if (_hasCount >= _totalCount && !_set->IsRewardClaimed())
        _set->ClaimReward(GetNode().WorldPosition());
}

} // namespace wf
