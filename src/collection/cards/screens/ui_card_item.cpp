/*
 * Shows one card and turns it on request. Set stores the card and whether it is owned, and
 * SetCardImage picks the picture and the matching name label from it, so Set must come first. A
 * tap acts only on an owned card while the collection popup exists: it opens the detail view and
 * clears the new mark.
 */
#include "collection/cards/screens/ui_card_item.h"

#include "collection/cards/card_data.h"
#include "collection/cards/screens/ui_popup_card_collection.h"
#include "core/main.h"
#include "engine/tween/tween.h"
#include "ui/base/ui_text.h"
#include "ui/screens/ui_manager.h"

namespace wf {

void UI_Card_Item::Initialize() {
    _txtBackName = Need<UI_Text>("txtBackName");
    _txtFrontName = Need<UI_Text>("txtFrontName");
    _imgNew = Need("imgNew");
    SetEvent(this, &UI_Card_Item::OnButtonClick);
}

void UI_Card_Item::Set(const ICardData* data, bool autoReveal, std::optional<bool> forceNewVisible) {
    ResetTransform();
    // Only the pointer is kept, and later turns and taps read through it, so the data must outlive
    // its use here. Ownership, in contrast, is noted once and stays as it was until the next Set.
    _data = data;
    _hasCard = data->IsOwned();
    _imgNew->SetActive(forceNewVisible.value_or(data->IsNew()));
    const std::string name = data->GetLocalizedName();
    _txtBackName->SetText(name);
    _txtFrontName->SetText(name);
    if (autoReveal)
        SetCardImage(_hasCard);
}

void UI_Card_Item::SetCardImage(bool isFront) {
    // The name label still follows `isFront` when the front picture is missing, so such a card
    // shows its front name over the back picture.
    const Sprite* front = isFront ? Sprite::Find(_data->GetFrontSpriteKey()) : nullptr;
    SetSprite(front ? front : Sprite::Get(_data->GetBackSpriteKey()));
    _txtBackName->SetShown(!isFront);
    _txtFrontName->SetShown(isFront);
}

void UI_Card_Item::ResetTransform() {
    // The running tween is stopped first, as it would otherwise go on changing the rotation or
    // scale after the reset.
    Tweens::Kill(&GetNode());
    GetNode().SetRotation(0);
    GetNode().SetScale(1);
}

void UI_Card_Item::OnRelease() {
    UI_Button::OnRelease();
    ResetTransform();
}

void UI_Card_Item::OnButtonClick() {
    if (!_hasCard || !_data)
        return;
    UI_Popup_CardCollection* collection = Main::UI().GetPopup<UI_Popup_CardCollection>();
    if (!collection)
        return;
    collection->ShowCardDetail(*this, *_data);
    // This card does not listen for status events, so it hides its own mark once the data is
    // confirmed.
    if (_data->IsNew()) {
        _data->MarkConfirmed();
        _imgNew->SetActive(false);
    }
}

} // namespace wf
