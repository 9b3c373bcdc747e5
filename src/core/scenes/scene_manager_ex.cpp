#include "core/scenes/scene_manager_ex.h"

#include "core/boot/loading.h"
#include "core/main.h"
#include "engine/base/log.h"
#include "engine/scene/world.h"

namespace wf {
namespace {

constexpr float kCoverSeconds = 0.5f;

void UnloadPlayScenes() {
    for (Node* scene : World::Scenes()) {
        if (scene->Name() != SceneName::Boot)
            scene->Destroy();
    }
}

} // namespace

void SceneManagerEx::SwitchAsync(std::string sceneName) {
    // A play test has no lobby to go home to: whatever ends it, the designer is back in the editor.
    if (Main::IsEditorMode && sceneName == SceneName::Lobby)
        return Load(SceneName::Editor);
    if (IsSwitching())
        Log::Warning("[SceneManagerEx] Already switching. Ignored: {}", sceneName);
    else
        _switch = Switch(std::move(sceneName));
}

Task<> SceneManagerEx::Switch(std::string sceneName) {
    if (LoadingOverlay* loader = Main::Loader())
        loader->Show(LoadingType::Transition);
    co_await Seconds(kCoverSeconds);
    Leave();
    // The old scene goes first, so that it and the new one never listen to the same events together.
    UnloadPlayScenes();
    co_await NextFrame();
    co_await LoadSceneAsync(sceneName);
    if (LoadingOverlay* loader = Main::Loader())
        loader->Hide();
}

Task<> SceneManagerEx::LoadSceneAsync(std::string sceneName, std::function<void(float)> onProgress) {
    // A scene is built in one go, so there is no progress to tell of but the whole.
    if (onProgress)
        onProgress(1);
    World::AddScene(sceneName);
    co_await NextFrame();
}

void SceneManagerEx::Load(std::string sceneName) {
    Leave();
    World::ReplaceScenes(std::move(sceneName));
}

void SceneManagerEx::Reload() {
    Load(World::ActiveScene().Name());
}

bool SceneManagerEx::IsCurrent(std::string_view sceneName) const {
    return Current && Current->SceneNode().Name() == sceneName;
}

void SceneManagerEx::Leave() {
    OnLeavingScene.Raise();
    Main::Clear();
}

} // namespace wf
