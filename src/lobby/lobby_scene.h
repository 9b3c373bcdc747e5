// The controller of the lobby, the room that the player comes back to between stages.
#pragma once

#include "core/scenes/scene_base.h"

namespace wf {

class UI_LobbyScene;

class LobbyScene final : public SceneBase {
public:
    /// Brings up the interface and the music, and starts greeting the player with whatever the features have queued.
    bool Initialize() override;
    /// Has every feature queue its popups and rewards.
    static void InitializeAnnoying();

    /// The stage that was next when the player came in.
    int GetCurrentStage() const { return _currentStage; }

    // Whether the player is yet to be shown the journey, the cloud save and the offer wall.
    bool ShouldShowMetaGuide() const;
    bool ShouldShowSaveGuide() const;
    bool ShouldShowTapjoyGuide() const;

    Handle<UI_LobbyScene> SceneUI;

private:
    /// Plays the greetings' queue once no panel or popup is open.
    void StartGreetings();
    Task<> GreetOnceScreensClose();

    int _currentStage = 0;
};

} // namespace wf
