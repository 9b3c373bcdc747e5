/*
 * Turns input events into calls to handlers on scene nodes. The target comes from a hit test,
 * Climb finds the nearest node above it with a running handler of the right kind, and
 * IfInteractable drops that node if it or an ancestor is switched off for interaction. The router
 * holds the state of the left button's gesture from press to release: what was pressed, whether a
 * drag may still begin and what is being dragged. Nodes are remembered in handles, which Send
 * tests again before each component.
 */
#include "engine/widgets/pointer/pointer.h"

namespace wf {
namespace {

template <class Handler>
Handler* AsRunning(Component* component) {
    // The handler interfaces are not derived from Component, so this casts across to another base
    // of the same object.
    return component && component->IsRunning() ? dynamic_cast<Handler*>(component) : nullptr;
}

/// The nearest node from `target` upwards with a running handler that `accepts`.
template <class Handler>
Node* Climb(Node* target, auto accepts) {
    for (Node* node = target; node; node = node->Parent()) {
        for (const auto& component : node->Components()) {
            if (const Handler* handler = AsRunning<Handler>(component.get()); handler && accepts(*handler))
                return node;
        }
    }
    return nullptr;
}

template <class Handler>
Node* Climb(Node* target) {
    return Climb<Handler>(target, [](const Handler&) { return true; });
}

// Applied after the climb, not during it: a disabled button swallows its press instead of passing
// it to a handler further up.
Node* IfInteractable(Node* node) {
    return node && IsInteractableInHierarchy(*node) ? node : nullptr;
}

/// Any handler may switch the node off, pool it or give it more components.
template <class Handler>
void Send(Handle<Node> node, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
    // An index stays usable when the component list grows, where an iterator might not. The handle
    // and the size are read anew after every handler.
    for (size_t i = 0; node && i < node->Components().size(); ++i) {
        if (Handler* handler = AsRunning<Handler>(node->Components()[i].get()))
            (handler->*method)(event);
    }
}

class Router : public Object {
public:
    Router() {
        Input::OnPointerDown.Add(this, &Router::Press);
        Input::OnPointerUp.Add(this, &Router::Release);
        Input::OnPointerMove.Add(this, &Router::Move);
        Input::OnWheel.Add(this, &Router::Wheel);
    }

private:
    static PointerEvent EventHere() {
        const Vec2 position = Input::PointerPosition();
        return {position, position, Vec2(0), Pointer::Hit(position), nullptr};
    }

    void Press(PointerButton button) {
        Hover(); // A finger arrives without moving.
        const PointerEvent event = EventHere();
        if (button == PointerButton::Right)
            _rightPressed = IfInteractable(Climb<IPressHandler>(event.target));
        if (button != PointerButton::Left)
            return;
        _gesture = event;
        _mayDrag = true;
        Pointer::OnAnyPress(event.target);
        // Looked up after the listeners of OnAnyPress have run, so what they change in the scene
        // already counts.
        _pressed = IfInteractable(Climb<IPressHandler>(event.target));
        Send(_pressed, &IPressHandler::OnPointerDown, event);
    }

    void Move(Vec2 position) {
        // A drag that began beside every widget is the world's, and spares itself a hit test in every frame.
        if (_mayDrag && !_gesture.target)
            return;
        Hover();
        // Measured from where the press began, not from the last move. A move of 12 by 16 is
        // exactly 20 long and still a tap.
        if (_mayDrag && glm::distance(position, _gesture.pressPosition) > Pointer::kDragThreshold)
            BeginDrag(position);
        if (!_gesture.dragged)
            return;
        // The exchange stores the new position and yields the old one. BeginDrag leaves the stored
        // position alone, so the first OnDrag covers the whole way from the press.
        _gesture.delta = position - std::exchange(_gesture.position, position);
        Send(_gesture.dragged, &IDragHandler::OnDrag, _gesture);
    }

