/*
 * Shows the armed booster's icon, name and description, and disarms it when the card is closed.
 * `Set` must come first, because `Close` takes the focus off the booster stored in `Type`.
 */
#include "stage/boosters/ui_item_description.h"

#include "core/locale/localization_manager.h"
#include "core/main.h"
#include "core/stage/stage_state.h"
#include "stage/boosters/item_manager.h"
#include "stage/hud/ui_game_scene.h"
#include "stage/stage_art.h"
#include "ui/base/ui_button.h"
#include "ui/base/ui_text.h"

namespace wf {

void UI_ItemDescription::Initialize() {
    _imgIcon = Need<UI_Image>("imgIcon");
    _txtItemName = Need<UI_Text>("txtItemName");
    _txtDescription = Need<UI_Text>("txtDescription");
    Need<UI_Button>("btnClose")->SetEvent(this, &UI_ItemDescription::Close);
}

void UI_ItemDescription::Set(ItemType type) {
    Type = type;
    _imgIcon->SetSprite(ItemManager::GetSprite(type));
    _txtItemName->SetText(Main::Locale().Get("Guide", StageArt::BoosterName(type)));
    const std::string description = StageArt::BoosterDescription(type);
    // A booster without a description key gets blank text instead of a lookup.
    _txtDescription->SetText(description.empty() ? std::string() : Main::Locale().Get("Guide", description));
}

void UI_ItemDescription::Close() {
    if (!CanClose)
        return;
    StageState::CurrentItemType = ItemType::None;
    if (UI_GameScene* sceneUI = UI_GameScene::Current())
        sceneUI->ShowItemDescription(ItemType::None);
    Main::Item().Focus(Type, false);
}

void UI_ItemDescription::OnDestroy() {
    // The flag is static and outlives the card, so a tutorial's ban on closing would otherwise
    // carry over to the next one.
    CanClose = true;
}

} // namespace wf
