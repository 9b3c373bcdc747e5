/*
 * Keeps each stack's list order and sorting order in step by renumbering whenever a screen is
 * pushed, closed or brought to the front. The stacks hold handles, so a screen destroyed elsewhere
 * leaves a null entry until the next renumbering. Releases of widgets go through one method, which
 * offers the node to the pool and destroys it if the pool declines.
 */
#include "ui/screens/ui_manager.h"

#include "core/main.h"
#include "core/objects/pool_manager.h"
#include "core/stage/game_events.h"
#include "engine/base/log.h"
#include "engine/scene/templates.h"
#include "engine/scene/world.h"

namespace wf {

bool UIManager::Stack::Remove(UI_Screen* screen) {
    return std::erase_if(screens, [screen](UI_Screen* other) { return other == screen; }) > 0;
}

void UIManager::Stack::BringToFront(UI_Screen* screen) {
    if (Remove(screen))
        screens.emplace_back(screen);
    Renumber();
}

void UIManager::Stack::Renumber() {
    // Drops entries whose screen has died, so the numbers have no gaps: three panels get 10, 11
    // and 12.
    Remove(nullptr);
    for (int order = firstOrder; UI_Screen * screen : screens)
        screen->SetOrder(order++);
}

void UIManager::Push(Stack& stack, UI_Screen& screen) {
    stack.screens.emplace_back(&screen);
    stack.Renumber();
    GameEvents::OnGamePause();
}

void UIManager::Close(Stack& stack, UI_Screen* screen) {
    if (stack.screens.empty())
        return;
    stack.Remove(screen);
    Destroy(screen);
    stack.Renumber();
    // Looks at both stacks: closing the last popup above an open panel leaves the game paused.
    if (!UIOpened())
        GameEvents::OnGameResume();
}

void UIManager::CloseAll(Stack& stack) {
    const std::vector<Handle<UI_Screen>> screens = std::exchange(stack.screens, {});
    std::for_each(screens.rbegin(), screens.rend(), [this](UI_Screen* screen) { Destroy(screen); });
}

void UIManager::Clear() {
    CloseAllPanels();
    CloseAllPopups();
}

std::vector<UI_Screen*> UIManager::OpenScreens() const {
    std::vector<UI_Screen*> screens(_panels.screens.begin(), _panels.screens.end());
    screens.insert(screens.end(), _popups.screens.begin(), _popups.screens.end());
    std::erase(screens, nullptr);
    return screens;
}

Node* UIManager::Instantiate(std::string_view typeName, std::string_view templateName, Node* parent, bool pooling) {
    if (!Templates::Exists(templateName)) {
        if (templateName == typeName)
            Log::Error("[UIManager] Instantiate<{}>(): Failed to load prefab.", typeName);
        else
            Log::Error("[UIManager] InstantiateByName<{}>({}): Failed to load prefab.", typeName, templateName);
        return nullptr;
    }
    if (!parent)
        parent = &Root();
    Node* node = pooling ? Main::Pool().Pop(templateName, parent) : Templates::Instantiate(templateName, parent);
    if (pooling)
        node->SetScale(1);
    return node;
}

void UIManager::Destroy(UI* widget) {
    if (widget && widget->IsShown())
        Release(*widget);
}

void UIManager::DestroyChildren(Node& parent) {
    // Walks a copy, because releasing a child can change the parent's own list.
    for (Node* child : std::vector(parent.Children())) {
        if (UI* widget = child->Get<UI>(); widget && !child->IsDoomed())
            Release(*widget);
    }
}

void UIManager::Release(UI& widget) {
    widget.OnRelease();
    Node& node = widget.GetNode();
    // Listeners are dropped with the release, so a pooled screen does not come back with those of
    // its last use.
    if (auto* screen = dynamic_cast<UI_Screen*>(&widget))
        screen->OnClosed.Clear();
    if (!Main::Pool().Push(node)) {
        node.Retire(); // So that its handles die now, as they would in a pool.
        node.Destroy();
    }
}

Node& UIManager::Root() {
    // A root left over from a scene that is no longer active is not used again.
    if (!_root || _root->IsDoomed() || _root->Parent() != &World::ActiveScene())
        _root = &Node::Create("@UI_Root");
    return *_root;
}

} // namespace wf
