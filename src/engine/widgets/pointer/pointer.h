// Takes the pointer to the widgets.
//
// The topmost graphic under the pointer is the target. From there an event climbs to the nearest node with a handler
// of its kind, and every running handler on that node gets it. So a button's icon taps the button, and a drag that
// starts on the button scrolls the list around it. A component handles events by implementing these interfaces; for a
// quick listener there is PointerTrigger.
//
// Below a node that is not Interactable, graphics still catch the pointer and no handler is called. Below one that
// does not BlocksPointer, the pointer passes through.
#pragma once

#include "engine/input/input.h"
#include "engine/scene/node.h"

namespace wf {

/// Positions are in screen space.
struct PointerEvent {
    Vec2 position{0};
    Vec2 pressPosition{0};
    /// Since the last drag event; of a wheel, the notches.
    Vec2 delta{0};
    /// The graphic that was pressed or, for a wheel, that is under the pointer.
    Handle<Node> target;
    /// The node that is being dragged.
    Handle<Node> dragged;
};

/// The left button, or a finger.
class IPressHandler {
public:
    virtual ~IPressHandler() = default;
    virtual void OnPointerDown(const PointerEvent&) {}
    /// The press is over: released anywhere, or taken away by a drag of something else.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// Released over the node that was pressed, without a drag.
    virtual void OnPointerClick(const PointerEvent&) {}
    virtual void OnRightClick(const PointerEvent&) {}
};

class IHoverHandler {
public:
    virtual ~IHoverHandler() = default;
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    /// Asked when the pointer has moved far enough. A drag that is declined climbs on.
    virtual bool WantsDrag(const PointerEvent&) const { return true; }
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
};

class IDropHandler {
public:
    virtual ~IDropHandler() = default;
    /// `dragged` was released over it, and gets its OnEndDrag next. It must let the pointer through meanwhile.
    virtual void OnDrop(const PointerEvent&) = 0;
};

class IWheelHandler {
public:
    virtual ~IWheelHandler() = default;
    virtual void OnWheel(const PointerEvent&) = 0;
};

class Pointer {
public:
    /// How far a press may wander, in design pixels, and still be a tap.
    static constexpr float kDragThreshold = 20;

    /// Starts listening to Input.
    static void Install();

    /// The graphics at a point that catch the pointer, topmost first.
    static std::vector<Node*> HitAll(Vec2 screenPoint);
    static Node* Hit(Vec2 screenPoint);
    /// When true, the world below should ignore the pointer.
    static bool IsOverWidget() { return Hit(Input::PointerPosition()) != nullptr; }
    /// Who takes a tap at a point: the nearest press handler, or else the graphic that stops it.
    static Node* TapTaker(Vec2 screenPoint);

    /// Raised for every press before its handlers, with the graphic that was hit, or null.
    static inline Event<Node*> OnAnyPress;
};

/// Neither the node nor any above it has been made not Interactable.
bool IsInteractableInHierarchy(const Node& node);

/// A point of the screen in a node's own space, and the other way.
Vec2 ScreenToLocal(const Node& node, Vec2 screenPoint);
Rect ScreenRectOf(const Node& node);

} // namespace wf
