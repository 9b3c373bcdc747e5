// A node of the scene graph: a name, a pose, a rectangle, ordered children and components.
//
// Board pieces and widgets are the same kind of node. In the world one unit is one cell and the rectangle is usually
// empty; on a canvas one unit is one design pixel and the rectangle hangs in its parent's by anchors. Y points up.
//
// A component may keep plain pointers to what belongs to its own template. Anything else is kept as a Handle.
#pragma once

#include "engine/base/math.h"
#include "engine/base/type_name.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace wf {

struct Blueprint;

enum class Space { Local, World };
enum class PathType { Linear, CatmullRom };

class Node final : public Object {
public:
    /// An empty node; without a parent, in the active scene.
    static Node& Create(std::string name, Node* parent = nullptr);
    Node(const Node&) = delete;
    ~Node() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from the top of its scene down to it, joined by '/'.
    std::string Path() const;

    // ---- Life

    /// Takes effect, for it and all below it, at the end of the frame.
    void Destroy();
    /// It, or a node above it, will be gone at the end of the frame.
    bool IsDoomed() const;
    /// For pools: deactivates it, kills the handles and tweens of it and its own components, and ends the routines of
    /// everything below it too. Its components' listeners sleep until it is activated again.
    void Retire();
    /// Another node from the same piece of template, with this one's name, pose and activation.
    Node& Clone(Node* parent) const;

    bool IsActive() const { return _isActive; }
    bool IsActiveInHierarchy() const { return _isActiveInHierarchy; }
    void SetActive(bool isActive);

    // ---- Hierarchy

    Node* Parent() const { return _parent; }
    /// Becomes the last child, keeping its pose in the given space. Null stands for the active scene.
    void SetParent(Node* parent, Space keep = Space::Local);
    /// In drawing order. Walk a copy when the loop may add, move or release children.
    const std::vector<Node*>& Children() const { return _children; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Node& Child(int index) const { return *_children.at(index); }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(_parent->ChildCount() - 1); }
    /// True for the node itself too.
    bool IsWithin(const Node& ancestor) const;
    /// Calls a function for this node and all below it, parents first. It must leave the hierarchy alone.
    template <class Visit>
    void ForEach(Visit&& visit) {
        visit(*this);
        for (Node* child : _children)
            child->ForEach(visit);
    }

    // ---- Look-up. Inactive nodes are found too. "Find" may give null; "Need" logs a missing child and makes it up.

    /// The first of that name, depth first, starting with this node. "Popup/btnClose" is one search after another.
    Node* Find(std::string_view name);
    Node* FindDirect(std::string_view name) const;
    Node& Need(std::string_view name);

    /// The first T on or below this node whose node has that name; with no name, the first T.
    template <class T>
    T* Find(std::string_view name = {}) {
        return static_cast<T*>(FindCast(name, &CastTo<T>));
    }
    template <class T>
    T& Need(std::string_view name = {}) {
        T* found = Find<T>(name);
        return found ? *found : MakeUpMissing(name, TypeName<T>()).template Add<T>();
    }
    template <class T>
    std::vector<T*> FindAll() {
        std::vector<T*> found;
        ForEach([&](Node& node) {
            for (const auto& component : node._components) {
                if (T* match = dynamic_cast<T*>(component.get()))
                    found.push_back(match);
            }
        });
        return found;
    }
    /// The nearest T on this node or above it.
    template <class T>
    T* FindInParents() const {
        T* own = Get<T>();
        return own || !_parent ? own : _parent->FindInParents<T>();
    }

    // ---- Components. T may also be an interface that a component implements.

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
    template <class T>
    T* Get() const {
        return static_cast<T*>(GetCast(&CastTo<T>));
    }
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    template <class T>
    T& GetOrAdd() {
        T* existing = Get<T>();
        return existing ? *existing : Add<T>();
    }

    // ---- Pose, in the parent's space unless it says World. The position is that of the pivot.

