/*
 * Works out where the children of a row, a column or a grid go and writes that into their anchors,
 * positions and sizes, one axis at a time. Arrange asks the subclass for its slots, compares them
 * with those it applied last and touches the children only if they differ. Measuring and placing
 * both start from Members, so they agree on which children count and how many gaps lie between
 * them. Linear layouts share out length by the children's requests, while a grid has fixed cells
 * and derives its rows from the column count.
 */
#include "engine/widgets/layout/layout_group.h"

#include "engine/scene/attributes.h"
#include "engine/scene/node.h"

namespace wf {
namespace {

/// Sets one axis of a child's rectangle, measured from its parent's left or top edge.
void Place(Node& child, int axis, float start, float length) {
    // The other axis is written back as it was read. On this one both anchors meet in a point, so
    // the size delta is the length itself. The parent's top edge is 1 and positions grow upwards,
    // hence the negated start: with start 10, length 100 and pivot 0.5, x becomes 60 and y becomes
    // -60.
    Vec2 anchorMin = child.AnchorMin();
    Vec2 anchorMax = child.AnchorMax();
    Vec2 position = child.AnchoredPosition();
    Vec2 size = child.SizeDelta();
    anchorMin[axis] = anchorMax[axis] = axis == kAxisX ? 0 : 1;
    position[axis] = (axis == kAxisX ? start : -start - length) + length * child.Pivot()[axis];
    size[axis] = length;
    child.SetAnchors(anchorMin, anchorMax);
    child.SetAnchoredPosition(position);
    child.SetSizeDelta(size);
}

} // namespace

bool LayoutGroup::TakesPart(const Node& child) {
    // A doomed child gives up its place at once, but if the parent is doomed as well the children
    // keep theirs, so the group does not rearrange itself while it goes.
    if (!child.IsActive() || (child.IsDoomed() && !child.Parent()->IsDoomed()))
        return false;
    const auto* element = child.Get<LayoutElement>();
    return !element || !element->ignoreLayout;
}

void LayoutGroup::Configure(const Attributes& attributes) {
    attributes.Read("padding", padding);
    attributes.Read("spacing", spacing);
    attributes.Read("align", alignment);
    attributes.Read("reverse", reverse);
    ContentFitter::AddIfAsked(GetNode(), attributes);
}

std::vector<Node*> LayoutGroup::Members() const {
    std::vector<Node*> members = GetNode().Children();
    // Works on a copy of the child list, so neither this nor the reversal changes the order in the
    // scene.
    std::erase_if(members, [](const Node* child) { return !TakesPart(*child); });
    if (reverse)
        std::ranges::reverse(members);
    return members;
}

float LayoutGroup::Padding(int axis) const {
    return axis == kAxisX ? padding.left + padding.right : padding.top + padding.bottom;
}

float LayoutGroup::Room(int axis) const {
    return GetNode().Size()[axis] - Padding(axis);
}

// The vertical fraction counts from the bottom and slots count from the top, so it is flipped.
// With room 400, length 300, left padding 20 and a fraction of 0.5, the start is 20 + 100 * 0.5 =
// 70. Something longer than the room has negative spare, and sticks out on both sides when it is
// centred.
float LayoutGroup::StartOf(float length, int axis) const {
    const float spare = Room(axis) - length;
    return axis == kAxisX ? padding.left + spare * alignment.fraction.x
                          : padding.top + spare * (1 - alignment.fraction.y);
}

float LayoutGroup::Gaps(size_t count, int axis) const {
    // The count is unsigned, so without this test an empty group would wrap around to a huge
    // number of gaps.
    return count > 1 ? static_cast<float>(count - 1) * spacing[axis] : 0;
}

void LayoutGroup::Arrange(int axis) {
    std::vector<Slot> slots = Slots(axis);
    // Slots compare their child as well as their numbers, so two children of equal size that swap
    // places still count as a change. Invalidate empties the stored slots, which makes the next
    // call place the children again.
    if (slots == _slots[axis])
        return;
    for (const Slot& slot : slots)
        Place(*slot.child, axis, slot.start, slot.length);
    _slots[axis] = std::move(slots);
}

void LinearLayout::Configure(const Attributes& attributes) {
    LayoutGroup::Configure(attributes);
    attributes.Read("stretch", stretch);
    attributes.Read("expand", expand);
}

// Along the direction the requests add up, and across it the largest one decides. Two children
// that prefer 100 and 50, with a spacing of 10 and no padding, make 160 along and 100 across.
LayoutRequest LinearLayout::MeasureContent(int axis) const {
    const std::vector<Node*> members = Members();
    LayoutRequest total;
    for (const Node* child : members) {
        const LayoutRequest request = Layout::Measure(*child, axis);
        total.min = axis == _direction ? total.min + request.min : std::max(total.min, request.min);
        total.preferred =
            axis == _direction ? total.preferred + request.preferred : std::max(total.preferred, request.preferred);
    }
    const float fixed = Padding(axis) + (axis == _direction ? Gaps(members.size(), axis) : 0);
    return {total.min + fixed, total.preferred + fixed};
}

std::vector<LayoutGroup::Slot> LinearLayout::Slots(int axis) const {
    return axis == _direction ? SlotsAlong() : SlotsAcross(axis);
}

LayoutRequest LinearLayout::RequestAlong(const Node& child) const {
    // With expand a child's own request is not even measured. Equal flexible weights split the
    // room, so three children in a room of 300 get 100 each.
    return expand ? LayoutRequest{.flexible = 1} : Layout::Measure(child, _direction);
}

std::vector<LayoutGroup::Slot> LinearLayout::SlotsAlong() const {
    const std::vector<Node*> members = Members();
    std::vector<LayoutRequest> requests;
    LayoutRequest total;
    for (const Node* child : members) {
        // Requests stay parallel to the members, for the second loop pairs them by index. The
        // reference is good only until the next emplace_back.
        const LayoutRequest& request = requests.emplace_back(RequestAlong(*child));
        total = {total.min + request.min, total.preferred + request.preferred, total.flexible + request.flexible};
    }

    const float gaps = Gaps(members.size(), _direction);
    const float room = Room(_direction) - gaps;
    // How far the room reaches from the minimum to the preferred total. Two children with minimum
    // 50 and preferred 100 in a room of 150 give 0.5, so each gets 75.
    const float granted = InverseLerp(total.min, total.preferred, room);
    // Only what is left beyond the preferred total goes to flexible children. With room 260, a
    // preferred total of 200 and weights 1 and 2, a share is 20 and they gain 20 and 40.
    const float share = total.flexible > 0 ? std::max(room - total.preferred, 0.0f) / total.flexible : 0;
    // The gaps were taken off the room above, and are added back here because the block that gets
    // aligned includes them.
    float start = StartOf(Lerp(total.min, total.preferred, granted) + share * total.flexible + gaps, _direction);

    std::vector<Slot> slots;
    for (size_t i = 0; i < members.size(); ++i) {
        const float length = Lerp(requests[i].min, requests[i].preferred, granted) + share * requests[i].flexible;
        slots.push_back({members[i], start, length});
        start += length + spacing[_direction];
    }
    return slots;
}

std::vector<LayoutGroup::Slot> LinearLayout::SlotsAcross(int axis) const {
    const float room = Room(axis);
    std::vector<Slot> slots;
    for (Node* child : Members()) {
        const LayoutRequest request = Layout::Measure(*child, axis);
        const bool fills = stretch || request.flexible > 0;
        // A child that does not fill is cut down to the room but not below its minimum, so it may
        // stick out: minimum 120 and preferred 300 in a room of 100 give 120.
        const float length = fills ? room : std::max(request.min, std::min(request.preferred, room));
        slots.push_back({child, StartOf(length, axis), length});
    }
    return slots;
}

void GridLayout::Configure(const Attributes& attributes) {
    LayoutGroup::Configure(attributes);
    attributes.Read("cell", cell);
    attributes.Read("columns", columns);
    attributes.Read("alignRows", alignRows);
}

LayoutRequest GridLayout::MeasureContent(int axis) const {
    const float length = Extent(Members().size(), axis) + Padding(axis);
    // Cells do not shrink, so the minimum and the preferred length are the same.
    return {length, length};
}

size_t GridLayout::ColumnCount() const {
    constexpr float kTolerance = 0.01f; // cells that were cut to fill the width do fit
    const float step = std::max(cell.x + spacing.x, 1.0f);
    // A row of n cells has n - 1 gaps, so one spacing is added to the room before dividing by the
    // step: cells of 280 with spacing 20 in a room of 580 give 600.01 / 300, or 2 columns. Without
    // fixed columns this reads the group's width even when the height is measured, so the width
    // must be settled first. The result is at least 1, because callers divide by it.
    return columns > 0 ? columns : std::max(1, FloorToInt((Room(kAxisX) + spacing.x + kTolerance) / step));
}

float GridLayout::Extent(size_t childCount, int axis) const {
    const size_t perRow = ColumnCount();
    // Rows are rounded up: 7 children at 3 to a row make 3 rows.
    const size_t cells = axis == kAxisX ? std::min(childCount, perRow) : (childCount + perRow - 1) / perRow;
    return static_cast<float>(cells) * cell[axis] + Gaps(cells, axis);
}

std::vector<LayoutGroup::Slot> GridLayout::Slots(int axis) const {
    const std::vector<Node*> members = Members();
    const size_t perRow = ColumnCount();
    std::vector<Slot> slots;
    for (size_t i = 0; i < members.size(); ++i) {
        const size_t row = i / perRow;
        // Counts the children from this row onwards, which Extent caps at one full row. With 7
        // children at 3 to a row, the last row counts 7 - 6 = 1 and is aligned as a single cell.
        const size_t alignedWith = alignRows && axis == kAxisX ? members.size() - row * perRow : members.size();
        const float offset = static_cast<float>(axis == kAxisX ? i % perRow : row) * (cell[axis] + spacing[axis]);
        slots.push_back({members[i], StartOf(Extent(alignedWith, axis), axis) + offset, cell[axis]});
    }
    return slots;
}

} // namespace wf
