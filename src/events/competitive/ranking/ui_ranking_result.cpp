/*
 * Fills the medal and coin prize of a ranking row, and switches a ranking screen between its plain
 * list and the result of a finished week or period. Initialize has to run first, because Show,
 * Hide and Pay work on the nodes and offsets it stores. Show and Hide both go through SetShown,
 * which moves the list as well as the result's parts.
 */
#include "events/competitive/ranking/ui_ranking_result.h"

#include "core/locale/localization_manager.h"
#include "core/main.h"
#include "events/competitive/leaderboard/leaderboard_sprite.h"
#include "ui/base/ui_button.h"
#include "ui/base/ui_text.h"
#include "ui/rewards/item_util.h"
#include "ui/rewards/ui_collector_item.h"

namespace wf {
namespace {

CollectorItem Coins(int amount) {
    return {CollectorItemType::Currency, amount};
}

} // namespace

void RankingRow::ShowMedal(UI_Image* image, int rank) {
    if (!image)
        return;
    const std::optional<std::string> medal = LeaderboardSprite::GetMedalSpriteKey(rank);
    // A rank without a medal hides the image, so a row widget refilled with another rank doesn't
    // keep its old medal.
    image->SetShown(medal.has_value());
    if (medal)
        image->SetSprite(*medal);
}

void RankingRow::ShowPrize(UI_CollectorItem& icon, int coins) {
    icon.SetShown(coins > 0);
    if (coins > 0)
        icon.Set(Coins(coins));
}

void RankingResult::Initialize(Node& screen, Node& list) {
    _top = &screen.Need("ResultTop");
    _bottom = &screen.Need("ResultBottom");
    _txtRankValue = &screen.Need<UI_Text>("txtRankValue");
    _reward = &_top->Need<UI_CollectorItem>();
    _btnContinue = &_bottom->Need<UI_Button>("btnContinue");
    const Node& resultList = screen.Need("ResultListArea");
    _list = &list;
    // Both places are read before SetShown first moves the list; read later, the list's offsets
    // could already be those of the result area.
    _listOffsets = {list.OffsetMin(), list.OffsetMax()};
    _resultListOffsets = {resultList.OffsetMin(), resultList.OffsetMax()};
}

void RankingResult::Show(int rank, int reward, std::string_view buttonKey) {
    SetShown(true);
    _txtRankValue->SetText(fmt::format("#{}", rank));
    _reward->SetShown(true);
    _reward->Set(Coins(reward));
    _btnContinue->ContextText()->SetText(Main::Locale().Get("General", buttonKey));
}

void RankingResult::Hide() {
    SetShown(false);
}

void RankingResult::SetShown(bool isShown) {
    _top->SetActive(isShown);
    _bottom->SetActive(isShown);
    const auto& [offsetMin, offsetMax] = isShown ? _resultListOffsets : _listOffsets;
    _list->SetOffsets(offsetMin, offsetMax);
}

void RankingResult::Pay(int amount) const {
    ItemUtil::SaveWithItemsData(Coins(amount), _btnContinue->GetNode().WorldPosition());
}

} // namespace wf
