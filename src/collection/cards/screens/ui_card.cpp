/*
 * Fills the card tab from the card manager. Set builds everything and hands the grand reward to
 * its button, and RefreshUI rebuilds the rows and then the progress. A status event runs
 * RefreshProgress alone, since each row listens for that event itself. The remaining time is
 * written on every update as well, and closing the bonus chest popup rebuilds the rows.
 */
#include "collection/cards/screens/ui_card.h"

#include "collection/cards/card_manager.h"
#include "collection/cards/screens/ui_card_set.h"
#include "collection/cards/screens/ui_panel_card_info_page.h"
#include "collection/cards/screens/ui_popup_card_bonus_chest.h"
#include "core/main.h"
#include "engine/base/log.h"
#include "engine/widgets/controls/slider.h"
#include "ui/base/ui_text.h"
#include "ui/effects/layout_widgets.h"
#include "ui/rewards/ui_button_message.h"
#include "ui/screens/ui_manager.h"

namespace wf {

void UI_Card::Initialize() {
    _btnInfo = Need<UI_Button>("btnInfo");
    _btnBonusChest = Need<UI_Button>("UI_Receiver_BonusChest");
    _imgRedDot = &_btnBonusChest->GetNode().Need("imgRedDot");
    _txtSliderValue = Need<UI_Text>("txtSliderValue");
    _txtRemainTime = Need<UI_Text>("txtRemainTime");
    _slider = Need<Slider>("RewardSlider");
    _contentTransform = Need("Content");
    _autoGridSize = Need<AutoGridSize>("Content");
    _btnMessage = Need<UI_Button_Message>("imgRewardBox");
    _btnInfo->SetEvent(this, &UI_Card::OpenInfoPage);
    _btnBonusChest->SetEvent(this, &UI_Card::OnBonusChest);
    Main::Card().OnCardStatusUpdated.Add(this, &UI_Card::RefreshProgress);
}

void UI_Card::Set() {
    // The grid component is off while the rows are destroyed and created. Its own Set runs once
    // the new rows are in place, and only then is it enabled again.
    _autoGridSize->SetEnabled(false);
    RefreshUI();
    _autoGridSize->Set();
    CardManager& cards = Main::Card();
    // The grand reward comes from the database of the current season. If that is not loaded, the
    // button is left as it was.
    if (cards.CurrentVersion() == CardSeasonVersion::V2) {
        if (const CardDatabaseV2* database = cards.GetCardDatabaseV2())
            _btnMessage->Set(database->AllClearRewards, std::nullopt);
    } else if (const CardSetDatabase* sets = cards.GetCardSetDatabase()) {
        _btnMessage->Set(sets->AllClearRewards, std::nullopt);
    }
    _autoGridSize->SetEnabled(true);
}

void UI_Card::RefreshUI() {
    RebuildRows();
    RefreshProgress();
}

void UI_Card::OnUpdate() {
    _txtRemainTime->SetText(Main::Card().GetRemainTime());
}

void UI_Card::RefreshProgress() {
    CardManager& cards = Main::Card();
    // Looks at the first chest only, so the list must not be empty, and the mark means "some chest
    // is affordable" only as long as the cheapest comes first. With a first cost of 100, the mark
    // shows from 100 points on.
    _imgRedDot->SetActive(cards.GetBonusPoints().Value() >= cards.BonusChestDatas().front().Cost);
    const int owned = cards.GetAllUniqueOwnedCount();
    const int total = cards.GetTotalCardCount();
    _txtSliderValue->SetText(fmt::format("{}/{}", owned, total));
    _slider->SetRange(0, static_cast<float>(total));
    _slider->SetValue(static_cast<float>(owned));
    _txtRemainTime->SetText(cards.GetRemainTime());
}

void UI_Card::RebuildRows() {
    // The list holds plain pointers, so it is cleared right after its rows are destroyed and
    // before new ones are added.
    for (UI_Card_Set* row : _categories)
        Main::UI().Destroy(row);
    _categories.clear();
    for (std::unique_ptr<ICardSet>& set : Main::Card().GetAllSets()) {
        UI_Card_Set* row = Main::UI().CreateComponent<UI_Card_Set>(_contentTransform);
        row->GetNode().SetScale(1);
        // By its number, so that a script can find it: "Set03".
        row->GetNode().SetName(fmt::format("Set{:02}", set->SetId()));
        // The row takes over the set, which is null here afterwards, so its number has to be read
        // before this line.
        row->Set(std::move(set));
        _categories.push_back(row);
    }
}

void UI_Card::OnBonusChest() {
    UI_Popup_Card_BonusChest* popup = Main::UI().OpenPopup<UI_Popup_Card_BonusChest>();
    if (!popup)
        return;
    popup->Set();
    // The tab may be gone by the time the popup closes, so the callback holds a handle and tests
    // it instead of using `this`.
    const Handle<UI_Card> self = this;
    popup->OnClosed.Add(this, [self] {
        if (self)
            self->RefreshUI();
    });
}

void UI_Card::OpenInfoPage() {
    if (UI_Panel_Card_InfoPage* page = Main::UI().OpenPanel<UI_Panel_Card_InfoPage>())
        page->Set();
    Log::Info("OpenInfoPage");
}

} // namespace wf