    Vec2 Position() const { return AnchorPoint() + _anchoredPosition; }
    void SetPosition(Vec2 position) { SetAnchoredPosition(position - AnchorPoint()); }
    float Rotation() const { return _rotation; }
    void SetRotation(float degrees) { Change(_rotation, degrees); }
    Vec2 Scale() const { return _scale; }
    void SetScale(Vec2 scale) { Change(_scale, scale); }
    void SetScale(float scale) { SetScale(Vec2(scale)); }
    /// A turn about the vertical axis, in degrees, as a card turns over: drawn as a scale in x by its cosine, so that
    /// at 90 the node is seen edge on and beyond it from behind, mirrored.
    float Flip() const { return _flip; }
    void SetFlip(float degrees) { Change(_flip, degrees); }

    const Transform& ToWorld() const { return Placed()._toWorld; }
    Vec2 LocalToWorld(Vec2 point) const { return ToWorld().Point(point); }
    Vec2 WorldToLocal(Vec2 point) const { return ToWorld().Inverse().Point(point); }
    Vec2 WorldPosition() const { return ToWorld().origin; }
    void SetWorldPosition(Vec2 position);
    float WorldRotation() const;
    Vec2 WorldScale() const;

    // ---- Rectangle. Anchors and pivot are fractions; its size is what the anchors span plus the size delta.

    Vec2 AnchorMin() const { return _anchors.min; }
    Vec2 AnchorMax() const { return _anchors.max; }
    void SetAnchors(Vec2 min, Vec2 max) { Change(_anchors, {min, max}); }
    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot) { Change(_pivot, pivot); }
    Vec2 AnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(Vec2 position) { Change(_anchoredPosition, position); }
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 delta) { Change(_sizeDelta, delta); }
    Vec2 Size() const { return Placed()._size; }
    void SetSize(Vec2 size) { SetSizeDelta(size - AnchorSpan()); }
    /// The lower left corner from the lower left anchor, and the upper right from the upper right.
    Vec2 OffsetMin() const { return _anchoredPosition - _sizeDelta * _pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + _sizeDelta; }
    void SetOffsets(Vec2 min, Vec2 max);
    /// In its own space, around the pivot.
    Rect LocalRect() const { return {-Size() * _pivot, Size() * (1.0f - _pivot)}; }
    Rect WorldRect() const { return ToWorld().Bounds(LocalRect()); }

    // ---- What it passes on to everything drawn or tapped below it.

    float Opacity() const { return _opacity; }
    void SetOpacity(float opacity) {
        if (std::exchange(_opacity, opacity) != opacity)
            NoteRearranged();
    }
    /// When false, widgets still catch the pointer but do nothing.
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    /// When false, the pointer passes through.
    bool BlocksPointer() const { return _blocksPointer; }
    void SetBlocksPointer(bool blocks) { _blocksPointer = blocks; }

    // ---- Tweens, which have this node as their target.

    Tween TweenMove(Vec2 to, float seconds, Space space = Space::Local);
    Tween TweenMoveX(float to, float seconds, Space space = Space::Local);
    Tween TweenMoveY(float to, float seconds, Space space = Space::Local);
    Tween TweenAnchored(Vec2 to, float seconds);
    Tween TweenAnchoredX(float to, float seconds);
    Tween TweenAnchoredY(float to, float seconds);
    Tween TweenSizeDelta(Vec2 to, float seconds);
    Tween TweenScale(Vec2 to, float seconds);
    Tween TweenScale(float to, float seconds) { return TweenScale(Vec2(to), seconds); }
    Tween TweenScaleX(float to, float seconds);
    Tween TweenScaleY(float to, float seconds);
    /// The short way round.
    Tween TweenRotation(float degrees, float seconds);
    /// About the vertical axis (see SetFlip), by any angle.
    Tween TweenFlip(float degrees, float seconds);
    /// By any angle, whole turns included.
    Tween TweenSpin(float degrees, float seconds);
    Tween TweenOpacity(float to, float seconds);
    /// From where it is through the points, at an even speed.
    Tween TweenPath(std::vector<Vec2> points, float seconds, PathType type, Space space = Space::Local);
    Tween TweenJump(Vec2 to, float height, int jumps, float seconds, Space space = Space::Local);
    /// Swings out by `punch` and back, `vibrato` times a second and ever less. With elasticity it swings past its rest.
    Tween TweenPunchPosition(Vec2 punch, float seconds, int vibrato = 10, float elasticity = 1);
    Tween TweenPunchScale(Vec2 punch, float seconds, int vibrato = 10, float elasticity = 1);
    Tween TweenPunchRotation(float punch, float seconds, int vibrato = 10, float elasticity = 1);
    /// Trembles `vibrato` times a second, ever less unless told not to fade out, and ends where it began.
    Tween TweenShakePosition(Vec2 strength, float seconds, int vibrato = 10, bool fadeOut = true);
    Tween TweenShakeRotation(float strength, float seconds, int vibrato = 10, bool fadeOut = true);
    void KillTweens() const { Tweens::Kill(this); }

    // ---- What the drawing order is made of

    /// Counts the changes to what decides what is drawn and in which order: activation, the hierarchy, components and
    /// whether they run, opacity, sort keys, and the settings of canvases and masks. Poses and looks do not count.
    static uint64_t Arrangement() { return _arrangement; }
    /// Something of those changed on this node, its place among its siblings included: it and all below it are listed
    /// again, and what lies beside it on the way up is taken from the last list.
    void NoteRearranged();

