// The lobby's five tabs and the bar that switches between them. The open tab's button is the widest, and a frame slides
// along to stand behind it.
#pragma once

#include "ui/base/ui.h"
#include "ui/widgets/ui_unlock_box.h"

namespace wf {

class UI_LobbyScene;
class UI_LobbyTabButton;
class UI_LobbyTabPanel;

class UI_LobbyTabs final : public UI {
public:
    /// From left to right.
    static constexpr std::array kTabOrder{TabType::Store, TabType::Leaderboard, TabType::Home, TabType::Journey,
                                          TabType::Card};
    // Shares of the bar's width.
    static constexpr float SELECTED_RATIO = 0.28f;
    static constexpr float NORMAL_RATIO = 0.18f;
    static constexpr float LAYOUT_DURATION = 0.3f;
    static constexpr float SELECT_EXTRA_HEIGHT = 50;

    /// Before every switch.
    Event<> OnChangedTabType;

    /// Fills every tab and opens the home tab.
    void Set(UI_LobbyScene& sceneUI);
    TabType CurrentTabType() const { return _currentTabType; }
    void SwitchToTab(TabType type);
    UI_LobbyTabButton& ButtonOf(TabType type) const { return *_tabs.at(type).button; }

    /// Marks the journey's icon while the player has fish and a cat to feed them to.
    void RefreshJourneyAlert();
    /// Each card season has a panel of its own: this changes over to that of the running one.
    void RefreshCardPanel();
    /// Fills the open tab again from the records, as after progress taken back from the cloud.
    void RefreshCurrentTab();

private:
    struct Tab {
        UI_LobbyTabPanel* panel = nullptr;
        UI_LobbyTabButton* button = nullptr;
        Node* icon = nullptr;
    };

    void Initialize() override;
    void RegisterPanel(UI_LobbyTabPanel& panel);
    void ShowTab(TabType type, bool isOpen);
    void UpdateButtonLayout(bool animate);
    static bool HasMoreMetaLevel();

    std::map<TabType, Tab> _tabs;
    TabType _currentTabType = TabType::None;
    UI_LobbyScene* _sceneUI = nullptr;
    Node* _buttonContainer = nullptr;
    Node* _imgSelect = nullptr;
    float _selectBaseHeight = 0;
    Node* _metaAlert = nullptr;
    Tween _layout;
};

} // namespace wf
