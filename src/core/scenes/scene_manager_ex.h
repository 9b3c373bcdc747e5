// Switches between the play scenes, behind the loading overlay. The boot scene, which holds that overlay, stays.
#pragma once

#include "core/core_art.h"
#include "core/manager.h"
#include "core/scenes/scene_base.h"
#include "engine/base/event.h"

namespace wf {

class UI_Scene;

class SceneManagerEx : public CoreManager {
public:
    /// The usual way to change scene. A request during a switch is dropped.
    void SwitchAsync(std::string sceneName);
    bool IsSwitching() const { return _switch.IsRunning(); }
    /// Adds a scene beside those that are loaded and makes it the active one. Ends when its controller has started.
    Task<> LoadSceneAsync(std::string sceneName, std::function<void(float)> onProgress = nullptr);
    /// For the editor: replaces every scene, the boot scene too, at the end of this frame.
    void Load(std::string sceneName);
    void Reload();

    /// Whether Current is the controller of that scene.
    bool IsCurrent(std::string_view sceneName) const;
    bool IsEditorScene() const { return IsCurrent(SceneName::Editor); }

    Handle<SceneBase> Current;
    /// The root of the current scene's interface, which puts itself here.
    Handle<UI_Scene> SceneUI;
    /// The scene that was playing is about to go: a good moment to save.
    Event<> OnLeavingScene;

private:
    Task<> Switch(std::string sceneName);
    void Leave();

    Task<> _switch;
};

} // namespace wf
