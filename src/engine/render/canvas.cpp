#include "engine/render/canvas.h"

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/attributes.h"

namespace wf {

Canvas* Canvas::RootOf(const Node& node) {
    Canvas* above = node.Parent() ? RootOf(*node.Parent()) : nullptr;
    return above ? above : node.Get<Canvas>();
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
