/*
 * Keeps a wide and a narrow placement for one node and applies whichever suits the screen's width
 * on creation, on enabling and after each resize.
 */
#include "engine/widgets/layout/narrow_place.h"

#include "engine/render/screen.h"
#include "engine/scene/attributes.h"
#include "engine/scene/node.h"

namespace wf {

bool NarrowPlace::IsNarrow() const {
    // A screen exactly as wide as the limit still counts as wide.
    return Screen::Size().x < _narrowerThan;
}

void NarrowPlace::Configure(const Attributes& attributes) {
    const Node& node = GetNode();
    // Captures the placement the node has at this moment, so its ordinary anchors, pivot, position
    // and size must be set before this runs.
    _wide = {{node.AnchorMin(), node.AnchorMax()}, node.Pivot(), node.AnchoredPosition(), node.SizeDelta()};
    _narrow = _wide;
    attributes.Read("narrowerThan", _narrowerThan);
    if (Anchors anchors; attributes.Read("narrowAnchor", anchors))
        _narrow.anchors = anchors;
    // A pivot is written like an anchor, and the centre of the rectangle that is read gives the
    // single point.
    if (Anchors pivot; attributes.Read("narrowPivot", pivot))
        _narrow.pivot = pivot.Center();
    attributes.Read("narrowPos", _narrow.position);
    attributes.Read("narrowSize", _narrow.size);
}

void NarrowPlace::OnCreate() {
    Screen::OnResized.Add(this, &NarrowPlace::Fit);
    Fit();
}

void NarrowPlace::Fit() {
    const Place& place = IsNarrow() ? _narrow : _wide;
    Node& node = GetNode();
    node.SetAnchors(place.anchors.min, place.anchors.max);
    node.SetPivot(place.pivot);
    node.SetAnchoredPosition(place.position);
    node.SetSizeDelta(place.size);
}

} // namespace wf