    void BeginDrag(Vec2 position) {
        PointerEvent event = _gesture;
        event.position = position;
        event.delta = position - event.pressPosition;
        const auto wants = [&](const IDragHandler& handler) { return handler.WantsDrag(event); };
        // If no interactable node takes the drag, _mayDrag stays set: the next move asks again,
        // and a release can still be a click.
        event.dragged = _gesture.dragged = IfInteractable(Climb<IDragHandler>(event.target, wants));
        if (!event.dragged)
            return;
        _mayDrag = false;
        // Another node's press ends here, and clearing _pressed keeps the release from reporting
        // it twice. If the dragged node is also the pressed one, its OnPointerUp waits for the
        // release.
        if (_pressed != event.dragged)
            Send(std::exchange(_pressed, nullptr), &IPressHandler::OnPointerUp, event);
        Send(event.dragged, &IDragHandler::OnBeginDrag, event);
    }

    void Release(PointerButton button) {
        const PointerEvent here = EventHere();
        // When input is cancelled nothing counts as under the pointer, so the press and the drag
        // still end, but without a click or a drop.
        const Handle<Node> under = Input::IsCancelling() ? nullptr : here.target.Get();
        const Handle<Node> clickable = IfInteractable(Climb<IPressHandler>(under));
        if (button == PointerButton::Right && std::exchange(_rightPressed, nullptr) == clickable)
            Send(clickable, &IPressHandler::OnRightClick, here);
        if (button != PointerButton::Left)
            return;

        // The gesture moves into locals before the handlers run, so the router is ready for a new
        // press while they do.
        PointerEvent event = std::exchange(_gesture, {});
        event.position = here.position;
        const bool wasTap = std::exchange(_mayDrag, false);
        const Handle<Node> pressed = std::exchange(_pressed, nullptr);
        Send(pressed, &IPressHandler::OnPointerUp, event);
        if (wasTap && pressed == clickable)
            Send(pressed, &IPressHandler::OnPointerClick, event);
        if (event.dragged)
            Send(IfInteractable(Climb<IDropHandler>(under)), &IDropHandler::OnDrop, event);
        Send(event.dragged, &IDragHandler::OnEndDrag, event);
    }

    void Hover() {
        const PointerEvent event = EventHere();
        const Handle<Node> hovered = IfInteractable(Climb<IHoverHandler>(event.target));
        if (hovered == _hovered)
            return;
        // The new node is stored before the exit handlers run. Only the nearest handler counts as
        // hovered, so moving from a node onto a child with its own hover handler exits the outer
        // one.
        Send(std::exchange(_hovered, hovered), &IHoverHandler::OnPointerExit, event);
        Send(hovered, &IHoverHandler::OnPointerEnter, event);
    }

    void Wheel(Vec2 notches) {
        PointerEvent event = EventHere();
        event.delta = notches;
        Send(IfInteractable(Climb<IWheelHandler>(event.target)), &IWheelHandler::OnWheel, event);
    }

    PointerEvent _gesture; // of the left button
    bool _mayDrag = false; // it is down, and no drag has begun
    Handle<Node> _pressed;
    Handle<Node> _rightPressed;
    Handle<Node> _hovered;
};

} // namespace

void Pointer::Install() {
    // Built on the first call, which subscribes it to Input. Further calls add no second router.
    static Router router;
}

Node* Pointer::Hit(Vec2 screenPoint) {
    const std::vector<Node*> hits = HitAll(screenPoint);
    return hits.empty() ? nullptr : hits.front();
}

Node* Pointer::TapTaker(Vec2 screenPoint) {
    Node* target = Hit(screenPoint);
    Node* handler = Climb<IPressHandler>(target);
    // Interactability is not asked here, so a disabled button is still named as the taker.
    return handler ? handler : target;
}

bool IsInteractableInHierarchy(const Node& node) {
    return node.Interactable() && (!node.Parent() || IsInteractableInHierarchy(*node.Parent()));
}

} // namespace wf
