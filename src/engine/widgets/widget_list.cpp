/*
 * Describes the widgets that can be seen on the canvas: where they are on the screen, what they
 * show and whether they take taps. It walks the draw items in order and folds neighbouring items
 * of one node into a single entry.
 */
#include "engine/widgets/widget_list.h"

#include "engine/render/draw_order.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/pointer/pointer.h"

namespace wf {
namespace {

void DescribeLook(const Visual* visual, WidgetInfo& widget) {
    if (const auto* image = dynamic_cast<const Image*>(visual); image && image->GetSprite())
        widget.sprite = image->GetSprite()->name;
    if (const auto* label = dynamic_cast<const Label*>(visual)) {
        widget.text = label->PlainText();
        widget.overflows = label->Overflows();
    }
}

// Looks at the node's own components only, so an icon inside a button does not count although a
// tap on it reaches the button.
bool TakesTaps(const Node& node) {
    const auto handlesPresses = [](const std::unique_ptr<Component>& component) {
        return component->IsRunning() && dynamic_cast<const IPressHandler*>(component.get());
    };
    return std::ranges::any_of(node.Components(), handlesPresses) && IsInteractableInHierarchy(node);
}

/// A label without a size is as large as its text.
Rect Extent(const DrawItem& item) {
    const Rect rect = item.node->LocalRect();
    const auto* label = dynamic_cast<const Label*>(item.visual);
    if (!label || !rect.IsEmpty())
        return rect;
    const Vec2 size = glm::max(rect.Size(), label->GetLayout().extent);
    // The text spreads from the rectangle according to its alignment: a width of 0 at x 100 with
    // text 60 wide and alignment 0.5 spans 70 to 130.
    const Vec2 min = rect.min + (rect.Size() - size) * label->format.alignment;
    return {min, min + size};
}

} // namespace

std::vector<WidgetInfo> ListWidgets() {
    DrawOrder& order = DrawOrder::OfScene();
    order.Gather();
    std::vector<WidgetInfo> widgets;
    for (const DrawItem& item : order.Items()) {
        // A widget that lies wholly outside its clip ends up with an empty rectangle and is
        // skipped below.
        const Rect rect = order.ToScreen(item).Bounds(Extent(item)).Intersection(item.clip);
        if (!item.onCanvas || item.opacity <= 0 || rect.IsEmpty())
            continue;
        // Only the last entry is compared, so a node's items must follow each other to be merged.
        // The entry keeps the rectangle of its first visible item.
        if (widgets.empty() || widgets.back().node != item.node)
            widgets.push_back({.node = item.node, .rect = rect, .takesTaps = TakesTaps(*item.node)});
        DescribeLook(item.visual, widgets.back());
    }
    return widgets;
}

} // namespace wf
