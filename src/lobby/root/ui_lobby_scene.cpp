/*
 * Runs the lobby's interface from one root: it gathers the icons, passes tab requests on to
 * UI_LobbyTabs, chooses the guide to show and tells rewards where to set off from. Initialize
 * finds the nodes that Set and the icon methods depend on, so it has to run first. Set then
 * registers this object as the scene's UI, sets up the tabs and lays out the icons. The guides all
 * go through SetDim, which reuses a single overlay.
 */
#include "lobby/root/ui_lobby_scene.h"

#include "collection/cards/card_manager.h"
#include "core/scenes/scene_manager_ex.h"
#include "lobby/guides/ui_lobby_dim.h"
#include "lobby/lobby_art.h"
#include "lobby/lobby_scene.h"
#include "lobby/root/icon_layout.h"
#include "lobby/root/lobby_icon.h"
#include "lobby/tabs/ui_lobby_tab_button.h"
#include "lobby/tabs/ui_lobby_tabs.h"
#include "save/prefs.h"
#include "save/records/play_prefs.h"
#include "ui/effects/ui_item_collect_fx.h"

namespace wf {
namespace {

/// The icon from which a kind of reward sets off; empty for those that have none.
std::string_view SourceOf(CollectorItemType type) {
    switch (type) {
    case CollectorItemType::LuckyPass:
        return "UI_LuckyPassIcon";
    case CollectorItemType::SkyCatsle:
        return "UI_SkyCatsleIcon";
    case CollectorItemType::EndlessLeague:
        return "UI_EndlessLeagueIcon/StartPosition";
    case CollectorItemType::PiggyBankGold:
        return "UI_PiggyBankIcon/StartPosition";
    default:
        return {};
    }
}

} // namespace

UI_LobbyScene* UI_LobbyScene::Current() {
    return dynamic_cast<UI_LobbyScene*>(Main::Scene().SceneUI.Get());
}

void UI_LobbyScene::Initialize() {
    _tabs = Need<UI_LobbyTabs>();
    _leftSide = Need("UI_LeftSide");
    _rightSide = Need("UI_RightSide");
    _sideBarFloor = Need("SideBarFloor");
    GetNode().ForEach([this](Node& node) {
        if (node.Get<ILobbyIcon>())
            _lobbyIcons.push_back(&node);
    });
}

void UI_LobbyScene::Set(LobbyScene& scene) {
    Scene = &scene;
    Main::Scene().SceneUI = this;
    _tabs->Set(*this);
    SetLobbyContentIcon();
    IconViewValidate();
    // OnDisable removes this listener, and only another call of Set adds it again.
    Main::Card().OnVersionTransitionCommitted.Add(this, &UI_LobbyScene::RefreshCardPanel);
}

void UI_LobbyScene::OnDisable() {
    Main::Card().OnVersionTransitionCommitted.Remove(this);
}

void UI_LobbyScene::SetLobbyContentIcon() {
    for (const Node* node : _lobbyIcons)
        node->Get<ILobbyIcon>()->Set();
}

void UI_LobbyScene::IconViewValidate() {
    // The order matters, for each step works on what the last one left. If seven icons show on the
    // left and three on the right, and two on the left may give way, the cap leaves five against
    // three and the right is padded by two rows; padded before the cap, it would get four.
    IconLayout::ShowIcons(_lobbyIcons, Prefs::Get<PlayPrefs>().Stage.Value());
    IconLayout::ApplyIconLimit(*_leftSide);
    IconLayout::ApplyIconLimit(*_rightSide);
    IconLayout::SyncSideLayouts(*_leftSide, *_rightSide);
    IconLayout::FitSideBars(*_leftSide, *_rightSide, _sideBarFloor->WorldRect().max.y);
}

void UI_LobbyScene::OnTabSelect(TabType type) {
    _tabs->SwitchToTab(type);
}

void UI_LobbyScene::RefreshCardPanel() {
    _tabs->RefreshCardPanel();
}

void UI_LobbyScene::RefreshCurrentTab() {
    _tabs->RefreshCurrentTab();
}

void UI_LobbyScene::RefreshGuideState() {
    const bool isHome = _tabs->CurrentTabType() == TabType::Home;
    // The first guide that is due wins: meta, then save, then Tapjoy. On any other tab all three
    // tests fail and the last branch hides the overlay.
    if (isHome && Scene->ShouldShowMetaGuide())
        ShowMetaGuide();
    else if (isHome && Scene->ShouldShowSaveGuide())
        ShowSaveGuide();
    else if (isHome && Scene->ShouldShowTapjoyGuide())
        ShowTapjoyGuide();
    else
        SetDim(nullptr);
}

void UI_LobbyScene::ShowMetaGuide() {
    SetDim(&_tabs->ButtonOf(TabType::Journey), LobbyArt::kJourneyHint);
}

void UI_LobbyScene::ShowSaveGuide() {
    SetDim(Need<UI_Image>("btnSetting"), LobbyArt::kSaveHint);
}

void UI_LobbyScene::ShowTapjoyGuide() {
    // This icon, or an image within it, may be missing, and then there is nothing to point at.
    Node* icon = Find("UI_TapjoyIcon");
    if (UI_Image* image = icon ? icon->Find<UI_Image>() : nullptr)
        SetDim(image, LobbyArt::kOfferWallHint);
}

void UI_LobbyScene::SetDim(UI_Image* target, std::string_view hintKey) {
    // Created on first use, even for a null target, and again if the Handle has since become
    // empty.
    if (!_dim)
        _dim = Main::UI().CreateComponent<UI_LobbyDim>();
    _dim->SetShown(target != nullptr);
    if (target)
        _dim->Set(*target, hintKey);
}

Vec2 UI_LobbyScene::RewardStartPosition(CollectorItemType type) const {
    const std::string_view source = SourceOf(type);
    // A type with no source and an icon that is not found both fall back to the centre of the
    // lobby, so a reward always has a place to start.
    const Node* icon = source.empty() ? nullptr : Find(source);
    return icon ? icon->WorldPosition() : GetNode().WorldRect().Center();
}

void UI_LobbyScene::SetParticle(Vec2 position) {
    auto* sparkle = Main::UI().CreateComponent<UI_ItemCollect_Fx>(&GetNode());
    sparkle->GetNode().SetWorldPosition(position);
    sparkle->PlayAndDestroy();
}

} // namespace wf
