#include "engine/scene/world.h"

#include "engine/scene/templates.h"

namespace wf {
namespace {

/// As many as World::Hook has.
constexpr size_t kHooks = 3;

struct State {
    std::vector<std::unique_ptr<Node>> nodes;
    /// Dead, but kept for a frame: routines that ended with them have yet to unwind.
    std::vector<std::unique_ptr<Node>> graveyard;
    std::vector<Handle<Node>> doomed;
    /// In the order of their enabling. One that stops leaves a gap, closed at the end of the frame.
    std::vector<Component*> running;
    /// For each hook, those of the running whose class may override it, in the same order.
    std::array<std::vector<Component*>, kHooks> hooked;
    /// In any of the lists.
    bool runningHasGaps = false;
    /// Until every running component has started, a hook's pass starts each in its turn among those it calls.
    bool hasUnstarted = false;
    /// Where in `running` the unstarted begin: those enabled since the last pass that started them.
    size_t firstUnstarted = 0;
    Handle<Node> root, persistent, activeScene;
    std::optional<std::string> nextScene;
};

/// Never destroyed: what Shutdown was not asked to tear down in order is better left alone.
State& TheWorld() {
    static State& state = *new State;
    return state;
}

} // namespace

Node& World::Root() {
    Handle<Node>& root = TheWorld().root;
    if (!root)
        root = &Adopt(std::unique_ptr<Node>(new Node("World", nullptr)));
    return *root;
}

Node& World::Persistent() {
    Handle<Node>& persistent = TheWorld().persistent;
    if (!persistent)
        persistent = &Node::Create("Persistent", &Root());
    return *persistent;
}

Node& World::ActiveScene() {
    return TheWorld().activeScene ? *TheWorld().activeScene : Persistent();
}

void World::SetActiveScene(Node& scene) {
    TheWorld().activeScene = &scene;
}

std::vector<Node*> World::Scenes() {
    std::vector<Node*> scenes = Root().Children();
    std::erase_if(scenes, [](const Node* scene) { return scene == TheWorld().persistent || scene->IsDoomed(); });
    return scenes;
}

Node* World::FindScene(std::string_view name) {
    const std::vector<Node*> scenes = Scenes();
    const auto found = std::ranges::find(scenes, name, &Node::Name);
    return found != scenes.end() ? *found : nullptr;
}

Node& World::AddScene(std::string_view name) {
    Node* scene = Templates::Instantiate(name, &Root(), SetActiveScene);
    if (!scene)
        SetActiveScene(*(scene = &Node::Create(std::string(name), &Root())));
    return *scene;
}

void World::ReplaceScenes(std::string name) {
    TheWorld().nextScene = std::move(name);
}

void World::FixedUpdate() {
    Run(Hook::FixedUpdate);
}

void World::Update() {
    Run(Hook::Update);
}

void World::LateUpdate() {
    Run(Hook::LateUpdate);
}

void World::Run(Hook hook) {
    static constexpr std::array<void (Component::*)(), kHooks> kCalls = {
        &Component::OnFixedUpdate, &Component::OnUpdate, &Component::OnLateUpdate};
    const auto call = kCalls[static_cast<size_t>(hook)];
    State& world = TheWorld();
    const std::vector<Component*>& components = world.hooked[static_cast<size_t>(hook)];
    // Each unstarted component starts where its update would come in the order of enabling, whether or not it takes
    // this hook. Those that their starts enable, which set the flag again, are left to the next pass.
    size_t unstarted = std::exchange(world.hasUnstarted, false) ? world.firstUnstarted : world.running.size();
    const size_t enabled = world.running.size();
    const auto startUntil = [&](size_t end) {
        for (; unstarted < end; ++unstarted) {
            if (Component* component = world.running[unstarted]; component && !component->_hasStarted) {
                component->_hasStarted = true;
                component->OnStart();
            }
        }
    };
    for (size_t i = 0, count = components.size(); i < count; ++i) {
        if (!components[i])
            continue;
        if (unstarted < enabled)
            startUntil(components[i]->_runningIndex + 1);
        if (components[i])
            (components[i]->*call)();
    }
    startUntil(enabled);
}

void World::EndFrame() {
    State& world = TheWorld();
    std::exchange(world.graveyard, {}).clear();
    DemolishDoomed();
    if (const std::optional<std::string> next = std::exchange(world.nextScene, std::nullopt)) {
        std::ranges::for_each(Scenes(), &Node::Destroy);
        DemolishDoomed();
        AddScene(*next);
    }
    if (std::exchange(world.runningHasGaps, false)) {
        if (world.hasUnstarted)
            world.firstUnstarted -=
                std::count(world.running.begin(), world.running.begin() + world.firstUnstarted, nullptr);
        std::erase(world.running, nullptr);
        for (size_t i = 0; i < world.running.size(); ++i)
            world.running[i]->_runningIndex = static_cast<int>(i);
        for (size_t hook = 0; hook < kHooks; ++hook) {
            std::erase(world.hooked[hook], nullptr);
            for (size_t i = 0; i < world.hooked[hook].size(); ++i)
                world.hooked[hook][i]->_hookedIndex[hook] = static_cast<int>(i);
        }
    }
}

void World::DemolishDoomed() {
    while (!TheWorld().doomed.empty()) {
        for (const Handle<Node>& node : std::exchange(TheWorld().doomed, {})) {
            if (node)
                node->Demolish();
        }
    }
}

void World::Shutdown() {
    TheWorld().nextScene.reset();
    Routines::StopAll();
    Root().Destroy();
    EndFrame();
    Routines::StopAll();
    Routines::Update();
    Tweens::KillAll();
    Tweens::Update();
    EndFrame();
}

size_t World::NodeCount() {
    return TheWorld().nodes.size();
}

Node& World::Adopt(std::unique_ptr<Node> node) {
    node->_worldIndex = TheWorld().nodes.size();
    return *TheWorld().nodes.emplace_back(std::move(node));
}

void World::Doom(Node& node) {
    TheWorld().doomed.emplace_back(&node);
}

void World::Bury(Node& node) {
    std::vector<std::unique_ptr<Node>>& nodes = TheWorld().nodes;
    nodes.back()->_worldIndex = node._worldIndex;
    std::swap(nodes[node._worldIndex], nodes.back());
    TheWorld().graveyard.push_back(std::move(nodes.back()));
    nodes.pop_back();
}

void World::AddRunning(Component& component) {
    State& world = TheWorld();
    component._runningIndex = static_cast<int>(world.running.size());
    world.running.push_back(&component);
    for (size_t hook = 0; hook < kHooks; ++hook) {
        if (!(component._idleHooks & 1 << hook)) {
            component._hookedIndex[hook] = static_cast<int>(world.hooked[hook].size());
            world.hooked[hook].push_back(&component);
        }
    }
    if (!component._hasStarted && !std::exchange(world.hasUnstarted, true))
        world.firstUnstarted = world.running.size() - 1;
}

void World::RemoveRunning(Component& component) {
    State& world = TheWorld();
    world.running[std::exchange(component._runningIndex, -1)] = nullptr;
    for (size_t hook = 0; hook < kHooks; ++hook) {
        if (const int index = std::exchange(component._hookedIndex[hook], -1); index >= 0)
            world.hooked[hook][index] = nullptr;
    }
    world.runningHasGaps = true;
}

void World::Unhook(Component& component, Hook hook) {
    const auto which = static_cast<size_t>(hook);
    component._idleHooks |= 1 << which;
    if (const int index = std::exchange(component._hookedIndex[which], -1); index >= 0) {
        TheWorld().hooked[which][index] = nullptr;
        TheWorld().runningHasGaps = true;
    }
}

} // namespace wf
