/*
 * Keeps one record per tab type, joining its panel, button and icon, and moves the lobby from one
 * tab to another. Taps, the start of the lobby and a change of card panel go through SwitchToTab,
 * which closes the previous tab, opens and fills the new one, lays out the bar and then refreshes
 * the guide and the journey alert. Initialize has to fill the records before Set prepares the
 * panels and opens the home tab. Until Set supplies the scene, switches are ignored.
 */
#include "lobby/tabs/ui_lobby_tabs.h"

#include "collection/cards/card_manager.h"
#include "collection/cards/ui_lobby_panel_card.h"
#include "core/def.h"
#include "lobby/journey/meta_config.h"
#include "lobby/root/ui_lobby_scene.h"
#include "lobby/tabs/ui_lobby_tab_button.h"
#include "save/prefs.h"
#include "save/records/meta_prefs.h"
#include "save/records/play_prefs.h"

namespace wf {

void UI_LobbyTabs::Initialize() {
    _buttonContainer = Need("UI_LobbyButtons");
    _imgSelect = Need("imgSelect");
    _selectBaseHeight = _imgSelect->Size().y;
    _metaAlert = Need("IconJourney/MetaAlert");

    for (UI_LobbyTabPanel* panel : GetNode().FindAll<UI_LobbyTabPanel>())
        RegisterPanel(*panel);
    for (UI_LobbyTabButton* button : GetNode().FindAll<UI_LobbyTabButton>()) {
        Tab& tab = _tabs[button->Type()];
        tab.button = button;
        tab.icon = &_buttonContainer->Need(fmt::format("Icon{}", button->Type()));
        button->SetIcon(tab.icon->Need("imgIcon"), tab.icon->Need("txtTab"));
        button->Select(button->Type() == TabType::Home, false);
        button->OnTabSelected.Add(this, &UI_LobbyTabs::SwitchToTab);
    }
    Prefs::Get<MetaPrefs>().MetaCurrency.OnValueChanged.Add(this, &UI_LobbyTabs::RefreshJourneyAlert);
}

void UI_LobbyTabs::RegisterPanel(UI_LobbyTabPanel& panel) {
    const auto* cards = dynamic_cast<UI_LobbyPanel_Card*>(&panel);
    // A card panel of another season is hidden but not recorded, so the Card tab leads to the
    // running one.
    if (!cards || cards->Version() == Main::Card().CurrentVersion())
        _tabs[panel.Type()].panel = &panel;
    panel.SetShown(false);
}

void UI_LobbyTabs::Set(UI_LobbyScene& sceneUI) {
    _sceneUI = &sceneUI;
    for (const auto& [type, tab] : _tabs) {
        if (tab.panel)
            tab.panel->Prepare();
    }
    SwitchToTab(TabType::Home);
}

void UI_LobbyTabs::SwitchToTab(TabType type) {
    if (!_sceneUI || type == _currentTabType || type == TabType::None)
        return;
    const TabType previous = _currentTabType;
    const bool isFirst = previous == TabType::None;
    if (const UI_LobbyTabPanel* open = isFirst ? nullptr : _tabs[previous].panel; open && open->HoldsPlayer())
        return;

    // Raised once nothing can refuse the switch any more, while _currentTabType still names the
    // tab being left.
    OnChangedTabType();
    if (!isFirst)
        ShowTab(previous, false);
    _currentTabType = type;
    ShowTab(type, true);
    UpdateButtonLayout(!isFirst);
    _sceneUI->RefreshGuideState();
    RefreshJourneyAlert();
}

void UI_LobbyTabs::ShowTab(TabType type, bool isOpen) {
    const Tab& tab = _tabs[type];
    if (tab.panel) {
        tab.panel->SetShown(isOpen);
        if (isOpen)
            tab.panel->Set();
    }
    tab.button->Select(isOpen, true);
}

void UI_LobbyTabs::UpdateButtonLayout(bool animate) {
    _layout.Kill();
    _layout = Tween::Sequence(this);
    const auto place = [this](Node& node, float x, Vec2 sizeDelta) {
        _layout.Insert(0, node.TweenAnchoredX(x, LAYOUT_DURATION).SetEase(Ease::OutCubic));
        _layout.Insert(0, node.TweenSizeDelta(sizeDelta, LAYOUT_DURATION).SetEase(Ease::OutCubic));
    };
    float edge = 0;
    for (const TabType type : kTabOrder) {
        const Tab& tab = _tabs[type];
        const bool isOpen = type == _currentTabType;
        const float width = _buttonContainer->Size().x * (isOpen ? SELECTED_RATIO : NORMAL_RATIO);
        const float centre = edge + width / 2;
        edge += width;
        place(tab.button->GetNode(), centre, {width, tab.button->GetNode().SizeDelta().y});
        place(*tab.icon, centre, tab.icon->SizeDelta());
        if (isOpen)
            place(*_imgSelect, centre, {width, _selectBaseHeight + SELECT_EXTRA_HEIGHT});
    }
    if (!animate)
        _layout.Complete();
}

void UI_LobbyTabs::RefreshJourneyAlert() {
    _metaAlert->SetActive(Prefs::Get<PlayPrefs>().Stage.Value() >= Def::LEVEL_META_REVEAL && MetaConfigSO::Loaded() &&
                          Prefs::Get<MetaPrefs>().MetaCurrency.Value() > 0 && HasMoreMetaLevel());
}

bool UI_LobbyTabs::HasMoreMetaLevel() {
    MetaConfigSO* config = MetaConfigSO::Loaded();
    const MetaInfo* current = config ? config->GetCurrentProgressMeta(&Prefs::Get<MetaPrefs>()) : nullptr;
    // With five entries, index 3 still has a level after it and index 4 does not.
    return current && current->Index < config->Count() - 1;
}

void UI_LobbyTabs::RefreshCurrentTab() {
    // Before a tab is open, find leaves the map as it is, where [] would add an entry for None.
    if (const auto open = _tabs.find(_currentTabType); open != _tabs.end() && open->second.panel)
        open->second.panel->Set();
    RefreshJourneyAlert();
}

void UI_LobbyTabs::RefreshCardPanel() {
    for (UI_LobbyPanel_Card* panel : GetNode().FindAll<UI_LobbyPanel_Card>())
        RegisterPanel(*panel);
    if (_currentTabType == TabType::Card) {
        // RegisterPanel has just hidden the open panel, and SwitchToTab ignores a tab that is
        // already current. None makes it open the tab afresh, with the bar laid out at once
        // instead of animated.
        _currentTabType = TabType::None;
        SwitchToTab(TabType::Card);
    }
}

} // namespace wf
