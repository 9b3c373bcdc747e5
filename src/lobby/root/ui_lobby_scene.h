// The root of the lobby's interface: it holds the tabs, decides which icons show, and points the player at what is new.
//
//     if (UI_LobbyScene* lobby = UI_LobbyScene::Current())
//         lobby->IconViewValidate();
#pragma once

#include "ui/base/ui_canvas.h"
#include "ui/screens/annoy_manager.h"
#include "ui/widgets/ui_unlock_box.h"

namespace wf {

class LobbyScene;
class UI_Image;
class UI_LobbyDim;
class UI_LobbyTabs;

class UI_LobbyScene final : public UI_Scene, public IRewardStage {
public:
    /// Null in any other scene.
    static UI_LobbyScene* Current();

    void Set(LobbyScene& scene);

    // ---- Icons (see lobby_icon.h)

    /// Decides afresh which icons show. For a feature to call whenever its icon's answer may have changed.
    void IconViewValidate();
    /// Refreshes what every icon says.
    void SetLobbyContentIcon();

    // ---- Tabs

    void OnTabSelect(TabType type);
    void RefreshCardPanel();
    void RefreshCurrentTab();

    // ---- Guides

    /// Shows the first guide that is due, on the home tab only.
    void RefreshGuideState();
    /// Darkens all but the target and points at it, with the string of that key as a hint. Null ends the guide.
    void SetDim(UI_Image* target, std::string_view hintKey = {});

    // ---- Queued rewards

    Vec2 RewardStartPosition(CollectorItemType type) const override;
    void SetParticle(Vec2 position) override;

    Handle<LobbyScene> Scene;

private:
    void Initialize() override;
    void OnDisable() override;

    void ShowMetaGuide();
    void ShowSaveGuide();
    void ShowTapjoyGuide();

    UI_LobbyTabs* _tabs = nullptr;
    /// In the order of the hierarchy.
    std::vector<Node*> _lobbyIcons;
    Node* _leftSide = nullptr;
    Node* _rightSide = nullptr;
    /// The side bars end above this: the room's boxed cat and the buttons under it, with room for a caption to spare.
    Node* _sideBarFloor = nullptr;
    Handle<UI_LobbyDim> _dim;
};

} // namespace wf
