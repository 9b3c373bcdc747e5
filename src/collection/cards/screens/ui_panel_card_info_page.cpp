/*
 * Shows the guide to the card collection and, when it is closed, notes it as seen and leads the
 * player to the card tab.
 */
#include "collection/cards/screens/ui_panel_card_info_page.h"

#include "core/def.h"
#include "lobby/root/ui_lobby_scene.h"
#include "save/prefs.h"
#include "save/records/guide_prefs.h"
#include "ui/widgets/ui_info_page.h"

namespace wf {

void UI_Panel_Card_InfoPage::Initialize() {
    _infoPage = Need<UI_InfoPage>();
    _infoPage->OnClose.Add(this, &UI_Panel_Card_InfoPage::OnInfoClose);
}

void UI_Panel_Card_InfoPage::Set() {
    _infoPage->SetShown(true);
}

void UI_Panel_Card_InfoPage::OnInfoClose() {
    Close();
    GuidePrefs& guides = Prefs::Get<GuidePrefs>();
    // The record is written the first time only, while the switch to the card tab follows every
    // closing.
    if (!guides.GetGuide(Def::GUIDE_NAME_CARD))
        guides.SetGuide(Def::GUIDE_NAME_CARD, true);
    if (UI_LobbyScene* lobby = UI_LobbyScene::Current())
        lobby->OnTabSelect(TabType::Card);
}

} // namespace wf
