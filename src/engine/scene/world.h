// The world: the one tree of nodes, its scenes, and the passes that the runtime makes over them each frame.
//
// A scene is a child of the root, built from the template of its name. What must outlive every scene hangs in
// Persistent().
#pragma once

#include "engine/scene/node.h"

namespace wf {

class World {
public:
    static Node& Root();
    static Node& Persistent();
    /// Where nodes without a parent go. While no scene is loaded, that is Persistent().
    static Node& ActiveScene();
    static void SetActiveScene(Node& scene);
    static std::vector<Node*> Scenes();
    static Node* FindScene(std::string_view name);

    /// Builds a scene beside the others, at once, and makes it the active one. Destroying its node unloads it.
    static Node& AddScene(std::string_view name);
    /// At the end of the frame: unloads every scene, then adds this one.
    static void ReplaceScenes(std::string name);

    static void FixedUpdate();
    static void Update();
    static void LateUpdate();
    /// Carries out the frame's destructions and scene load.
    static void EndFrame();
    /// Destroys every node and ends every routine and tween.
    static void Shutdown();

    /// How many nodes there are, for finding leaks.
    static size_t NodeCount();

private:
    friend class Component;
    friend class Node;

    /// The hooks that run each frame, each with its own list of the components that run.
    enum class Hook { FixedUpdate, Update, LateUpdate };

    static Node& Adopt(std::unique_ptr<Node> node);
    static void Doom(Node& node);
    static void Bury(Node& node);
    static void DemolishDoomed();
    static void AddRunning(Component& component);
    static void RemoveRunning(Component& component);
    /// Its class does not override the hook: it is not called for it again.
    static void Unhook(Component& component, Hook hook);
    static void Run(Hook hook);
};

} // namespace wf
