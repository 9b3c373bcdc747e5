#include "engine/render/canvas.h"

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/attributes.h"

#include <typeinfo>

namespace wf {

namespace {

/// A canvas is a Canvas and nothing more, so its type alone tells it, far more cheaply than a cast that looks at every
/// class in between: labels ask for theirs every frame, from deep down.
Canvas* CanvasOn(const Node& node) {
    for (const std::unique_ptr<Component>& component : node.Components()) {
        if (typeid(*component) == typeid(Canvas))
            return static_cast<Canvas*>(component.get());
    }
    return nullptr;
}

} // namespace

Canvas* Canvas::RootOf(const Node& node) {
    Canvas* root = nullptr;
    for (const Node* at = &node; at; at = at->Parent()) {
        if (Canvas* canvas = CanvasOn(*at))
            root = canvas;
    }
    return root;
}

Transform Canvas::ViewOf(const Node& node) {
    const Canvas* root = RootOf(node);
    return root && root->_space == CanvasSpace::Overlay ? Transform{} : Camera::MainView();
}

void Canvas::Configure(const Attributes& attributes) {
    Sorted::Configure(attributes);
    attributes.Read("space", _space);
    _overridesSorting = attributes.Has("layer") || attributes.Has("order");
    if (_space == CanvasSpace::World && RootOf(GetNode()) == this)
        GetNode().SetScale(GetNode().Scale() / kPixelsPerUnit);
    CoverScreen();
}

void Canvas::OnCreate() {
    CoverScreen();
    if (_space == CanvasSpace::Overlay)
        Screen::OnResized.Add(this, &Canvas::CoverScreen);
}

void Canvas::CoverScreen() {
    Node& node = GetNode();
    if (_space != CanvasSpace::Overlay || RootOf(node) != this)
        return;
    node.SetSize(Screen::Size());
    node.SetWorldPosition(Screen::Bounds().At(node.Pivot()));
}

} // namespace wf
