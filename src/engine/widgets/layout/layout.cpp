/*
 * Sizes nodes to their content, to a ratio or to what a LayoutElement asks for. Controllers join
 * one shared list while enabled, and Update arranges that list; Rebuild gathers the enabled ones
 * of a subtree instead. Both sort them by depth and run them for widths, then for heights. Measure
 * supplies the lengths, taking the content or present size first and laying the element's limits
 * over it.
 */
#include "engine/widgets/layout/layout.h"

#include "engine/scene/attributes.h"
#include "engine/scene/node.h"
#include "engine/widgets/layout/layout_group.h"

namespace wf {
namespace {

std::vector<LayoutController*>& RunningControllers() {
    static auto& running = *new std::vector<LayoutController*>; // outlives the world, whenever that ends
    return running;
}

/// Parents come before their children, and a node gets its own size before it places its children.
int TurnOf(const LayoutController& controller) {
    // A root has depth 1, so its fitter gets turn 2 and its group 3; a child's get 4 and 5.
    int depth = 0;
    for (const Node* node = &controller.GetNode(); node; node = node->Parent())
        ++depth;
    return 2 * depth + (dynamic_cast<const LayoutGroup*>(&controller) ? 1 : 0);
}

template <class T>
const T* GetEnabled(const Node& node) {
    const T* component = node.Get<T>();
    return component && component->IsEnabled() ? component : nullptr;
}

bool IsPlacedByGroup(const Node& node) {
    return node.Parent() && GetEnabled<LayoutGroup>(*node.Parent()) && LayoutGroup::TakesPart(node);
}

void SetSizeAlong(Node& node, int axis, float length) {
    Vec2 delta = node.SizeDelta();
    // Only the difference is added, since with stretched anchors the delta is not the size: 300
    // wide with delta -20, asked for 350, gets delta 30.
    delta[axis] += length - node.Size()[axis];
    node.SetSizeDelta(delta);
}

LayoutRequest MeasureUnruled(const Node& node, int axis) {
    const auto* fitter = GetEnabled<ContentFitter>(node);
    const auto* content = fitter && fitter->fit[axis] ? node.Get<ILayoutContent>() : nullptr;
    return content ? content->MeasureContent(axis) : LayoutRequest{node.Size()[axis], node.Size()[axis]};
}

} // namespace

bool ParseValue(std::string_view text, Axes& axes) {
    axes = {text == "x" || text == "both", text == "y" || text == "both"};
    // Unknown text also leaves both axes false, but only "none" may do so and succeed.
    return axes.x || axes.y || text == "none";
}

bool ParseValue(std::string_view text, Alignment& alignment) {
    constexpr std::string_view kNames[3][3] = {
        {"bottom-left", "bottom", "bottom-right"}, {"left", "center", "right"}, {"top-left", "top", "top-right"}};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (text == kNames[row][column]) {
                // Rows count from the bottom: "top" is row 2, column 1, which gives (0.5, 1).
                alignment.fraction = Vec2(column, row) / 2.0f;
                return true;
            }
        }
    }
    return false;
}

void Layout::Rebuild(Node& node) {
    // A group above may resize this node, so the rebuild climbs to the first node that no group
    // places.
    if (IsPlacedByGroup(node))
        return Rebuild(*node.Parent());
    std::vector<LayoutController*> controllers = node.FindAll<LayoutController>();
    std::erase_if(controllers, std::not_fn(&Component::IsEnabled));
    std::ranges::for_each(controllers, &LayoutController::Invalidate);
    LayoutController::ArrangeAll(controllers);
}

void Layout::Update() {
    LayoutController::ArrangeAll(RunningControllers());
}

LayoutRequest Layout::Measure(const Node& node, int axis) {
    LayoutRequest request = MeasureUnruled(node, axis);
    const auto* element = GetEnabled<LayoutElement>(node);
    if (!element)
        return request;
    request.flexible = element->flexible[axis];
    // Without a preferred size, a flexible node starts from 0, so that its content does not add to
    // its share.
    if (element->preferredSize[axis] > 0)
        request.min = request.preferred = element->preferredSize[axis];
    else if (request.flexible > 0)
        request.min = request.preferred = 0;
    if (element->maxSize[axis] > 0)
        request.preferred = std::min(request.preferred, element->maxSize[axis]);
    // The minimum comes after the maximum and so wins over it. This also keeps the bounds of the
    // clamp in order. Content of 800 with a maxSize of 600 ends with min and preferred both 600.
    request.preferred = std::max(request.preferred, element->minSize[axis]);
    request.min = std::clamp(request.min, element->minSize[axis], request.preferred);
    return request;
}

void LayoutController::OnEnable() {
    RunningControllers().push_back(this);
    Invalidate();
}

void LayoutController::OnDisable() {
    std::erase(RunningControllers(), this);
}

void LayoutController::ArrangeAll(const std::vector<LayoutController*>& controllers) {
    std::multimap<int, LayoutController*> inTurn;
    for (LayoutController* controller : controllers)
        inTurn.emplace(TurnOf(*controller), controller);
    // All widths are settled before any height, because a height is measured for the present
    // width.
    for (const int axis : {kAxisX, kAxisY}) {
        for (const auto& [turn, controller] : inTurn)
            controller->Arrange(axis);
    }
}

void ContentFitter::AddIfAsked(Node& node, const Attributes& attributes) {
    if (attributes.Has("fit"))
        node.GetOrAdd<ContentFitter>();
}

void ContentFitter::Configure(const Attributes& attributes) {
    attributes.Read("fit", fit);
}

void ContentFitter::Arrange(int axis) {
    Node& node = GetNode();
    if (fit[axis] && !IsPlacedByGroup(node))
        SetSizeAlong(node, axis, Layout::Measure(node, axis).preferred);
}

void LayoutElement::Configure(const Attributes& attributes) {
    attributes.Read("minSize", minSize);
    attributes.Read("preferredSize", preferredSize);
    attributes.Read("maxSize", maxSize);
    attributes.Read("flexible", flexible);
    attributes.Read("ignoreLayout", ignoreLayout);
}

void AspectFitter::Configure(const Attributes& attributes) {
    attributes.Read("ratio", ratio);
    attributes.Read("aspectMode", mode);
}

// Both sides are set in either pass, so the second picks up a height that has changed since the
// first. In room of 400 by 300 at ratio 2, FitInParent gives 400 by 200 and CoverParent 600 by
// 300.
void AspectFitter::Arrange(int) {
    if (ratio <= 0)
        return;
    Node& node = GetNode();
    const Vec2 room = node.Parent()->Size();
    const float height = mode == Mode::WidthFromHeight   ? node.Size().y
                         : mode == Mode::HeightFromWidth ? node.Size().x / ratio
                         : mode == Mode::FitInParent     ? std::min(room.y, room.x / ratio)
                                                         : std::max(room.y, room.x / ratio);
    node.SetSize({height * ratio, height});
}

} // namespace wf
