/*
 * Shows one icon for each reward and keeps the rewards until the background is tapped. The tap
 * takes them out of the page before granting them, then runs the callback and closes the page
 * unless the callback has filled it again.
 */
#include "ui/rewards/ui_panel_reward_page.h"

#include "core/main.h"
#include "engine/render/screen.h"
#include "ui/effects/layout_widgets.h"
#include "ui/rewards/item_util.h"
#include "ui/rewards/ui_collector_item.h"
#include "ui/screens/ui_manager.h"
#include "ui/system_language.h"
#include "ui/ui_art.h"

namespace wf {

void UI_Panel_RewardPage::Initialize() {
    _imgTitle = Need<UI_Image>("imgTitle");
    _rewardItemTransform = Need("RewardBox");
    _autoGridSize = Need<AutoGridSize>();
    Need<UI_Button>("Background")->SetEvent(this, &UI_Panel_RewardPage::OnButtonClaim);
}

void UI_Panel_RewardPage::Set(Action onClaim, std::vector<CollectorItem> items) {
    _imgTitle->SetSprite(UiArt::kCongratulationsTitles[SystemLanguageIndex()]);
    // Comes before the moves below, which take the contents of `items`.
    CreateItemIcon(items);
    _onClaim = std::move(onClaim);
    _rewardsToClaim = std::move(items);
}

void UI_Panel_RewardPage::CreateItemIcon(const std::vector<CollectorItem>& items) {
    Main::UI().DestroyChildren(*_rewardItemTransform);
    for (const CollectorItem& item : items)
        Main::UI().CreateComponent<UI_CollectorItem>(_rewardItemTransform)->Set(item);
    _autoGridSize->Set();
}

void UI_Panel_RewardPage::OnButtonClaim() {
    // The callback may get this page released, so afterwards the members are read only if the
    // handle still holds.
    const Handle<UI_Panel_RewardPage> self = this;
    // An empty page grants nothing and calls nobody back, but the tap still closes it.
    if (const auto rewards = std::exchange(_rewardsToClaim, std::nullopt); rewards && !rewards->empty()) {
        for (const CollectorItem& item : *rewards)
            ItemUtil::SaveWithItemsData(item, Screen::Bounds().Center());
        if (const Action onClaim = std::exchange(_onClaim, nullptr))
            onClaim();
    }
    // If the callback has called Set, new rewards are here and wait for a tap of their own.
    if (self && !_rewardsToClaim)
        Close();
}

} // namespace wf