private:
    friend class DrawOrder;
    friend class Templates;
    friend class World;
    using Cast = void* (*)(Component*);

    Node(std::string name, Node* parent);

    template <class T>
    static void* CastTo(Component* component) {
        return dynamic_cast<T*>(component);
    }
    void* GetCast(Cast cast) const;
    void* FindCast(std::string_view name, Cast cast);
    Node& MakeUpMissing(std::string_view name, std::string_view type);
    Component& Attach(std::unique_ptr<Component> component);
    /// A snapshot, so that hooks may change the hierarchy while they are being called.
    std::vector<Component*> ComponentsChildrenFirst();

    void Detach();
    void RefreshActivation();
    void SetPooledWithComponents(bool isPooled);
    void Demolish();

    template <class T>
    void Change(T& member, std::type_identity_t<T> value) {
        if (std::exchange(member, value) != value)
            Displace();
    }
    void Displace();
    const Node& Placed() const {
        if (!_isPlaced)
            Place();
        return *this;
    }
    void Place() const;
    Vec2 AnchorPoint() const;
    /// The scale with the flip applied.
    Vec2 FlippedScale() const;
    Vec2 AnchorSpan() const;

    static inline uint64_t _arrangement = 0;

    // Drawing reads these of every node in every frame, and a node that is not in the cache costs more than the work
    // on it: so they come first, close together.
    bool _isActive = true;
    bool _isActiveInHierarchy = true;
    bool _interactable = true;
    bool _blocksPointer = true;
    float _opacity = 1;
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<Node*> _children;
    mutable bool _isPlaced = false;
    mutable Transform _toWorld;
    mutable Vec2 _size{0};
    Node* _parent;
    /// What the drawing order keeps of the node between the frames that list it: when this node and when something
    /// below it last noted a change, and where its part of the list was, counted from its parent's part.
    uint64_t _rearrangedAt = 0;
    uint64_t _rearrangedBelowAt = 0;
    struct Listed {
        uint32_t entry = 0;
        uint32_t entries = 0;
        uint32_t mask = 0;
        uint32_t masks = 0;
    } _listed;

    std::string _name;
    const Blueprint* _blueprint = nullptr;
    size_t _worldIndex = 0;
    Rect _anchors{Vec2(0.5f), Vec2(0.5f)};
    Vec2 _pivot{0.5f};
    Vec2 _anchoredPosition{0};
    Vec2 _sizeDelta{0};
    Vec2 _scale{1};
    float _rotation = 0;
    float _flip = 0;
    bool _isBeingBuilt = false;
    bool _isDoomed = false;
};

} // namespace wf
