#include "engine/scene/world.h"

#include "engine/scene/templates.h"

namespace wf {
namespace {

struct State {
    std::vector<std::unique_ptr<Node>> nodes;
    /// Dead, but kept for a frame: routines that ended with them have yet to unwind.
    std::vector<std::unique_ptr<Node>> graveyard;
    std::vector<Handle<Node>> doomed;
    /// In the order of their enabling. One that stops leaves a gap, closed at the end of the frame.
    std::vector<Component*> running;
    bool runningHasGaps = false;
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
    Run(&Component::OnFixedUpdate);
}

void World::Update() {
    Run(&Component::OnUpdate);
}

void World::LateUpdate() {
    Run(&Component::OnLateUpdate);
}

void World::Run(void (Component::*hook)()) {
    const std::vector<Component*>& running = TheWorld().running;
    for (size_t i = 0, count = running.size(); i < count; ++i) {
        if (running[i] && !running[i]->_hasStarted) {
            running[i]->_hasStarted = true;
            running[i]->OnStart();
        }
        if (running[i])
            (running[i]->*hook)();
    }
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
        std::erase(world.running, nullptr);
        for (size_t i = 0; i < world.running.size(); ++i)
            world.running[i]->_runningIndex = static_cast<int>(i);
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
    component._runningIndex = static_cast<int>(TheWorld().running.size());
    TheWorld().running.push_back(&component);
}

void World::RemoveRunning(Component& component) {
    TheWorld().running[component._runningIndex] = nullptr;
    TheWorld().runningHasGaps = true;
}

} // namespace wf
