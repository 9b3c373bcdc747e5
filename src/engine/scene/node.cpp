/*
 * Keeps the tree of nodes: their parents and children, whether they are active, and where they
 * lie. Nodes refer to each other by plain pointers, while the world owns them from Create on. Two
 * results are cached and must be kept up to date: activity in the hierarchy, through
 * RefreshActivation, and the transform and size, which Displace drops and Place works out again.
 * Destroy only marks a node, and Demolish later runs the last hooks. Changes to the tree's shape
 * go through NoteRearranged.
 */
#include "engine/scene/node.h"

#include "engine/base/log.h"
#include "engine/scene/templates.h"
#include "engine/scene/world.h"

namespace wf {

Node& Node::Create(std::string name, Node* parent) {
    return World::Adopt(std::unique_ptr<Node>(new Node(std::move(name), parent ? parent : &World::ActiveScene())));
}

Node::Node(std::string name, Node* parent) : _parent(parent), _name(std::move(name)) {
    if (parent) {
        parent->_children.push_back(this);
        NoteRearranged();
        // Copied directly, as a new node has no components to tell.
        _isActiveInHierarchy = parent->_isActiveInHierarchy;
    }
}

Node::~Node() = default;

std::string Node::Path() const {
    // The root and the level below it are left out, so C in root/A/B/C has the path "B/C".
    const bool isTop = !_parent || !_parent->_parent || _parent->_parent == &World::Root();
    return isTop ? _name : _parent->Path() + '/' + _name;
}

// A second call does nothing, so the world is told of each node once.
void Node::Destroy() {
    if (IsAlive() && !std::exchange(_isDoomed, true))
        World::Doom(*this);
}

// A node below a doomed one counts as doomed, though its own flag is not set.
bool Node::IsDoomed() const {
    return _isDoomed || (_parent && _parent->IsDoomed());
}

void Node::Retire() {
    SetActive(false);
    if (_isDoomed) // The world knows it by a handle.
        return;
    SetPooledWithComponents(true);
    for (Component* component : ComponentsChildrenFirst())
        Routines::StopOwnedBy(component);
}

void Node::SetPooledWithComponents(bool isPooled) {
    SetPooled(isPooled);
    for (const auto& component : _components)
        component->SetPooled(isPooled);
}

/// Runs the last hooks and ends the lives. The memory stays until the world frees it.
void Node::Demolish() {
    // Components that still run get their OnDisable here, ahead of OnDestroy.
    SetActive(false);
    for (Component* component : ComponentsChildrenFirst()) {
        // One that was never created gets no OnDestroy, and clearing the flag keeps it from coming
        // twice.
        if (std::exchange(component->_isCreated, false))
            component->OnDestroy();
    }
    ForEach([](Node& node) {
        node.EndLife();
        for (const auto& component : node._components)
            component->EndLife();
        World::Bury(node);
    });
    // Comes last, so that the hooks above can still reach the node's parent. The nodes below stay
    // attached to this one and go with it.
    Detach();
}

Node& Node::Clone(Node* parent) const {
    const auto copyState = [this](Node& clone) {
        clone._name = _name;
        clone._anchors = _anchors;
        clone._pivot = _pivot;
        clone._anchoredPosition = _anchoredPosition;
        clone._sizeDelta = _sizeDelta;
        clone._scale = _scale;
        clone._rotation = _rotation;
        clone._flip = _flip;
        clone._opacity = _opacity;
        // The fields above were written without their setters, so the cached placement has to be
        // dropped by hand.
        clone.Displace();
        clone.SetActive(_isActive);
    };
    // The template builds the children and components anew, and only this node's own state is
    // carried over.
    if (_blueprint)
        return Templates::Build(*_blueprint, parent, copyState);
    Node& clone = Create(_name, parent);
    copyState(clone);
    // Goes through a copy of the list, since creating nodes can change the original. When a node
    // is cloned into itself, the clone is already among the children, and copying it too would
    // never end.
    for (const Node* child : std::vector(_children)) {
        if (child != &clone)
            child->Clone(&clone);
    }
    return clone;
}

void Node::SetActive(bool isActive) {
    if (!IsAlive())
        return ReportDeadUse();
    if (std::exchange(_isActive, isActive) == isActive)
        return;
    NoteRearranged();
    if (isActive)
        SetPooledWithComponents(false);
    RefreshActivation();
}

void Node::RefreshActivation() {
    const auto isDue = [](const Node& node) {
        return node._isActive && (!node._parent || node._parent->_isActiveInHierarchy);
    };
    // If this node's effective state stays the same, nothing below it can change either.
    if (isDue(*this) == _isActiveInHierarchy)
        return;
    // Relies on parents being visited before their children, because isDue reads the parent's new
    // flag. All flags are set before the first hook runs, so hooks see the whole branch in its new
    // state.
    ForEach([&](Node& node) { node._isActiveInHierarchy = isDue(node); });
    for (Component* component : ComponentsChildrenFirst())
        component->Refresh();
}

void Node::SetParent(Node* parent, Space keep) {
    if (!parent)
        parent = &World::ActiveScene();
    if (!IsAlive() || !parent->IsAlive())
        return ReportDeadUse();
    // IsWithin also holds for the node itself. Without this check the tree could become a ring,
    // and the walks up to the root would not end.
    if (parent->IsWithin(*this))
        return Log::Error("[Node] {} cannot be put inside itself", Path());
    if (parent == _parent)
        return;

    // Read while the old parent is still in place, because all of these depend on it.
    const Vec2 position = WorldPosition(), scale = WorldScale(), size = Size();
    const float rotation = WorldRotation();
    Detach();
    _parent = parent;
    parent->_children.push_back(this);
    NoteRearranged();
    Displace();
    if (keep == Space::World) {
        const Vec2 parentScale = parent->WorldScale();
        // A parent scaled to zero cannot be divided by, so the local scale then stays as it was.
        // Otherwise a world scale of 2 under a parent of 4 becomes 0.5.
        if (parentScale.x != 0 && parentScale.y != 0)
            SetScale(scale / parentScale);
        SetRotation(rotation - parent->WorldRotation());
        SetSize(size);
        SetWorldPosition(position);
    }
    // The node has its new place by now, so OnEnable and OnReparent both find the final pose.
    RefreshActivation();
    for (Component* component : ComponentsChildrenFirst())
        component->OnReparent();
}

void Node::Detach() {
    if (!_parent)
        return;
    // Must come before the parent is cleared, as it walks up through it.
    NoteRearranged();
    std::erase(std::exchange(_parent, nullptr)->_children, this);
}

int Node::SiblingIndex() const {
    return _parent ? static_cast<int>(std::ranges::find(_parent->_children, this) - _parent->_children.begin()) : 0;
}

void Node::SetSiblingIndex(int index) {
    if (!_parent)
        return;
    std::vector<Node*>& siblings = _parent->_children;
    std::erase(siblings, this);
    // The node is already out of the list, so the index counts among the others. Moving A of A, B,
    // C to 5 is clamped to 2 and gives B, C, A.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
    NoteRearranged();
}

void Node::NoteRearranged() {
    // The node and those above it get the same new number but in different fields, which tells a
    // change to a node from one below it.
    _rearrangedAt = ++_arrangement;
    for (Node* above = _parent; above; above = above->_parent)
        above->_rearrangedBelowAt = _arrangement;
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

// The node itself is tried first, then the tree below it, depth first. In "Menu/Play", Play may
// lie at any depth under the first Menu found, and a second Menu is not tried.
Node* Node::Find(std::string_view name) {
    if (_name == name)
        return this;
    if (const size_t slash = name.find('/'); slash != name.npos) {
        Node* first = Find(name.substr(0, slash));
        return first ? first->Find(name.substr(slash + 1)) : nullptr;
    }
    for (Node* child : _children) {
        if (Node* found = child->Find(name))
            return found;
    }
    return nullptr;
}

Node* Node::FindDirect(std::string_view name) const {
    const auto found = std::ranges::find(_children, name, &Node::_name);
    return found != _children.end() ? *found : nullptr;
}

// Does not return null: a missing node is logged and an empty one of that name is added here.
Node& Node::Need(std::string_view name) {
    Node* found = Find(name);
    return found ? *found : MakeUpMissing(name, "Node");
}

// The cast gives null for a component of another type, so the first one attached that fits is
// returned.
void* Node::GetCast(Cast cast) const {
    for (const auto& component : _components) {
        if (void* match = cast(component.get()))
            return match;
    }
    return nullptr;
}

void* Node::FindCast(std::string_view name, Cast cast) {
    // The part after the last slash names the node that carries the component. If it is empty, as
    // in "Menu/", any node from Menu down will do.
    if (const size_t slash = name.rfind('/'); slash != name.npos) {
        Node* within = Find(name.substr(0, slash));
        return within ? within->FindCast(name.substr(slash + 1), cast) : nullptr;
    }
    // A node with the right name but no such component does not end the search.
    void* found = name.empty() || _name == name ? GetCast(cast) : nullptr;
    for (size_t i = 0; !found && i < _children.size(); ++i)
        found = _children[i]->FindCast(name, cast);
    return found;
}

Node& Node::MakeUpMissing(std::string_view name, std::string_view type) {
    Log::Missing("child", fmt::format("{} \"{}\" in {}", type, name, _name));
    return Create(std::string(name), this);
}

Component& Node::Attach(std::unique_ptr<Component> component) {
    Component& attached = *_components.emplace_back(std::move(component));
    NoteRearranged();
    attached._node = this;
    // While a template is being built, creating and enabling wait until the whole of it is there.
    if (!_isBeingBuilt && IsAlive()) {
        attached.Create();
        attached.Refresh();
    }
    return attached;
}

// Returns a separate list, so hooks that add or remove components do not disturb a loop over it. A
// lambda cannot name itself, hence the self parameter.
std::vector<Component*> Node::ComponentsChildrenFirst() {
    std::vector<Component*> components;
    const auto gather = [&](const auto& self, const Node& node) -> void {
        for (const Node* child : node._children)
            self(self, *child);
        for (const auto& component : node._components)
            components.push_back(component.get());
    };
    gather(gather, *this);
    return components;
}

void Node::SetWorldPosition(Vec2 position) {
    SetPosition(_parent ? _parent->WorldToLocal(position) : position);
}

float Node::WorldRotation() const {
    return _parent ? _rotation + _parent->WorldRotation() : _rotation;
}

Vec2 Node::WorldScale() const {
    const Vec2 scale = FlippedScale();
    return _parent ? scale * _parent->WorldScale() : scale;
}

Vec2 Node::FlippedScale() const {
    // The flip is an angle in degrees that narrows the width only: 60 halves it and 180 mirrors
    // it.
    return _flip == 0 ? _scale : Vec2(_scale.x * std::cos(Radians(_flip)), _scale.y);
}

void Node::SetOffsets(Vec2 min, Vec2 max) {
    // The size has to be set first, because the next line uses it. With offsets of 10 and -10 and
    // a pivot of 0.5, the size delta is -20 and the position 10 - 10 = 0, an even margin of 10.
    SetSizeDelta(max - min);
    SetAnchoredPosition(min + _sizeDelta * _pivot);
}

/// Below a node that is not placed, none is.
void Node::Displace() {
    if (!std::exchange(_isPlaced, false))
        return;
    for (Node* child : _children)
        child->Displace();
}

void Node::Place() const {
    const Transform local = Transform::Of(Position(), _rotation, FlippedScale());
    _toWorld = _parent ? _parent->ToWorld() * local : local;
    // Anchors from 0 to 1 in a parent 200 wide span 200, and a size delta of -20 leaves 180.
    _size = AnchorSpan() + _sizeDelta;
    _isPlaced = true;
}

Vec2 Node::AnchorPoint() const {
    // The pivot is taken within the anchors first, then within the parent: a pivot of 0.5 between
    // anchors 0 and 1 is the parent's middle.
    return _parent ? _parent->LocalRect().At(_anchors.At(_pivot)) : Vec2(0);
}

Vec2 Node::AnchorSpan() const {
    return _parent ? _parent->Size() * _anchors.Size() : Vec2(0);
}

} // namespace wf
