/*
 * Turns blueprints into live trees of nodes. Build has BuildTree make the nodes and configure
 * their components, parents before children, then lets the caller's function change the tree, and
 * only then creates and refreshes the components, children first. Components are looked up by name
 * in a registry, so they must be registered before a template that names them is built; otherwise
 * the name is logged and the node goes without. Finding and loading blueprints is left to
 * Blueprints.
 */
#include "engine/scene/templates.h"

#include "engine/base/log.h"
#include "engine/base/string_map.h"
#include "engine/scene/blueprint.h"

namespace wf {
namespace {

StringMap<Component& (*)(Node&)>& Registry() {
    static StringMap<Component& (*)(Node&)> registry;
    return registry;
}

void ApplyMargin(Node& node, Insets margin) {
    // Chooses per axis: with anchors stretched only in x and a margin of 30 120 30 30, the x
    // offsets become 30 and -30, while y keeps what pos and size gave.
    const glm::bvec2 isStretched(node.AnchorMin().x != node.AnchorMax().x, node.AnchorMin().y != node.AnchorMax().y);
    node.SetOffsets(glm::mix(node.OffsetMin(), Vec2(margin.left, margin.bottom), isStretched),
                    glm::mix(node.OffsetMax(), Vec2(-margin.right, -margin.top), isStretched));
}

void ConfigureNode(Node& node, const Attributes& attributes) {
    if (Anchors anchors; attributes.Read("anchor", anchors))
        node.SetAnchors(anchors.min, anchors.max);
    if (Anchors pivot; attributes.Read("pivot", pivot))
        node.SetPivot(pivot.Center());
    node.SetAnchoredPosition(attributes.Get("pos", Vec2(0)));
    node.SetSizeDelta(attributes.Get("size", Vec2(0)));
    // Must follow the anchors, pivot, position and size, as the offsets are worked out from them.
    if (Insets margin; attributes.Read("margin", margin))
        ApplyMargin(node, margin);
    node.SetScale(attributes.Get("scale", Vec2(1)));
    node.SetRotation(attributes.Get("rotation", 0.0f));
    node.SetOpacity(attributes.Get("opacity", 1.0f));
    node.SetInteractable(attributes.Get("interactable", true));
    node.SetBlocksPointer(attributes.Get("blocksPointer", true));
    node.SetActive(attributes.Get("active", true));
}

} // namespace

void Templates::Register(std::string_view name, Component& (*add)(Node&)) {
    Registry().insert_or_assign(std::string(name), add);
}

Node* Templates::Instantiate(std::string_view name, Node* parent, const Prepare& prepare) {
    if (const Blueprint* blueprint = Blueprints::Find(name))
        return &Build(*blueprint, parent, prepare);
    Log::Missing("template", name);
    return nullptr;
}

bool Templates::Exists(std::string_view name) {
    return Blueprints::Exists(name);
}

std::vector<std::string> Templates::Names() {
    return Blueprints::Names();
}

void Templates::Load(std::string xml, std::string fileName) {
    Blueprints::Load(std::move(xml), std::move(fileName));
}

Node& Templates::Build(const Blueprint& blueprint, Node* parent, const Prepare& prepare) {
    Node& root = BuildTree(blueprint, parent);
    if (prepare)
        prepare(root);
    root.ForEach([](Node& node) { node._isBeingBuilt = false; });
    // Listed after `prepare`, so that components it added are included. All in the list are
    // created before the first is refreshed.
    const std::vector<Component*> components = root.ComponentsChildrenFirst();
    std::ranges::for_each(components, &Component::Create);
    std::ranges::for_each(components, &Component::Refresh);
    return root;
}

Node& Templates::BuildTree(const Blueprint& blueprint, Node* parent) {
    Node& node = Node::Create(blueprint.name, parent);
    // Kept as a plain pointer, so the blueprint must outlive the node.
    node._blueprint = &blueprint;
    node._isBeingBuilt = true;
    ConfigureNode(node, blueprint.attributes);
    for (const std::string& name : blueprint.components) {
        if (const auto registered = Registry().find(name); registered != Registry().end())
            registered->second(node);
        else
            Log::Missing("component", fmt::format("{} ({})", name, blueprint.where));
    }
    // An index survives the growth of the vector, and the newcomer is configured in its turn.
    for (size_t i = 0; i < node._components.size(); ++i) // Configuring one may add another.
        node._components[i]->Configure(blueprint.attributes);
    // Has to wait until the node and all its components have read from these shared attributes.
    blueprint.attributes.ReportUnread();
    for (const Blueprint& child : blueprint.children)
        BuildTree(child, &node);
    return node;
}

} // namespace wf
