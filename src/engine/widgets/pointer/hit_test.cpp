// The half of Pointer that knows where things are on the screen.
#include "engine/render/canvas.h"
#include "engine/render/draw_order.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/pointer/pointer.h"

namespace wf {
namespace {

bool BlocksPointerInHierarchy(const Node& node) {
    return node.BlocksPointer() && (!node.Parent() || BlocksPointerInHierarchy(*node.Parent()));
}

bool Catches(const DrawItem& item, const Transform& toScreen, Vec2 point) {
    const auto* graphic = dynamic_cast<const Graphic*>(item.visual);
    if (!graphic || !graphic->CatchesPointer())
        return false;
    const Rect rect = graphic->HitRect();
    const Rect bounds = toScreen.Bounds(rect); // empty at a scale of zero
    // The order of these tests matters: empty bounds end the chain before Inverse is asked for a
    // scale of zero. The bounds of a rotated graphic also cover corners outside it, so the point
    // is tested again in the graphic's own space.
    return !bounds.IsEmpty() && bounds.Contains(point) && rect.Contains(toScreen.Inverse().Point(point)) &&
           BlocksPointerInHierarchy(*item.node) && !item.node->IsDoomed();
}

Transform ToScreen(const Node& node) {
    return Canvas::ViewOf(node) * node.ToWorld();
}

} // namespace

std::vector<Node*> Pointer::HitAll(Vec2 screenPoint) {
    DrawOrder& order = DrawOrder::OfScene();
    order.Gather();
    std::vector<Node*> hits;
    for (const DrawItem& item : order.Items()) {
        // The clip is compared in screen space, so a part that its clip cuts off cannot be hit.
        if (item.onCanvas && item.clip.Contains(screenPoint) && Catches(item, order.ToScreen(item), screenPoint))
            hits.push_back(item.node);
    }
    // Items come in the order they are drawn, so the last hit lies on top.
    std::ranges::reverse(hits);
    return hits;
}

Vec2 ScreenToLocal(const Node& node, Vec2 screenPoint) {
    return ToScreen(node).Inverse().Point(screenPoint);
}

Rect ScreenRectOf(const Node& node) {
    // For a rotated node this is the upright rectangle around it, which is larger than the node
    // itself.
    return ToScreen(node).Bounds(node.LocalRect());
}

} // namespace wf
