// The screens and widgets of the card collection: packs, sets, chests and the developer card tools.
#include "collection/cards/card_manager.h"
#include "collection/cards/develop/ui_dev_card.h"
#include "collection/cards/develop/ui_popup_card_simulator.h"
#include "collection/cards/screens/ui_card.h"
#include "collection/cards/screens/ui_card_item.h"
#include "collection/cards/screens/ui_card_set.h"
#include "collection/cards/screens/ui_panel_card_info_page.h"
#include "collection/cards/screens/ui_popup_card_bonus_chest.h"
#include "collection/cards/screens/ui_popup_card_collection.h"
#include "collection/cards/screens/ui_popup_card_pack_open.h"
#include "collection/collection_components.h"
#include "core/main.h"
#include "ui/screens/screens.h"

namespace wf {
namespace {

/// A page to look at: the first set of the running season.
void ShowFirstSet(UI_Popup_CardCollection& popup) {
    popup.Set(Main::Card().GetSet(1));
}

/// A pack to look at, dealt from the season's first cards without adding them to anybody's collection.
void ShowSamplePack(UI_Popup_CardPackOpen& popup) {
    std::vector<const ICardData*> cards;
    if (std::unique_ptr<ICardSet> set = Main::Card().GetSet(1))
        cards = set->GetCards();
    cards.resize(std::min<size_t>(cards.size(), 4));
    popup.Set(CardPackType::Pink, std::move(cards));
}

} // namespace

void RegisterCardComponents() {
    Templates::Register<UI_Card, UI_Card_Set, UI_Card_Item, UI_Card_BonusChest>();
    Screens::Register<UI_Popup_CardPackOpen>(ShowSamplePack);
    Screens::Register<UI_Popup_CardCollection>(ShowFirstSet);
    Screens::Register<UI_Popup_Card_BonusChest>();
    Screens::Register<UI_Panel_Card_InfoPage>();

    Templates::Register<UI_OpenDevCardButton, UI_DevCard>();
    Screens::Register<UI_Popup_CardSimulator>([](UI_Popup_CardSimulator& popup) { popup.Set(); });
}

} // namespace wf
